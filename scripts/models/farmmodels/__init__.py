"""The game's models, built from boxes, cylinders and prisms and written as glTF binaries."""
