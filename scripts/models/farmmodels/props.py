"""Props and animals: the origin is on the ground under the middle."""
from .kit import Node

WOOD = (0.5, 0.34, 0.2)
BARK = (0.38, 0.26, 0.16)
LEAF = (0.22, 0.48, 0.18)
PINE = (0.12, 0.36, 0.2)
HAY = (0.88, 0.75, 0.38)
STONE = (0.52, 0.5, 0.47)


def fence():
    root = Node("Fence")
    m = root.child("Planks").mesh
    for x in (-2, 0, 2):
        m.box((x, 0.6, 0), (0.14, 1.2, 0.14), WOOD)
    for y in (0.45, 0.95):
        m.box((0, y, 0), (4.2, 0.12, 0.05), (0.6, 0.42, 0.26))
    return root


def tree():
    root = Node("Tree")
    root.child("Trunk").mesh.cylinder((0, 1.5, 0), 0.25, 3, BARK, axis="y", segments=5, radius2=0.18)
    crown = root.child("Crown").mesh
    crown.sphere((0, 4.2, 0), 2.2, LEAF, rings=3, segments=6, squash=(1, 0.9, 1))
    crown.sphere((0.9, 3.5, 0.6), 1.3, (0.26, 0.54, 0.2), rings=3, segments=5)
    return root


def pine():
    root = Node("Pine")
    root.child("Trunk").mesh.cylinder((0, 1.0, 0), 0.2, 2, BARK, axis="y", segments=5)
    crown = root.child("Crown").mesh
    for y, r, h in ((2.4, 1.8, 2.6), (3.8, 1.4, 2.2), (5.0, 0.9, 1.8)):
        crown.cylinder((0, y, 0), r, h, PINE, axis="y", segments=7, radius2=0.0)
    return root


def rock():
    root = Node("Rock")
    root.child("Stone").mesh.sphere((0, 0.3, 0), 0.9, STONE, rings=3, segments=6, squash=(1.2, 0.6, 0.9))
    return root


def road_sign():
    root = Node("RoadSign")
    m = root.child("Sign").mesh
    m.cylinder((0, 1.1, 0), 0.05, 2.2, (0.6, 0.6, 0.62), axis="y", segments=6)
    m.box((0, 2.1, 0.05), (1.4, 0.5, 0.05), (0.15, 0.45, 0.2))
    m.box((0, 2.1, 0.08), (1.25, 0.36, 0.02), (0.95, 0.95, 0.95))
    return root


def hay_bale():
    root = Node("HayBale")
    m = root.child("Bale").mesh
    m.cylinder((0, 0.7, 0), 0.7, 1.2, HAY, axis="x", segments=12, cap=(0.8, 0.66, 0.3))
    return root


def feed_sack():
    root = Node("FeedSack")
    m = root.child("Sack").mesh
    m.box((0, 0.25, 0), (0.6, 0.5, 0.4), (0.85, 0.8, 0.65))
    m.box((0, 0.52, 0), (0.45, 0.08, 0.3), (0.8, 0.75, 0.6))
    m.box((0, 0.25, 0.205), (0.3, 0.2, 0.01), (0.2, 0.45, 0.2))
    return root


