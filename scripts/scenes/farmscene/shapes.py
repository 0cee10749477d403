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


def road_sign(position, rotation=0, name="road_sign", label=None):
    """A road sign (models/road_sign.glb), its white face towards +z, lettered with `label`."""
    o = model("road_sign", position, rotation, name=name)
    if label:
        o["children"] = [{"name": "Label", "position": [0, 2.1, 0.1], "rotation": [0, 180, 0], "components": [
            {"type": "TextMesh", "text": label, "characterSize": 0.07, "fontSize": 48, "anchor": "MiddleCenter",
             "alignment": "Center", "color": [0.1, 0.3, 0.15, 1]}]}]
    return o
