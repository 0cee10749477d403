"""Props and animals: the origin is on the ground under the middle."""
import math

from .kit import Mesh, Node, normalize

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


def _card(mesh, outline, color, lean=0.45):
    """A flat shape in the x-y plane and the same turned a quarter about y (a cross, so something
    shows from any side), each face lit as if half turned up: a tree card is lit alike whichever
    way it faces."""
    for turn in (0.0, math.pi / 2):
        c, s = math.cos(turn), math.sin(turn)
        points = [(x * c, y, x * s) for x, y in outline]
        for side in (-1.0, 1.0):
            n = (-s * side, 0.0, c * side)
            normal = normalize(tuple(n[k] * (1 - lean) + (0.0, 1.0, 0.0)[k] * lean for k in range(3)))
            face = points if side < 0 else list(reversed(points))
            for i in range(1, len(face) - 1):
                for q in (face[0], face[i], face[i + 1]):
                    mesh.positions.append(q)
                    mesh.normals.append(normal)
                    mesh.colors.append(color)


def _blob(cx, cy, r, squash=1.0, sides=7):
    return [(cx + r * math.cos(a), cy + r * squash * math.sin(a))
            for a in (2 * math.pi * (k + 0.25) / sides for k in range(sides))]


def tree_far():
    """The broad-leaved tree as a crossed card, for trees seen from afar (turned to the camera)."""
    root = Node("TreeFar")
    m = root.child("Card").mesh
    _card(m, [(-0.22, 0), (0.22, 0), (0.15, 3.0), (-0.15, 3.0)], BARK)
    _card(m, _blob(0, 4.2, 2.2, 0.9), LEAF)
    _card(m, _blob(0.9, 3.5, 1.3), (0.26, 0.54, 0.2))
    return root


def pine_far():
    """The pine as a crossed card: its three cones seen from the side."""
    root = Node("PineFar")
    m = root.child("Card").mesh
    _card(m, [(-0.2, 0), (0.2, 0), (0.2, 1.6), (-0.2, 1.6)], BARK)
    for y, r, h in ((2.4, 1.8, 2.6), (3.8, 1.4, 2.2), (5.0, 0.9, 1.8)):
        _card(m, [(-r, y - h / 2), (r, y - h / 2), (0, y + h / 2)], PINE)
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
    # The furrows' floor, then the sides, after the ears that hide most of them: a pixel a nearer
    # face has covered is not shaded again.
    m.polygon([(-h, top, -h), (h, top, -h), (h, top, h), (-h, top, h)], tuple(c * 0.8 for c in stalks), inside)
    for sx in (-h, h):
        m.polygon([(sx, 0, -h), (sx, 0, h), (sx, top, h), (sx, top, -h)], stalks, inside)
    for sz in (-h, h):
        m.polygon([(-h, 0, sz), (h, 0, sz), (h, top, sz), (-h, top, sz)], stalks, inside)
    crop.far_mesh = far_wheat(top, crests, stalks, ears, light)
    crop.far_from = WHEAT_FAR_FROM
    return root


# Metres from the camera beyond which a wheat cell draws its plain version: there its crests are
# a few pixels high, and a field's thousands of 40-triangle cells cost more than their pixels.
WHEAT_FAR_FROM = 45.0


def far_wheat(top, crests, stalks, ears, light):
    """The wheat cell as seen from afar (20 triangles): the four sides, and its three rows of ears
    as plain ridges at the crests' mean height, each slope in its own colour as near by."""
    m = Mesh()
    h = 1.0
    inside = (0, top / 2, 0)
    edges = (-h, -h / 3, h / 3, h)
    for i in range(3):
        ridge = top + sum(crests[i]) / len(crests[i])
        z = (edges[i] + edges[i + 1]) / 2
        below = (0, top - 1, z)
        m.polygon([(-h, top, edges[i]), (h, top, edges[i]), (h, ridge, z), (-h, ridge, z)], ears, below)
        m.polygon([(-h, top, edges[i + 1]), (h, top, edges[i + 1]), (h, ridge, z), (-h, ridge, z)], light, below)
    for sx in (-h, h):
        m.polygon([(sx, 0, -h), (sx, 0, h), (sx, top, h), (sx, top, -h)], stalks, inside)
    for sz in (-h, h):
        m.polygon([(-h, 0, sz), (h, 0, sz), (h, top, sz), (-h, top, sz)], stalks, inside)
    return m


