"""Vehicles, towed instruments and broken cars.

A vehicle's origin is its physics root: wheels hang from y = 0 and rest near y = -0.2, and the
chassis starts where the body collider does (wheel radius - 0.2 up). Wheels are nodes named
WheelFL, WheelFR, WheelRL, WheelRR (and WheelL, WheelR on towed things) for the vehicle
controller to pose; arms, buckets, reels and forks are nodes of their own too.
"""
import math

from .kit import Mesh, Node

TYRE = (0.09, 0.09, 0.1)
RIM = (0.75, 0.75, 0.72)
GLASS = (0.35, 0.55, 0.7)
DARK = (0.18, 0.18, 0.2)
STEEL = (0.55, 0.57, 0.6)
LAMP = (1.0, 0.95, 0.7)
RED_LAMP = (0.8, 0.1, 0.08)
REST_Y = -0.2


def wheel_mesh(radius, width, rim=RIM, lugs=True):
    m = Mesh()
    m.cylinder((0, 0, 0), radius, width, TYRE, axis="x", segments=16)
    m.cylinder((0, 0, 0), radius * 0.6, width + 0.04, rim, axis="x", segments=10)
    m.cylinder((0, 0, 0), radius * 0.2, width + 0.1, DARK, axis="x", segments=6)
    if lugs:
        # Tread blocks around the tyre: they show the wheel turning.

        for i in range(8):
            a = 2 * math.pi * i / 8
            y, z = math.sin(a) * radius, math.cos(a) * radius
            m.box((0, y, z), (width * 0.9, 0.08, 0.12), TYRE,
                  xf=lambda p, a=a, y=y, z=z: _spin_x(p, (0, y, z), a))
    return m


def _spin_x(p, center, angle):

    # Turn a block about its own centre so it lies along the tyre.
    dx, dy, dz = p[0] - center[0], p[1] - center[1], p[2] - center[2]
    c, s = math.cos(-angle), math.sin(-angle)
    return (center[0] + dx, center[1] + dy * c - dz * s, center[2] + dy * s + dz * c)


def add_wheels(root, positions, mesh_front, mesh_rear=None):
    for name, x, z in positions:
        rear = name.startswith("WheelR")
        root.children.append(Node(name, (x, REST_Y, z), mesh=mesh_rear if rear and mesh_rear else mesh_front))


def four_wheels(half_x, half_z):
    return [("WheelFL", -half_x, half_z), ("WheelFR", half_x, half_z),
            ("WheelRL", -half_x, -half_z), ("WheelRR", half_x, -half_z)]


def lamps(m, z, y, half_x, color=LAMP, size=0.22):
    for sx in (-1, 1):
        m.box((sx * half_x, y, z), (size, size * 0.8, 0.06), color)


def cab(m, center, size, color, roof=None):
    """A cab with windows on every side: glass panes slightly proud of the frame."""
    cx, cy, cz = center
    sx, sy, sz = size
    m.box((cx, cy - sy * 0.3, cz), (sx, sy * 0.4, sz), color)
    m.box((cx, cy + sy * 0.2, cz), (sx * 0.96, sy * 0.6, sz * 0.96), GLASS)
    for px in (-1, 1):
        for pz in (-1, 1):
            m.box((cx + px * sx * 0.46, cy + sy * 0.2, cz + pz * sz * 0.46), (0.09, sy * 0.6, 0.09), color)
    m.box((cx, cy + sy / 2 + 0.05, cz), (sx * 1.04, 0.1, sz * 1.06), roof or color)


def tractor():
    green, cream = (0.16, 0.5, 0.16), (0.93, 0.9, 0.8)
    root = Node("Tractor")
    body = root.child("Chassis")
    m = body.mesh
    m.box((0, 0.55, 0.2), (0.9, 0.5, 3.0), DARK)                     # frame
    m.box((0, 0.95, 0.85), (1.0, 0.75, 1.9), green, top=green)       # hood
    m.box((0, 0.95, 1.82), (1.02, 0.7, 0.06), DARK)                  # grille
    lamps(m, 1.86, 1.1, 0.36)
    m.box((0, 0.75, -0.75), (1.9, 0.2, 1.3), green)                  # rear deck and fenders
    for sx in (-1, 1):
        m.box((sx * 1.0, 1.28, -1.2), (0.62, 0.08, 1.45), green)
        m.box((sx * 1.0, 1.0, -0.52), (0.62, 0.5, 0.08), green)
    cab(m, (0, 1.85, -0.9), (1.5, 1.5, 1.3), green, roof=cream)
    m.box((0, 1.05, -0.9), (0.5, 0.25, 0.5), DARK)                   # seat
    m.cylinder((0.36, 2.05, 1.45), 0.06, 1.3, DARK, axis="y", segments=6)   # exhaust
    m.cylinder((0.36, 2.72, 1.45), 0.08, 0.08, (0.3, 0.3, 0.3), axis="y", segments=6)
    m.box((0, 0.55, -1.85), (0.5, 0.2, 0.3), STEEL)                  # hitch
    add_wheels(root, four_wheels(1.0, 1.2), wheel_mesh(0.6, 0.32, rim=(0.95, 0.8, 0.1)),
               wheel_mesh(0.6, 0.55, rim=(0.95, 0.8, 0.1)))
    return root


