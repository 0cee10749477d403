"""Writes a node tree as a glTF 2.0 binary (.glb), the same bytes on every run.

The engine's space is left-handed and glTF's right-handed: x is mirrored here and mirrored back
by the loader, which keeps the triangles' order the same in both.
"""
import json
import math
import struct

FLOAT = 5126
UBYTE = 5121


def _round(v):
    # A few decimals make the bytes independent of the last bit of sin and cos.
    r = round(v, 4)
    return 0.0 if r == 0 else r


def _pad(data, filler):
    return data + filler * ((4 - len(data) % 4) % 4)


def write_glb(root, path, generator="scripts/models/make_models.py"):
    with open(path, "wb") as f:
        f.write(glb_bytes(root, generator))


def glb_bytes(root, generator):
    doc = {"asset": {"version": "2.0", "generator": generator},
           "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [], "meshes": [], "accessors": [],
           "bufferViews": [], "buffers": [],
           "materials": [{"name": "flat", "pbrMetallicRoughness": {
               "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0, "roughnessFactor": 1}}]}
    blob = bytearray()

    def view(data, stride=None):
        nonlocal blob
        blob = bytearray(_pad(bytes(blob), b"\0"))
        v = {"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": 34962}
        if stride:
            v["byteStride"] = stride
        blob += data
        doc["bufferViews"].append(v)
        return len(doc["bufferViews"]) - 1

    def accessor(values, comps, ctype, normalized=False, bounds=False):
        if ctype == FLOAT:
            flat = [_round(c) for v in values for c in v]
            data = struct.pack("<%df" % len(flat), *flat)
        else:
            flat = [max(0, min(255, int(round(c * 255)))) for v in values for c in v]
            data = struct.pack("<%dB" % len(flat), *flat)
        a = {"bufferView": view(data), "componentType": ctype, "count": len(values),
             "type": {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}[comps]}
        if normalized:
            a["normalized"] = True
        if bounds:
            rounded = [[_round(c) for c in v] for v in values]
            a["min"] = [min(v[i] for v in rounded) for i in range(comps)]
            a["max"] = [max(v[i] for v in rounded) for i in range(comps)]
        doc["accessors"].append(a)
        return len(doc["accessors"]) - 1

    shared = {}  # one glTF mesh for nodes that show the same Mesh: one batch when drawn

    def add_mesh(name, m):
        pos = [(-p[0], p[1], p[2]) for p in m.positions]
        nrm = [(-n[0], n[1], n[2]) for n in m.normals]
        col = [tuple(c) + (1.0,) if len(c) == 3 else tuple(c) for c in m.colors]
        prim = {"attributes": {"POSITION": accessor(pos, 3, FLOAT, bounds=True),
                               "NORMAL": accessor(nrm, 3, FLOAT),
                               "COLOR_0": accessor(col, 4, UBYTE, normalized=True)},
                "material": 0}
        doc["meshes"].append({"name": name, "primitives": [prim]})
        return len(doc["meshes"]) - 1

    def add_node(node):
        index = len(doc["nodes"])
        entry = {"name": node.name}
        doc["nodes"].append(entry)
        x, y, z = node.position
        if (x, y, z) != (0, 0, 0):
            entry["translation"] = [_round(-x), _round(y), _round(z)]
        if node.rotation_y:
            half = math.radians(node.rotation_y) / 2
            entry["rotation"] = [0, _round(-math.sin(half)), 0, _round(math.cos(half))]
        extras = {}
        if not node.cast_shadows:
            extras["castShadows"] = False
        if node.mesh.empty():
            pass
        elif id(node.mesh) in shared:
            entry["mesh"] = shared[id(node.mesh)]
        else:
            entry["mesh"] = add_mesh(node.name, node.mesh)
            shared[id(node.mesh)] = entry["mesh"]
        if node.far_mesh is not None and "mesh" in entry:
            if id(node.far_mesh) not in shared:
                shared[id(node.far_mesh)] = add_mesh(node.name + "Far", node.far_mesh)
            extras["far"] = {"mesh": shared[id(node.far_mesh)], "from": node.far_from}
        if extras:
            entry["extras"] = extras
        kids = [add_node(c) for c in node.children]
        if kids:
            entry["children"] = kids
        return index

    add_node(root)
    blob = _pad(bytes(blob), b"\0")
    doc["buffers"].append({"byteLength": len(blob)})
    text = _pad(json.dumps(doc, sort_keys=True, separators=(",", ":")).encode("utf-8"), b" ")
    total = 12 + 8 + len(text) + 8 + len(blob)
    out = struct.pack("<4sII", b"glTF", 2, total)
    out += struct.pack("<I4s", len(text), b"JSON") + text
    out += struct.pack("<I4s", len(blob), b"BIN\0") + blob
    return out