def green_wheat():
    return wheat("GreenWheat", (0.26, 0.5, 0.14), (0.4, 0.66, 0.22), (0.52, 0.76, 0.3))


def ripe_wheat():
    return wheat("RipeWheat", (0.74, 0.55, 0.18), (0.9, 0.72, 0.28), (1.0, 0.86, 0.42))


def stubble():
    """What a cut cell keeps: four rows of short pale stalks across its 2 m square, each row a
    saw of stubs, with the soil showing between the rows. The rows of neighbouring cells meet, so a
    cut field reads as stripes; no undersides (48 triangles)."""
    root = Node("Stubble")
    root.cast_shadows = False  # too low to shade anything but itself, and a field has thousands
    m = root.mesh
    h, tall, foot, teeth = 0.98, 0.13, 0.12, 6
    shades = ((0.9, 0.74, 0.38), (0.98, 0.86, 0.5))
    width = 2 * h / teeth
    for row in range(4):
        z = -0.735 + row * 0.49
        for k in range(teeth):
            x0 = -h + k * width
            tip = (x0 + width * (0.35 + 0.3 * ((k + row) % 2)), tall * (0.8 + 0.2 * ((k * 3 + row) % 3) / 2), z)
            color = shades[(k + row) % 2]
            for sz in (-foot, foot):
                m.polygon([(x0, 0, z + sz), (x0 + width, 0, z + sz), tip], color, (tip[0], 0.03, z))
    root.far_mesh = far_stubble(h, tall * 0.9, foot, shades)
    root.far_from = WHEAT_FAR_FROM
    return root


def far_stubble(h, tall, foot, shades):
    """The cut cell as seen from afar (16 triangles): each row a plain ridge of its stubs' mean
    height, in their two shades mixed."""
    m = Mesh()
    color = tuple((a + b) / 2 for a, b in zip(*shades))
    for row in range(4):
        z = -0.735 + row * 0.49
        for sz in (-foot, foot):
            m.polygon([(-h, 0, z + sz), (h, 0, z + sz), (h, tall, z), (-h, tall, z)], color, (0, 0.03, z))
    return m


def cut_grass():
    """A windrow: the heap of cut straw a harvester leaves, low, long (along z) and rounded at the
    ends, on loose straw, with wisps sticking out of it (71 triangles)."""
    root = Node("CutGrass")
    m = root.mesh
    bed, heap, light, dark = (0.76, 0.65, 0.36), (0.86, 0.72, 0.36), (0.96, 0.86, 0.52), (0.68, 0.54, 0.26)
    # Loose straw round the heap, wider along it: no square edge on the ground.
    skirt = [(math.sin(math.radians(a)) * rx, 0.02, math.cos(math.radians(a)) * rz)
             for a, rx, rz in ((0, 0.8, 1.2), (40, 0.85, 1.05), (80, 0.9, 0.9), (120, 0.85, 1.0), (160, 0.8, 1.15),
                               (200, 0.8, 1.15), (240, 0.85, 1.0), (280, 0.9, 0.9), (320, 0.85, 1.05))]
    m.polygon(skirt, bed, (0, -1, 0))
    width, height = 0.6, 0.5
    section = [(math.cos(a) * width, math.sin(a) * height) for a in
               (math.radians(d) for d in (180, 150, 115, 90, 65, 30, 0))]
    shades = [dark, heap, light, light, heap, dark]
    # Full in the middle, narrowing and lower towards the ends, then a rounded tip.
    rings = [[(x * k, y * k, z) for x, y in section] for z, k in ((-0.85, 0.62), (-0.5, 1.0), (0.5, 1.0),
                                                                (0.85, 0.62))]
    inside = (0, 0.15, 0)
    for a, b in zip(rings, rings[1:]):
        for k in range(6):
            m.polygon([a[k], a[k + 1], b[k + 1], b[k]], shades[k], inside)
    for ring, tip in ((rings[0], (0, 0.12, -1.0)), (rings[-1], (0, 0.12, 1.0))):
        for k in range(6):
            m.polygon([ring[k], ring[k + 1], tip], shades[k], inside)
    # Wisps: thin blades of straw sticking out of the heap (both faces, so they show from all sides).
    for x, z, lean, color in ((-0.25, -0.45, -0.2, light), (0.25, 0.1, 0.18, light), (-0.05, 0.55, 0.1, dark),
                              (0.1, -0.05, -0.22, light), (-0.3, 0.3, -0.16, heap), (0.3, -0.6, 0.2, dark),
                              (0.05, 0.75, -0.1, light), (-0.1, -0.8, 0.12, heap)):
        base = height * math.sqrt(max(0.0, 1 - (x / width) ** 2)) * (0.62 if abs(z) > 0.5 else 1.0) - 0.04
        blade = [(x - 0.025, base, z), (x + 0.025, base, z), (x + lean, base + 0.18, z + 0.06)]
        for side in (-1, 1):
            m.polygon(blade, color, (x, base + 0.06, z + side * 0.1))
    return root