def harvester():
    yellow, red = (0.9, 0.72, 0.12), (0.7, 0.12, 0.08)
    root = Node("Harvester")
    m = root.child("Chassis").mesh
    m.box((0, 1.6, -0.3), (2.8, 1.6, 5.4), yellow, top=yellow)       # body
    m.box((0, 2.9, -1.4), (2.6, 1.0, 2.6), yellow)                   # grain tank
    m.box((0, 3.45, -1.4), (2.4, 0.1, 2.4), DARK)                    # tank opening
    cab(m, (0, 3.2, 1.6), (1.8, 1.5, 1.5), yellow, roof=(0.95, 0.95, 0.9))
    lamps(m, 2.36, 3.8, 0.7)
    m.box((0, 1.0, -3.05), (2.4, 1.2, 0.1), DARK)                    # straw exit
    m.box((0, 1.6, 2.5), (1.2, 0.6, 1.2), DARK)                      # feeder
    tube = root.child("UnloadingTube", (-1.4, 3.1, -1.2))
    tube.mesh.cylinder((-1.6, 0.5, 0), 0.2, 3.4, yellow, axis="x", segments=8)
    tube.mesh.cylinder((-3.2, 0.2, 0), 0.22, 0.6, DARK, axis="y", segments=8)
    # As wide as the swath it cuts (the field's cells meet an 8 m cutting bar).
    header = root.child("Header", (0, 0.7, 3.6))
    h = header.mesh
    h.box((0, 0, 0), (7.8, 0.5, 1.2), red)
    h.box((0, 0.45, -0.45), (7.8, 0.5, 0.2), red)
    for sx in (-1, 1):
        h.box((sx * 3.95, 0.2, 0), (0.1, 0.9, 1.3), red)
    for i in range(19):
        h.box((-3.6 + i * 0.4, -0.2, 0.7), (0.08, 0.08, 0.4), STEEL)  # knife guards
    reel = header.child("Reel", (0, 0.9, 0.3))
    reel.mesh.cylinder((0, 0, 0), 0.12, 7.6, STEEL, axis="x", segments=6)
    for i in range(6):
        a = 2 * math.pi * i / 6
        reel.mesh.box((0, math.sin(a) * 0.55, math.cos(a) * 0.55), (7.4, 0.06, 0.06), (0.95, 0.95, 0.9))
    add_wheels(root, four_wheels(1.5, 2.2), wheel_mesh(0.8, 0.45), wheel_mesh(0.8, 0.6))
    return root


def front_loader():
    orange = (0.95, 0.62, 0.06)
    root = Node("FrontLoader")
    m = root.child("Chassis").mesh
    m.box((0, 0.8, -0.3), (2.0, 0.9, 3.4), orange, top=orange)
    m.box((0, 1.2, -1.6), (1.9, 0.5, 0.8), DARK)                     # engine grille at the back
    cab(m, (0, 2.0, 0.0), (1.6, 1.6, 1.6), orange, roof=DARK)
    lamps(m, 1.45, 1.1, 0.7)
    m.cylinder((0.6, 2.4, -1.3), 0.06, 1.0, DARK, axis="y", segments=6)
    arm = root.child("Arm", (0, 1.3, 0.9))
    for sx in (-1, 1):
        arm.mesh.box((sx * 0.95, 0.0, 1.0), (0.18, 0.25, 2.2), orange, xf=_tilt(-12, (sx * 0.95, 0, 1.0)))
    arm.mesh.box((0, -0.2, 2.0), (2.0, 0.15, 0.15), orange)
    bucket = arm.child("Bucket", (0, -0.7, 2.3))
    b = bucket.mesh
    b.box((0, -0.25, 0.2), (2.3, 0.08, 0.9), STEEL)
    b.box((0, 0.15, -0.22), (2.3, 0.8, 0.08), STEEL)
    for sx in (-1, 1):
        b.box((sx * 1.12, 0.0, 0.05), (0.06, 0.5, 0.6), STEEL)
    add_wheels(root, four_wheels(1.1, 1.4), wheel_mesh(0.6, 0.45), wheel_mesh(0.6, 0.45))
    return root


