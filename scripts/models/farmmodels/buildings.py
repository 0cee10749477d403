"""Buildings: the origin is the middle of the ground plan, the front door faces +z."""
from .kit import Node

WALL = (0.93, 0.9, 0.82)
BARN_RED = (0.62, 0.13, 0.1)
ROOF = (0.35, 0.3, 0.28)
ROOF_RED = (0.55, 0.18, 0.12)
METAL = (0.7, 0.72, 0.75)
WOOD = (0.5, 0.34, 0.2)
GLASS = (0.3, 0.45, 0.6)
DOOR = (0.35, 0.22, 0.12)
DARK = (0.18, 0.18, 0.2)
WHITE = (0.97, 0.97, 0.97)
# Whole white walls: a shade under white, so the face in the sun still reads apart from the roof.
WHITEWASH = (0.8, 0.82, 0.84)
TRIM = (0.95, 0.95, 0.92)


def house(name, width, depth, height, wall, roof, roof_height=None, door=DOOR, windows=2, sign=None):
    root = Node(name)
    m = root.child("Building").mesh
    m.box((0, height / 2, 0), (width, height, depth), wall)
    rh = roof_height if roof_height is not None else width * 0.35
    m.prism((0, height + rh / 2, 0), (width + 0.6, rh, depth + 0.6), roof, axis="z", end=wall)
    m.box((0, 1.1, depth / 2 + 0.03), (1.2, 2.2, 0.08), door)
    for i in range(windows):
        x = (i + 1) * width / (windows + 1) - width / 2
        if abs(x) < 1.0:
            continue
        for z, y in ((depth / 2 + 0.03, height * 0.55), (-depth / 2 - 0.03, height * 0.55)):
            m.box((x, y, z), (1.0, 1.0, 0.08), GLASS)
            m.box((x, y - 0.55, z), (1.2, 0.1, 0.12), TRIM)
    for i in range(max(1, int(depth // 4))):
        z = (i + 0.5) * depth / max(1, int(depth // 4)) - depth / 2
        for x in (width / 2 + 0.03, -width / 2 - 0.03):
            m.box((x, height * 0.55, z), (0.08, 1.0, 1.0), GLASS)
    if sign:
        m.box((0, height + 0.1, depth / 2 + 0.42), (width * 0.6, 0.8, 0.12), sign)
    return root


def barn():
    root = Node("Barn")
    m = root.child("Building").mesh
    w, d, h = 14, 10, 6
    m.box((0, h / 2, 0), (w, h, d), BARN_RED)
    m.prism((0, h + 2.4, 0), (w + 0.8, 4.8, d + 0.6), ROOF, axis="z", end=BARN_RED)
    m.box((0, 2.4, d / 2 + 0.04), (4.5, 4.8, 0.08), (0.5, 0.1, 0.08))  # big door
    for s in (-1, 1):  # the white cross on each door leaf
        m.box((s * 1.12, 2.4, d / 2 + 0.1), (0.18, 4.6, 0.06), WHITE)
        m.box((s * 1.12, 2.4, d / 2 + 0.1), (2.1, 0.18, 0.06), WHITE)
    m.box((0, 4.95, d / 2 + 0.1), (4.8, 0.2, 0.06), WHITE)
    m.box((0, 7.2, d / 2 + 0.36), (1.6, 1.4, 0.1), WHITE)
    return root


def silo():
    root = Node("Silo")
    m = root.child("Building").mesh
    m.cylinder((0, 5, 0), 3, 10, METAL, axis="y", segments=16)
    m.cylinder((0, 10.9, 0), 3.1, 1.8, (0.55, 0.58, 0.6), axis="y", segments=16, radius2=0.4)
    for y in (2.5, 5, 7.5):
        m.cylinder((0, y, 0), 3.05, 0.15, (0.5, 0.52, 0.55), axis="y", segments=16)
    m.box((0, 5.5, 3.05), (0.4, 11, 0.12), DARK)  # ladder
    return root


def farmhouse():
    root = house("Farmhouse", 9, 7, 5, WALL, ROOF_RED, windows=3)
    root.children[0].mesh.box((2.6, 6.3, 0), (0.7, 2.0, 0.7), (0.55, 0.3, 0.25))  # chimney
    root.children[0].mesh.box((0, 0.15, 4.1), (4, 0.3, 1.4), WOOD)               # porch
    return root


def filling_station():
    root = Node("FillingStation")
    m = root.child("Building").mesh
    m.box((0, 1.6, -3), (6, 3.2, 4), WHITEWASH)
    m.box((0, 1.5, -0.97), (3, 1.6, 0.08), GLASS)
    m.box((0, 4.6, 1.5), (9, 0.5, 6), (0.9, 0.15, 0.1))            # canopy
    for x in (-3.8, 3.8):
        m.box((x, 2.2, 3.8), (0.35, 4.4, 0.35), WHITE)
    m.box((0, 3.6, -0.9), (4, 0.6, 0.1), (0.95, 0.75, 0.1))          # sign
    for i, x in enumerate((-1.8, 1.8)):
        pump = root.child("Pump%d" % (i + 1), (x, 0, 2.5))
        pump.mesh.box((0, 0.15, 0), (1.2, 0.3, 0.8), (0.6, 0.6, 0.6))
        pump.mesh.box((0, 1.1, 0), (0.7, 1.6, 0.45), (0.9, 0.15, 0.1))
        pump.mesh.box((0, 1.4, 0.24), (0.5, 0.4, 0.04), (0.15, 0.2, 0.2))
        pump.mesh.box((0.38, 1.0, 0), (0.08, 0.5, 0.12), DARK)
    return root


def repair_shop():
    root = house("RepairShop", 10, 8, 5, (0.6, 0.62, 0.65), (0.3, 0.32, 0.35), roof_height=1.2,
                 door=(0.2, 0.2, 0.22), windows=2, sign=(0.95, 0.55, 0.1))
    root.children[0].mesh.box((-2.5, 1.8, 4.04), (3.6, 3.6, 0.08), (0.4, 0.42, 0.45))  # roller door
    return root


def garage():
    root = house("Garage", 10, 8, 4, (0.55, 0.56, 0.6), (0.3, 0.3, 0.33), roof_height=1.0, windows=0)
    m = root.children[0].mesh
    for x in (-2.5, 2.5):
        m.box((x, 1.6, 4.04), (3.8, 3.2, 0.08), (0.75, 0.77, 0.8))
        for y in (0.6, 1.2, 1.8, 2.4):
            m.box((x, y, 4.09), (3.8, 0.05, 0.04), (0.5, 0.52, 0.55))
    return root


def granary():
    root = house("Granary", 12, 8, 5, WOOD, ROOF, roof_height=2.5, door=(0.35, 0.2, 0.1), windows=0)
    m = root.children[0].mesh
    for x in (-5.9, 5.9):
        for z in (-3.9, 3.9):
            m.box((x, 2.5, z), (0.3, 5, 0.3), (0.35, 0.22, 0.12))
    m.box((0, 3.4, 4.05), (3.5, 0.4, 0.1), (0.95, 0.8, 0.3))
    return root


def bakery():
    root = house("Bakery", 8, 7, 4.5, (0.96, 0.85, 0.65), (0.6, 0.3, 0.15), windows=2, sign=(0.55, 0.3, 0.12))
    root.children[0].mesh.box((0, 2.7, 3.9), (6, 0.3, 1.2), (0.85, 0.3, 0.25))   # awning
    return root


def shop():
    root = house("Shop", 10, 8, 4.5, (0.85, 0.88, 0.9), (0.25, 0.4, 0.6), roof_height=1.5, windows=2,
                 sign=(0.2, 0.5, 0.85))
    root.children[0].mesh.box((0, 1.4, 4.05), (6, 2.0, 0.08), GLASS)
    return root


def home_store():
    root = house("HomeStore", 8, 6, 4, (0.3, 0.5, 0.8), (0.2, 0.25, 0.35), roof_height=1.4, windows=2,
                 sign=(0.95, 0.8, 0.1))
    root.children[0].mesh.box((0, 1.3, 3.05), (4, 1.8, 0.08), GLASS)
    return root


def train_station():
    root = house("TrainStation", 16, 7, 5, (0.85, 0.7, 0.5), (0.4, 0.2, 0.15), roof_height=2.2, windows=4,
                 sign=(0.2, 0.3, 0.5))
    m = root.children[0].mesh
    m.box((0, 0.4, 7), (22, 0.8, 5), (0.55, 0.55, 0.55))              # platform
    m.box((0, 4, 7.5), (18, 0.2, 3.5), (0.4, 0.2, 0.15))               # platform roof
    for x in (-8, -4, 0, 4, 8):
        m.box((x, 2.4, 8.8), (0.25, 3.2, 0.25), DARK)
    for z in (10.5, 12.0):                                              # rails
        m.box((0, 0.15, z), (40, 0.2, 0.15), (0.4, 0.38, 0.36))
    for x in range(-20, 21, 2):
        m.box((x, 0.05, 11.25), (0.4, 0.1, 2.4), (0.35, 0.25, 0.18))
    return root


def dairy_factory():
    root = Node("DairyFactory")
    m = root.child("Building").mesh
    m.box((0, 3, 0), (14, 6, 10), WHITEWASH)
    m.box((0, 6.15, 0), (14.4, 0.3, 10.4), (0.3, 0.45, 0.75))
    for x in (-4.5, 0, 4.5):
        m.box((x, 3.5, 5.04), (2.5, 1.2, 0.08), GLASS)
    m.box((-5, 2, 5.04), (3.5, 4, 0.1), (0.6, 0.65, 0.7))               # loading door
    m.box((2, 7.2, 5.1), (6, 1.6, 0.2), (0.3, 0.45, 0.75))              # sign
    for x in (-4, 0, 4):
        m.cylinder((x, 5, -7), 1.6, 10, METAL, axis="y", segments=12)   # milk tanks
        m.cylinder((x, 10.4, -7), 1.6, 0.8, METAL, axis="y", segments=12, radius2=0.3)
    m.cylinder((6, 8, -2), 0.4, 4, (0.6, 0.3, 0.25), axis="y", segments=8)
    return root


def milking_station():
    root = Node("MilkingStation")
    m = root.child("Building").mesh
    m.box((0, 2, 0), (12, 4, 8), (0.9, 0.88, 0.8))
    m.prism((0, 5, 0), (12.6, 2, 8.6), (0.4, 0.45, 0.5), axis="x", end=(0.9, 0.88, 0.8))
    m.box((0, 1.5, 4.04), (3, 3, 0.08), DARK)
    for x in (-4.5, 4.5):
        m.box((x, 2.6, 4.04), (2, 0.8, 0.08), GLASS)
    m.cylinder((7, 2, 0), 1.2, 4, METAL, axis="y", segments=12)
    # A fenced pen in front, where the cows wait.
    for x in range(-6, 7, 2):
        m.box((x, 0.6, 12), (0.15, 1.2, 0.15), WOOD)
    for y in (0.5, 1.0):
        m.box((0, y, 12), (12, 0.1, 0.08), WOOD)
        for sx in (-6, 6):
            m.box((sx, y, 8), (0.08, 0.1, 8), WOOD)
    return root


MODELS = {
    "barn": barn, "silo": silo, "farmhouse": farmhouse, "shop": shop, "home_store": home_store,
    "filling_station": filling_station, "repair_shop": repair_shop, "garage": garage, "granary": granary,
    "bakery": bakery, "train_station": train_station, "dairy_factory": dairy_factory,
    "milking_station": milking_station,
}