def _marker_post_and_board(name):
    """A field's marker by its corner: a wooden post with a red pennant at the top and a green
    board readable from the road (the board faces -z); returns the root and the board's mesh."""
    root = Node(name)
    post = root.child("Post").mesh
    post.cylinder((0, 1.4, 0), 0.07, 2.8, WOOD, axis="y", segments=6)
    post.cylinder((0, 2.86, 0), 0.07, 0.12, (0.42, 0.28, 0.16), axis="y", segments=6, radius2=0.0)
    red, red_back = (0.82, 0.14, 0.1), (0.7, 0.1, 0.08)
    pennant = [(0.07, 2.75, 0), (0.07, 2.25, 0), (0.95, 2.52, 0)]
    post.polygon(pennant, red, (0.3, 2.5, 0.1))
    post.polygon(pennant, red_back, (0.3, 2.5, -0.1))
    board = root.child("Board", (0, 1.45, -0.1)).mesh
    board.box((0, 0, 0), (1.1, 0.7, 0.06), (0.18, 0.42, 0.18), front=(0.16, 0.38, 0.16))
    board.box((0, 0, -0.04), (1.0, 0.6, 0.02), (0.2, 0.46, 0.2))
    return root, board


def field_marker():
    """The marker of a field standing in wheat: a gold wheat ear on its board."""
    root, board = _marker_post_and_board("FieldMarker")
    gold = (0.95, 0.78, 0.28)
    board.box((0, -0.07, -0.06), (0.05, 0.36, 0.02), (0.75, 0.6, 0.2))  # the stalk
    for i in range(3):
        y = 0.02 + i * 0.08
        for s in (-1, 1):
            board.box((s * 0.055, y, -0.065), (0.07, 0.05, 0.02), gold)  # grains either side
    board.box((0, 0.27, -0.065), (0.04, 0.07, 0.02), gold)
    return root


def field_marker_harvested():
    """The same marker once the field is cut: a round bale on its board, the baler's turn."""
    root, board = _marker_post_and_board("FieldMarkerHarvested")
    board.cylinder((0, 0, -0.07), 0.2, 0.03, HAY, axis="z", segments=12, cap=(0.8, 0.66, 0.3))
    board.cylinder((0, 0, -0.09), 0.1, 0.01, (0.7, 0.56, 0.24), axis="z", segments=12)
    return root


MODELS = {
    "green_wheat": green_wheat, "ripe_wheat": ripe_wheat, "stubble": stubble, "cut_grass": cut_grass,
    "field_marker": field_marker, "field_marker_harvested": field_marker_harvested,
    "fence": fence, "tree": tree, "pine": pine, "tree_far": tree_far, "pine_far": pine_far, "rock": rock,
    "road_sign": road_sign,
    "hay_bale": hay_bale, "feed_sack": feed_sack, "cow": cow,
}