def _tilt(degrees, pivot):
    from .kit import rot_x

    def xf(p):
        q = (p[0] - pivot[0], p[1] - pivot[1], p[2] - pivot[2])
        r = rot_x(q, degrees)
        return (r[0] + pivot[0], r[1] + pivot[1], r[2] + pivot[2])
    return xf


def truck_cab(m, z, color, width=2.3, bottom=0.45):
    m.box((0, bottom + 0.55, z), (width, 1.1, 1.6), color, top=color)
    m.box((0, bottom + 1.5, z - 0.1), (width * 0.98, 0.8, 1.3), GLASS)
    m.box((0, bottom + 1.95, z - 0.1), (width, 0.12, 1.4), color)
    for sx in (-1, 1):
        m.box((sx * width * 0.48, bottom + 1.5, z - 0.1), (0.08, 0.8, 1.35), color)
    m.box((0, bottom + 0.4, z + 0.82), (width * 0.9, 0.4, 0.06), DARK)   # grille
    lamps(m, z + 0.83, bottom + 0.5, width * 0.38)


def milk_truck():
    blue, white = (0.15, 0.3, 0.75), (0.82, 0.84, 0.87)  # the tank a shade under white: its top keeps its shading
    root = Node("MilkTruck")
    m = root.child("Chassis").mesh
    m.box((0, 0.55, 0), (1.6, 0.3, 6.2), DARK)
    truck_cab(m, 2.35, blue, 2.4, 0.4)
    m.cylinder((0, 1.65, -0.8), 1.05, 4.2, white, axis="z", segments=14, cap=(0.85, 0.85, 0.88))
    m.box((0, 2.72, -0.8), (0.6, 0.12, 0.6), STEEL)                  # hatch
    m.box((0, 1.65, -0.8), (2.14, 0.25, 3.0), blue)                  # stripe, seen on both sides
    for sx in (-1, 1):
        m.box((sx * 0.8, 0.45, -3.15), (0.25, 0.15, 0.05), RED_LAMP)
    add_wheels(root, four_wheels(1.2, 2.7), wheel_mesh(0.55, 0.4, lugs=False))
    return root


def tow_truck():
    red = (0.8, 0.15, 0.1)
    root = Node("TowTruck")
    m = root.child("Chassis").mesh
    m.box((0, 0.55, 0), (1.6, 0.3, 5.6), DARK)
    truck_cab(m, 1.9, red, 2.3, 0.4)
    m.box((0, 1.0, -0.9), (2.3, 0.5, 3.2), red)                      # bed
    m.box((0, 2.0, -1.9), (0.3, 1.6, 0.3), STEEL)                    # boom mast
    m.box((0, 1.9, 1.1), (1.6, 0.15, 0.2), (0.95, 0.6, 0.05))        # light bar
    fork = root.child("Fork", (0, 0.7, -2.9))
    fork.mesh.box((0, 0, 0), (1.6, 0.15, 0.2), STEEL)
    for sx in (-1, 1):
        fork.mesh.box((sx * 0.6, 0, -0.5), (0.15, 0.12, 1.0), STEEL)
    add_wheels(root, four_wheels(1.15, 2.2), wheel_mesh(0.55, 0.4, lugs=False))
    return root


def logging_vehicle():
    green = (0.3, 0.42, 0.18)
    root = Node("LoggingVehicle")
    m = root.child("Chassis").mesh
    m.box((0, 0.7, 0), (1.9, 0.5, 6.0), DARK)
    truck_cab(m, 2.2, green, 2.3, 0.55)
    for z in (-2.6, -0.9, 0.8):
        for sx in (-1, 1):
            m.box((sx * 1.05, 1.7, z), (0.12, 1.8, 0.12), STEEL)     # stakes
        m.box((0, 1.0, z), (2.2, 0.15, 0.2), STEEL)
    crane = root.child("Crane", (0, 1.0, 1.0))
    crane.mesh.cylinder((0, 0.6, 0), 0.25, 1.2, green, axis="y", segments=8)
    arm = crane.child("Arm", (0, 1.2, 0))
    arm.mesh.box((0, 0.5, -1.2), (0.2, 0.2, 2.6), green, xf=_tilt(20, (0, 0.5, -1.2)))
    add_wheels(root, four_wheels(1.15, 2.5), wheel_mesh(0.55, 0.45))
    return root


def towed(name, length, width, color, build, wheel_r=0.5, axle_z=-0.3):
    """Towed things: the drawbar points forwards to the hitch at the origin's front."""
    root = Node(name)
    m = root.child("Frame").mesh
    m.box((0, 0.55, length / 2 + 0.6), (0.15, 0.12, 1.4), DARK)       # drawbar
    build(root, m, color)
    wm = wheel_mesh(wheel_r, 0.3)
    root.children.append(Node("WheelL", (-width / 2 - 0.15, wheel_r - 0.05, axle_z), mesh=wm))
    root.children.append(Node("WheelR", (width / 2 + 0.15, wheel_r - 0.05, axle_z), mesh=wm))
    return root


