"""Soft ground in the free ride: a muddy track north of the village's repair shop and the snow on
the hill to the far north-west. Each is a sheet lying on the terrain with a trigger volume over
it (DirtTrigger, SnowTrigger); the ground-effects object makes the driven vehicle grip less and
roll heavier there, with earth or snow flying from behind it."""

from .ground import Random, height
from .shapes import road_sign

# name: (centre x, z, cell size, cells across x, cells along z, colour, trigger, sign (x, z, turn,
# lettering)). The track's fine cells take the ruts; it lies thick enough over the grass to show them.
PATCHES = {
    "MudTrack": (-42, 60, 0.5, 20, 72, [0.27, 0.19, 0.12], "DirtTrigger", (-36, 41, 135, "Mud track")),
    "SnowyHill": (-90, 170, 2.0, 22, 22, [0.93, 0.95, 0.98], "SnowTrigger", (-76, 146, 135, "Snowy hill")),
}
MUD_DEPTH = 0.14
# Where the tyres press: a point under each wheel at the ground (wheel objects stand 0.1 over the
# wheel's middle at rest), on every vehicle.
VEHICLE_WHEELS = {"PlayerTracktor": 0.6, "PlayerHarvester": 0.8, "PlayerJCB": 0.6, "PlayerMilkTruck": 0.55,
                  "PlayerTowTruck": 0.55, "PlayerLoggingVehicle": 0.55}


def sheet(cx, cz, cell, nx, nz, colour, lift, seed):
    """A grid of cells lying `lift` over the terrain around (cx, cz), wound to face up; its border
    ragged and sunk into the grass, its colour mottled."""
    rnd = Random(seed)
    vertices, colours, triangles = [], [], []
    x0, z0 = -nx * cell / 2, -nz * cell / 2
    for j in range(nz + 1):
        for i in range(nx + 1):
            x, z = x0 + i * cell, z0 + j * cell
            border = i in (0, nx) or j in (0, nz)
            if border:
                x += rnd.range(-0.35, 0.35) * cell
                z += rnd.range(-0.35, 0.35) * cell
            y = height(cx + x, cz + z) + (-0.08 if border else lift)
            vertices.append([round(x, 3), round(y, 3), round(z, 3)])
            shade = rnd.range(0.88, 1.08)
            colours.append([round(min(1.0, c * shade), 3) for c in colour] + [1])
    for j in range(nz):
        for i in range(nx):
            a = j * (nx + 1) + i
            b, c = a + 1, a + nx + 1
            triangles += [a, c, b, b, c, c + 1]
    return {"vertices": vertices, "triangles": triangles, "colors": colours}


def patch(name, cx, cz, cell, nx, nz, colour, trigger, sign):
    w, d = nx * cell, nz * cell
    mud = trigger == "DirtTrigger"
    top = max(height(cx + x, cz + z) for x in (-w / 2, 0, w / 2) for z in (-d / 2, 0, d / 2))
    sx, sz, turn, lettering = sign
    return {"name": name, "position": [cx, 0, cz], "components": [
        {"type": "MeshFilter", "mesh": sheet(cx, cz, cell, nx, nz, colour, MUD_DEPTH if mud else 0.05, len(name))},
        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": [1, 1, 1],
                                                "floats": {"_Glossiness": 0.3}}]}]
        # Ruts that last: only ground under a tyre is touched, and pressed ground comes back slowly.
        + ([{"type": "Deformable", "deformMagnifier": MUD_DEPTH - 0.03, "effectRange": 0.5, "fadeSpeed": 3,
             "deformerMinDistance": 0.6, "recoverySpeed": 0.04}]
           if mud else []),
        "children": [
            {"name": "Trigger", "position": [0, round(top / 2, 2), 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [w, round(top + 6, 2), d]}, {"type": trigger}]},
            road_sign([sx - cx, round(height(sx, sz), 3), sz - cz], turn, "Sign", lettering)]}


def soft_ground(scene):
    spray = {"name": "Spray", "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 45, "startLifetime": 0.8,
         "startSpeed": 4, "startSize": 0.22, "startColor": [0.3, 0.22, 0.14, 1], "gravityModifier": 0.9,
         "coneAngle": 35, "maxParticles": 60, "simulationSpace": "World"}]}
    for vehicle, radius in VEHICLE_WHEELS.items():
        for wheel in ("WheelFL", "WheelFR", "WheelRL", "WheelRR"):
            scene.attach("/%s/%s" % (vehicle, wheel), {"name": "Rut", "position": [0, -round(radius + 0.1, 3), 0],
                                                       "components": [{"type": "Deformer", "spacing": 0.2}]})
    scene.add({"name": "SoftGround", "components": [{"type": "SoftGroundGrip", "spray": "./Spray"}],
               "children": [spray] + [patch(name, *spec) for name, spec in PATCHES.items()]})
