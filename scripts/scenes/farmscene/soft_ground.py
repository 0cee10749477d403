"""Soft ground in the free ride: a muddy track north of the village's repair shop and the snow on
the hill to the far north-west. Each is a sheet lying on the terrain with a trigger volume over
it (DirtTrigger, SnowTrigger); the ground-effects object makes the driven vehicle grip less and
roll heavier there, with earth or snow flying from behind it."""

from .ground import Random, height
from .shapes import road_sign

CELL = 2.0
# name: (centre x, z, cells across x, cells along z, colour, trigger, sign (x, z, turn, lettering))
PATCHES = {
    "MudTrack": (-42, 60, 5, 18, [0.27, 0.19, 0.12], "DirtTrigger", (-36, 41, 135, "Mud track")),
    "SnowyHill": (-90, 170, 22, 22, [0.93, 0.95, 0.98], "SnowTrigger", (-76, 146, 135, "Snowy hill")),
}


def sheet(cx, cz, nx, nz, colour, ruts, seed):
    """A grid of cells lying 5 cm over the terrain around (cx, cz), wound to face up; its border
    ragged and sunk into the grass, its colour mottled, with darker ruts along it when asked."""
    rnd = Random(seed)
    vertices, colours, triangles = [], [], []
    x0, z0 = -nx * CELL / 2, -nz * CELL / 2
    for j in range(nz + 1):
        for i in range(nx + 1):
            x, z = x0 + i * CELL, z0 + j * CELL
            border = i in (0, nx) or j in (0, nz)
            if border:
                x += rnd.range(-0.7, 0.7)
                z += rnd.range(-0.7, 0.7)
            lift = -0.08 if border else 0.05
            vertices.append([round(x, 3), round(height(cx + x, cz + z) + lift, 3), round(z, 3)])
            shade = rnd.range(0.88, 1.08)
            if ruts and min(abs(x - 1.0), abs(x + 1.0)) < 0.6 and not border:
                shade *= 0.72
            colours.append([round(min(1.0, c * shade), 3) for c in colour] + [1])
    for j in range(nz):
        for i in range(nx):
            a = j * (nx + 1) + i
            b, c = a + 1, a + nx + 1
            triangles += [a, c, b, b, c, c + 1]
    return {"vertices": vertices, "triangles": triangles, "colors": colours}


def patch(name, cx, cz, nx, nz, colour, trigger, sign):
    w, d = nx * CELL, nz * CELL
    top = max(height(cx + x, cz + z) for x in (-w / 2, 0, w / 2) for z in (-d / 2, 0, d / 2))
    sx, sz, turn, lettering = sign
    return {"name": name, "position": [cx, 0, cz], "components": [
        {"type": "MeshFilter", "mesh": sheet(cx, cz, nx, nz, colour, trigger == "DirtTrigger", len(name))},
        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": [1, 1, 1],
                                                "floats": {"_Glossiness": 0.3}}]}],
        "children": [
            {"name": "Trigger", "position": [0, round(top / 2, 2), 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [w, round(top + 6, 2), d]}, {"type": trigger}]},
            road_sign([sx - cx, round(height(sx, sz), 3), sz - cz], turn, "Sign", lettering)]}


def soft_ground(scene):
    spray = {"name": "Spray", "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 45, "startLifetime": 0.8,
         "startSpeed": 4, "startSize": 0.22, "startColor": [0.3, 0.22, 0.14, 1], "gravityModifier": 0.9,
         "coneAngle": 35, "maxParticles": 60, "simulationSpace": "World"}]}
    scene.add({"name": "SoftGround", "components": [{"type": "SoftGroundGrip", "spray": "./Spray"}],
               "children": [spray] + [patch(name, *spec) for name, spec in PATCHES.items()]})
