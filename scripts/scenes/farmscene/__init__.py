"""Scene generators for the game and menu scenes; one module per part of a scene."""