def cow():
    white, black, pink = (0.95, 0.95, 0.93), (0.1, 0.1, 0.1), (0.9, 0.65, 0.65)
    root = Node("Cow")
    body = root.child("Body")
    m = body.mesh
    m.box((0, 1.2, 0), (0.9, 0.8, 1.8), white, top=white)
    m.box((0.3, 1.35, 0.3), (0.32, 0.5, 0.6), black)     # patches
    m.box((-0.3, 1.25, -0.4), (0.32, 0.5, 0.5), black)
    m.box((0, 1.4, -0.2), (0.6, 0.12, 0.6), black)
    m.box((0, 0.72, -0.45), (0.35, 0.2, 0.35), pink)     # udder
    for x in (-0.3, 0.3):
        for z in (-0.7, 0.7):
            m.box((x, 0.4, z), (0.18, 0.8, 0.18), white)
            m.box((x, 0.05, z), (0.2, 0.1, 0.2), black)
    m.box((0, 1.3, -0.95), (0.06, 0.6, 0.06), black)     # tail
    head = body.child("Head", (0, 1.45, 1.05))
    h = head.mesh
    h.box((0, 0, 0.15), (0.5, 0.5, 0.6), white)
    h.box((0, -0.1, 0.5), (0.42, 0.3, 0.2), pink)
    for x in (-0.3, 0.3):
        h.box((x, 0.2, 0), (0.2, 0.08, 0.12), black)     # ears
        h.box((x * 0.6, 0.32, 0.05), (0.06, 0.14, 0.06), (0.9, 0.85, 0.7))  # horns
    return root


def wheat(name, stalks, ears, light):
    """A 2 m square of standing wheat, 1.1 m tall: a block of stalks under three rows of ears with
    darker furrows between them. The rows' crests rise and fall, and their ears change tone, so a
    field of these reads as a crop and not as a floor; a crest meets the next cell's at the same
    height. Every cell of a field shows one, scaled up as it grows, so it has no faces underneath
    that nobody sees (40 triangles). A field of them throws no shadow: it would fall on the wheat
    itself and cost the most of the sun's picture."""
    root = Node(name)
    crop = root.child("Crop")
    crop.cast_shadows = False
    m = crop.mesh
    h, top = 1.0, 0.9
    inside = (0, top / 2, 0)
    for sx in (-h, h):
        m.polygon([(sx, 0, -h), (sx, 0, h), (sx, top, h), (sx, top, -h)], stalks, inside)
    for sz in (-h, h):
        m.polygon([(-h, 0, sz), (h, 0, sz), (h, top, sz), (-h, top, sz)], stalks, inside)
    m.polygon([(-h, top, -h), (h, top, -h), (h, top, h), (-h, top, h)], tuple(c * 0.8 for c in stalks), inside)
    xs = (-h, -0.2, h)
    crests = ((0.2, 0.27, 0.2), (0.2, 0.13, 0.2), (0.2, 0.25, 0.2))
    tones = ((1.0, 0.9), (0.92, 1.04), (1.05, 0.94))
    for i in range(3):
        z, w = -0.64 + i * 0.64, 0.29
        ridge = [top + c for c in crests[i]]
        middle = (0, top + 0.05, z)
        for sx, r in ((-h, ridge[0]), (h, ridge[-1])):
            m.polygon([(sx, top, z - w), (sx, top, z + w), (sx, r, z)], stalks, middle)
        for k in range(2):
            x0, x1, r0, r1 = xs[k], xs[k + 1], ridge[k], ridge[k + 1]
            tone = tones[i][k]
            m.polygon([(x0, top, z - w), (x1, top, z - w), (x1, r1, z), (x0, r0, z)],
                      tuple(min(1.0, c * tone) for c in ears), middle)
            m.polygon([(x0, top, z + w), (x1, top, z + w), (x1, r1, z), (x0, r0, z)],
                      tuple(min(1.0, c * tone) for c in light), middle)
    return root


def green_wheat():
    return wheat("GreenWheat", (0.26, 0.5, 0.14), (0.4, 0.66, 0.22), (0.52, 0.76, 0.3))


def ripe_wheat():
    return wheat("RipeWheat", (0.74, 0.55, 0.18), (0.9, 0.72, 0.28), (1.0, 0.86, 0.42))


MODELS = {
    "green_wheat": green_wheat, "ripe_wheat": ripe_wheat,
    "fence": fence, "tree": tree, "pine": pine, "rock": rock, "road_sign": road_sign,
    "hay_bale": hay_bale, "feed_sack": feed_sack, "cow": cow,
}
