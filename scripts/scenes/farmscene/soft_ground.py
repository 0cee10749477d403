"""Soft ground in the free ride: a muddy track north of the village's repair shop and the snow on
the hill to the far north-west. Each is a sheet lying on the terrain with a trigger volume over
it (DirtTrigger, SnowTrigger); the ground-effects object makes the driven vehicle grip less and
roll heavier there, with earth or snow flying from behind it; and the view wobbles on rough
ground (mud, snow, open country), not on the roads or the yard."""

import math

from .ground import ROAD_HALF_WIDTH, ROADS, Random, height
from .shapes import road_sign

# name: (centre x, z, cell size, cells across x, cells along z, colour, trigger, sign (x, z, turn,
# lettering)). The track's fine cells take the ruts; it lies thick enough over the grass to show them.
PATCHES = {
    "MudTrack": (-42, 60, 0.5, 20, 72, [0.27, 0.19, 0.12], "DirtTrigger", (-36, 41, 135, "Mud track")),
    "SnowyHill": (-90, 170, 1.5, 30, 30, [0.93, 0.95, 0.98], "SnowTrigger", (-76, 146, 135, "Snowy hill")),
}
MUD_DEPTH = 0.14
# The view's wobble on rough ground (metres, noise units a second): a sway and a jitter.
SHAKE = {"bigRadius": 0.09, "bigSpeed": 1.2, "smallRadius": 0.035, "smallSpeed": 7}
# Smooth to ride: the yard's gravel, an ellipse (x, z, half-axes along x and z).
YARD = [32, 30, 40, 29]
# What flies from the wheels: clods of earth, or snow over the snowy hill.
MUD_SPRAY = [0.3, 0.22, 0.14, 1]
SNOW_SPRAY = [0.95, 0.97, 1, 1]
# Where the tyres press: a point under each wheel at the ground (wheel objects stand 0.1 over the
# wheel's middle at rest), on every vehicle.
VEHICLE_WHEELS = {"PlayerTracktor": 0.6, "PlayerHarvester": 0.8, "PlayerJCB": 0.6, "PlayerMilkTruck": 0.55,
                  "PlayerTowTruck": 0.55, "PlayerLoggingVehicle": 0.55}


def drift_edge(x, z, half_x, half_z):
    """Whether (x, z) lies outside a snow drift's rounded, wavy outline within a sheet of the given
    half sizes."""
    reach = math.hypot(x / half_x, z / half_z)
    turn = math.atan2(z, x)
    return reach > 0.84 + 0.08 * math.sin(3 * turn + 1.0) + 0.05 * math.sin(7 * turn + 2.0)


def sheet(cx, cz, cell, nx, nz, colour, lift, seed, rounded=False):
    """A grid of cells lying `lift` over the terrain around (cx, cz), wound to face up; its border
    ragged and sunk into the grass (a rounded sheet: all outside a wavy outline), its colour mottled."""
    rnd = Random(seed)
    vertices, colours, triangles = [], [], []
    x0, z0 = -nx * cell / 2, -nz * cell / 2
    for j in range(nz + 1):
        for i in range(nx + 1):
            x, z = x0 + i * cell, z0 + j * cell
            border = i in (0, nx) or j in (0, nz) or (rounded and drift_edge(x, z, -x0, -z0))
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
    inside = 1 if mud else 0.85  # the snow's rounded outline fills about this much of its square
    top = max(height(cx + x, cz + z) for x in (-w / 2, 0, w / 2) for z in (-d / 2, 0, d / 2))
    sx, sz, turn, lettering = sign
    return {"name": name, "position": [cx, 0, cz], "components": [
        {"type": "MeshFilter", "mesh": sheet(cx, cz, cell, nx, nz, colour, MUD_DEPTH if mud else 0.05, len(name),
                                             rounded=not mud)},
        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": [1, 1, 1],
                                                "floats": {"_Glossiness": 0.3}}]}]
        # Ruts that last: only ground under a tyre is touched, and pressed ground comes back slowly.
        + ([{"type": "Deformable", "deformMagnifier": MUD_DEPTH - 0.03, "effectRange": 0.5, "fadeSpeed": 3,
             "deformerMinDistance": 0.6, "recoverySpeed": 0.04}]
           if mud else []),
        "children": [
            {"name": "Trigger", "position": [0, round(top / 2, 2), 0], "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [w * inside, round(top + 6, 2), d * inside]},
                {"type": trigger}]},
            road_sign([sx - cx, round(height(sx, sz), 3), sz - cz], turn, "Sign", lettering)]}


def rough_ride():
    """The ride's roughness for the camera's wobble: the roads and the yard are smooth."""
    pieces = [list(road[i]) + list(road[i + 1]) for road in ROADS for i in range(len(road) - 1)]
    return {"type": "RoughRide", "shake": "/MainCamera", "roads": pieces, "roadHalfWidth": ROAD_HALF_WIDTH + 1,
            "smoothAreas": [YARD]}


def soft_ground(scene):
    spray = {"name": "Spray", "components": [
        {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 45, "startLifetime": 0.8,
         "startSpeed": 4, "startSize": 0.3, "startColor": MUD_SPRAY, "gravityModifier": 0.9,
         "coneAngle": 35, "maxParticles": 60, "simulationSpace": "World"}]}
    scene.fit("/MainCamera", dict({"type": "CameraShake", "strength": 0}, **SHAKE))
    for vehicle, radius in VEHICLE_WHEELS.items():
        for wheel in ("WheelFL", "WheelFR", "WheelRL", "WheelRR"):
            scene.attach("/%s/%s" % (vehicle, wheel), {"name": "Rut", "position": [0, -round(radius + 0.1, 3), 0],
                                                       "components": [{"type": "Deformer", "spacing": 0.2}]})
    snow = ["./%s/Trigger" % name for name, spec in PATCHES.items() if spec[6] == "SnowTrigger"]
    scene.add({"name": "SoftGround", "components": [
        {"type": "SoftGroundGrip", "spray": "./Spray", "mudColor": MUD_SPRAY, "snowColor": SNOW_SPRAY, "snowAreas": snow},
        rough_ride()],
               "children": [spray] + [patch(name, *spec) for name, spec in PATCHES.items()]})
