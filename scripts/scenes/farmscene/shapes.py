"""Meshes with their renderer, solid boxes, and models placed by name."""


def mesh(primitive, color, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": color}]}]


def box(name, position, size, color, solid=True, **extra):
    comps = mesh("box", color, size=size)
    if solid:
        comps.append({"type": "BoxCollider", "size": size})
    return dict(name=name, position=position, components=comps, **extra)


def model(file, position=(0, 0, 0), rotation=0, name=None, **extra):
    """An object showing models/<file>.glb, turned `rotation` degrees about y; `extra` adds keys
    such as "components" or "children"."""
    o = {"name": name or file, "position": list(position), "model": "models/%s.glb" % file}
    if rotation:
        o["rotation"] = [0, rotation, 0]
    o.update(extra)
    return o


def _box(center, size):
    return {"type": "BoxCollider", "center": list(center), "size": list(size)}


def _trunk(radius):
    return {"type": "CapsuleCollider", "radius": radius, "height": 4, "center": [0, 2, 0]}


# What a vehicle bumps into on each model standing in the world, in the model's frame: its trunk,
# its post and board, its body. A feed sack is left soft: a vehicle would shove it, not stop at it.
SOLIDS = {
    "tree": [_trunk(0.3)],
    "pine": [_trunk(0.25)],
    "rock": [_box((0, 0.4, 0), (2.0, 0.8, 1.5))],
    "road_sign": [_box((0, 1.2, 0), (0.15, 2.4, 0.15)), _box((0, 2.1, 0.05), (1.4, 0.5, 0.1))],
    "hay_bale": [_box((0, 0.7, 0), (1.2, 1.4, 1.4))],
    "fence": [_box((0, 0.6, 0), (4.2, 1.2, 0.3))],
    "cow": [_box((0, 0.8, 0.15), (0.9, 1.6, 2.6))],
    "broken_uaz": [_box((0, 1.0, 0), (1.8, 2.0, 4.0))],
    "broken_kraz": [_box((0, 1.2, 0), (2.4, 2.4, 7.0))],
    "broken_logging_truck": [_box((0, 1.1, 0), (2.3, 2.2, 7.0))],
}


def solid_model(file, position=(0, 0, 0), rotation=0, name=None, **extra):
    """A model standing in the world with what a vehicle bumps into on it (SOLIDS)."""
    o = model(file, position, rotation, name, **extra)
    if file in SOLIDS:
        o["components"] = o.get("components", []) + [dict(c) for c in SOLIDS[file]]
    return o


def road_sign(position, rotation=0, name="road_sign", label=None):
    """A road sign (models/road_sign.glb), its white face towards +z, lettered with `label`."""
    o = solid_model("road_sign", position, rotation, name=name)
    if label:
        o["children"] = [{"name": "Label", "position": [0, 2.1, 0.1], "rotation": [0, 180, 0], "components": [
            {"type": "TextMesh", "text": label, "characterSize": 0.07, "fontSize": 48, "anchor": "MiddleCenter",
             "alignment": "Center", "color": [0.1, 0.3, 0.15, 1]}]}]
    return o
