"""Meshes with their renderer, and solid boxes."""


def mesh(primitive, color, **shape):
    return [{"type": "MeshFilter", "mesh": dict(primitive=primitive, **shape)},
            {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": color}]}]


def box(name, position, size, color, solid=True, **extra):
    comps = mesh("box", color, size=size)
    if solid:
        comps.append({"type": "BoxCollider", "size": size})
    return dict(name=name, position=position, components=comps, **extra)
