"""The people of the land: traffic cars (a hatchback, a pickup and a van, each in a few colours)
and two walkers. A car's origin is on the ground under its middle, its front towards +z; its
wheels only turn with the body. A walker's legs and arms are nodes pivoting at the hip and the
shoulder (LegL, LegR, ArmL, ArmR) for the walk cycle to swing.
"""
from .kit import Node
from .vehicles import DARK, GLASS, LAMP, RED_LAMP, lamps, wheel_mesh

CAR_COLOURS = {
    "hatchback": {"red": (0.72, 0.12, 0.1), "blue": (0.15, 0.3, 0.65), "white": (0.9, 0.9, 0.88)},
    "pickup": {"green": (0.2, 0.42, 0.25), "grey": (0.5, 0.52, 0.55), "orange": (0.85, 0.45, 0.12)},
    "van": {"white": (0.92, 0.92, 0.9), "yellow": (0.9, 0.75, 0.15)},
}

WHEEL_R = 0.33


def _wheels(root, half_x, front_z, rear_z):
    wm = wheel_mesh(WHEEL_R, 0.22, lugs=False)
    for name, x, z in (("WheelFL", -half_x, front_z), ("WheelFR", half_x, front_z),
                       ("WheelRL", -half_x, rear_z), ("WheelRR", half_x, rear_z)):
        root.children.append(Node(name, (x, WHEEL_R, z), mesh=wm))


def _lights(m, length, y, half_x):
    lamps(m, length / 2 + 0.01, y, half_x, LAMP, size=0.2)
    lamps(m, -length / 2 - 0.01, y, half_x, RED_LAMP, size=0.18)


def hatchback(colour):
    root = Node("Hatchback")
    m = root.child("Body").mesh
    length, width = 3.8, 1.7
    m.box((0, 0.6, 0), (width, 0.55, length), colour)                      # lower body
    m.box((0, 1.1, -0.25), (width * 0.9, 0.5, 2.3), GLASS)                 # cabin glass
    m.box((0, 1.37, -0.3), (width * 0.92, 0.06, 2.1), colour)              # roof
    m.box((0, 0.92, 1.25), (width * 0.98, 0.12, 1.2), colour)              # bonnet
    m.box((0, 0.4, length / 2 + 0.02), (width * 0.95, 0.18, 0.06), DARK)   # bumpers
    m.box((0, 0.4, -length / 2 - 0.02), (width * 0.95, 0.18, 0.06), DARK)
    _lights(m, length, 0.7, width * 0.36)
    _wheels(root, width / 2 - 0.05, 1.2, -1.2)
    return root


def pickup(colour):
    root = Node("Pickup")
    m = root.child("Body").mesh
    length, width = 5.0, 1.9
    m.box((0, 0.75, 0), (width, 0.6, length), colour)
    m.box((0, 1.35, 0.55), (width * 0.92, 0.6, 1.6), GLASS)                # cab
    m.box((0, 1.67, 0.5), (width * 0.94, 0.06, 1.5), colour)
    m.box((0, 1.15, 1.85), (width * 0.98, 0.2, 1.3), colour)               # bonnet
    m.box((0, 1.2, -1.45), (width, 0.3, 2.1), colour)                      # bed sides
    m.box((0, 1.08, -1.45), (width * 0.85, 0.08, 1.95), DARK)              # bed floor
    m.box((0, 0.5, length / 2 + 0.03), (width, 0.22, 0.08), DARK)
    _lights(m, length, 0.9, width * 0.38)
    _wheels(root, width / 2 - 0.05, 1.6, -1.5)
    return root


def van(colour):
    root = Node("Van")
    m = root.child("Body").mesh
    length, width = 4.8, 1.95
    m.box((0, 1.25, -0.3), (width, 1.7, 4.0), colour, top=colour)        # box body
    m.box((0, 0.75, 1.95), (width * 0.98, 0.7, 0.9), colour)               # nose
    m.box((0, 1.55, 1.55), (width * 0.9, 0.6, 0.2), GLASS)                 # windscreen
    for sx in (-1, 1):
        m.box((sx * (width / 2 + 0.01), 1.55, 1.1), (0.03, 0.5, 0.7), GLASS)   # side windows
    m.box((0, 0.42, length / 2 + 0.02), (width, 0.2, 0.06), DARK)
    m.box((0, 0.95, -2.32), (0.03, 1.4, 0.02), DARK)                        # rear doors' seam
    _lights(m, length, 0.75, width * 0.38)
    _wheels(root, width / 2 - 0.05, 1.55, -1.5)
    return root


SKIN = (0.87, 0.7, 0.56)
HAIR = (0.3, 0.2, 0.12)
SHOES = (0.15, 0.12, 0.1)


def person(name, shirt, trousers, hair=HAIR, skirt=False, cap=None):
    """A walker 1.75 m tall; the limbs hang from their pivots."""
    root = Node(name)
    body = root.child("Body").mesh
    if skirt:
        body.box((0, 0.8, 0), (0.46, 0.35, 0.3), trousers)
    body.box((0, 1.22, 0), (0.44, 0.55, 0.26), shirt)                        # torso
    body.box((0, 1.53, 0), (0.12, 0.08, 0.12), SKIN)                         # neck
    body.box((0, 1.66, 0), (0.24, 0.24, 0.24), SKIN)                         # head
    body.box((0, 1.79, -0.02), (0.26, 0.08, 0.27), hair)
    body.box((0, 1.7, -0.1), (0.25, 0.2, 0.07), hair)
    if cap:
        body.box((0, 1.82, -0.01), (0.27, 0.08, 0.28), cap)
        body.box((0, 1.79, 0.17), (0.24, 0.03, 0.12), cap)                     # peak
    for side, x in (("L", -0.11), ("R", 0.11)):
        leg = root.child("Leg" + side, (x, 0.95, 0)).mesh
        leg.box((0, -0.45, 0), (0.16, 0.9, 0.18), SKIN if skirt else trousers)
        leg.box((0, -0.9, 0.04), (0.17, 0.1, 0.26), SHOES)
        arm = root.child("Arm" + side, (x * 2.4, 1.45, 0)).mesh
        arm.box((0, -0.28, 0), (0.11, 0.56, 0.13), shirt)
        arm.box((0, -0.6, 0), (0.1, 0.1, 0.1), SKIN)
    return root


def _car(build, colour):
    return lambda: build(colour)


MODELS = {"%s_%s" % (kind, name): _car({"hatchback": hatchback, "pickup": pickup, "van": van}[kind], colour)
          for kind, colours in CAR_COLOURS.items() for name, colour in colours.items()}
MODELS.update({
    "person_farmer": lambda: person("Farmer", (0.25, 0.45, 0.7), (0.25, 0.22, 0.3)),
    # The player on foot: orange shirt, work trousers, a green cap.
    "person_player": lambda: person("Player", (0.9, 0.5, 0.12), (0.22, 0.3, 0.5), cap=(0.15, 0.45, 0.2)),
    "person_villager": lambda: person("Villager", (0.8, 0.3, 0.35), (0.7, 0.25, 0.3), hair=(0.55, 0.35, 0.15),
                                      skirt=True),
})