def baler():
    def build(root, m, c):
        m.box((0, 1.2, 0), (2.0, 1.3, 2.4), c, top=c)
        m.box((0, 0.6, 1.3), (2.2, 0.3, 0.3), DARK)                  # pick-up
        m.cylinder((0, 1.2, 0), 0.7, 2.05, (0.3, 0.3, 0.3), axis="x", segments=12)
        m.box((0, 1.3, -1.25), (1.8, 1.1, 0.1), (0.85, 0.85, 0.82))   # gate
    return towed("Baler", 2.4, 2.0, (0.2, 0.45, 0.75), build)


def container_trailer():
    def build(root, m, c):
        m.box((0, 0.8, 0), (2.2, 0.2, 4.0), DARK)
        m.box((0, 1.45, 0), (2.2, 1.1, 4.0), c, top=(0.12, 0.12, 0.12))
        m.box((0, 2.05, 0), (2.3, 0.1, 4.1), (0.4, 0.4, 0.42))
    return towed("ContainerTrailer", 4.0, 2.2, (0.72, 0.2, 0.12), build, axle_z=-0.6)


def feed_trailer():
    def build(root, m, c):
        m.box((0, 0.8, 0), (2.0, 0.2, 3.4), DARK)
        for sx in (-1, 1):
            m.box((sx * 0.98, 1.3, 0), (0.06, 0.8, 3.4), c)
        for sz in (-1, 1):
            m.box((0, 1.3, sz * 1.68), (2.0, 0.8, 0.06), c)
        m.box((0, 1.25, 0), (1.9, 0.6, 3.3), (0.85, 0.75, 0.35))     # the feed inside
    return towed("FeedTrailer", 3.4, 2.0, (0.25, 0.5, 0.2), build)


def feed_mixer():
    def build(root, m, c):
        m.box((0, 0.8, 0), (1.8, 0.2, 2.6), DARK)
        m.cylinder((0, 1.6, 0), 0.9, 1.4, c, axis="y", segments=12, radius2=1.2)
        m.cylinder((0, 2.35, 0), 0.05, 0.3, DARK, axis="y", segments=6)
        m.box((1.0, 1.2, 0.4), (0.3, 0.3, 0.8), STEEL)                # chute
    return towed("FeedMixer", 2.6, 1.8, (0.2, 0.35, 0.7), build)


def broken(name, color, length, width, height, extra=None):
    """A wreck: dented, rusty, one wheel gone, tilted on its own."""
    rust = (0.45, 0.25, 0.12)
    root = Node(name)
    m = root.child("Body").mesh
    m.box((0, 0.5 + height / 2, 0), (width, height, length), color, top=rust)
    m.box((0, 0.5 + height + 0.35, length * 0.15), (width * 0.9, 0.7, length * 0.4), GLASS)
    m.box((0, 0.5 + height + 0.72, length * 0.15), (width * 0.92, 0.06, length * 0.42), color)
    m.box((-width / 2 - 0.01, 0.8, -length * 0.2), (0.04, 0.4, 0.8), rust)   # a rusty door
    if extra:
        extra(m)
    wm = wheel_mesh(0.45, 0.3, rim=STEEL, lugs=False)
    for wname, x, z in four_wheels(width / 2, length / 2 - 0.7)[:3]:
        root.children.append(Node(wname, (x, 0.45, z), mesh=wm))
    return root


def uaz():
    return broken("UAZ", (0.35, 0.42, 0.25), 4.0, 1.8, 0.8)


def kraz():
    def bed(m):
        m.box((0, 1.5, -1.4), (2.4, 1.0, 3.6), (0.5, 0.42, 0.2))
    return broken("KRAZ", (0.55, 0.5, 0.2), 7.0, 2.4, 1.2, bed)


def logging_truck():
    def stakes(m):
        for z in (-2.5, -1.0):
            for sx in (-1, 1):
                m.box((sx * 1.0, 2.0, z), (0.1, 1.4, 0.1), STEEL)
    return broken("LoggingTruck", (0.3, 0.35, 0.4), 7.0, 2.3, 1.0, stakes)


MODELS = {
    "tractor": tractor, "harvester": harvester, "front_loader": front_loader, "milk_truck": milk_truck,
    "tow_truck": tow_truck, "logging_vehicle": logging_vehicle, "baler": baler,
    "container_trailer": container_trailer, "feed_trailer": feed_trailer, "feed_mixer": feed_mixer,
    "broken_uaz": uaz, "broken_kraz": kraz, "broken_logging_truck": logging_truck,
}
