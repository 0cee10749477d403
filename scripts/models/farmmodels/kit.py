"""Flat-shaded geometry in the engine's space (x right, y up, z forward), and a node tree.

Every face gets its own vertices, its face normal and one colour, so the models read as clean
low-poly shapes without textures. Faces are turned outwards automatically: each primitive is
convex, and a face whose normal points back towards the primitive's centre is reversed.
"""
import math


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalize(a):
    n = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if n < 1e-12 else (a[0] / n, a[1] / n, a[2] / n)


def rot_y(p, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    # Turning clockwise seen from above, as the engine's rotations about y do.
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


def rot_x(p, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)


def rot_z(p, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2])


class Mesh:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.colors = []

    def empty(self):
        return not self.positions

    def polygon(self, points, color, inside):
        """A convex face; `inside` is a point it must face away from."""
        centroid = scale(sum_points(points), 1.0 / len(points))
        n = normalize(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        if dot(n, sub(centroid, inside)) < 0:
            points = list(reversed(points))
            n = scale(n, -1)
        for i in range(1, len(points) - 1):
            for p in (points[0], points[i], points[i + 1]):
                self.positions.append(p)
                self.normals.append(n)
                self.colors.append(color)

    def solid(self, faces, color, center, colors=None):
        for i, f in enumerate(faces):
            self.polygon(f, colors[i] if colors and colors[i] else color, center)

    # ---- primitives (xf maps local points to the mesh's space) ----

    def box(self, center, size, color, top=None, front=None, xf=None):
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        xf = xf or (lambda p: p)
        c = center

        def P(x, y, z):
            return xf((c[0] + x, c[1] + y, c[2] + z))
        corners = [[P(sx * hx, sy * hy, sz * hz) for sx, sy, sz in face] for face in BOX_FACES]
        colors = [None, None, top, None, front, None]  # -x, +x, +y, -y, +z, -z
        self.solid(corners, color, xf(c), colors)
        return self

    def cylinder(self, center, radius, length, color, axis="x", segments=12, cap=None, xf=None,
                 radius2=None):
        """Along `axis`; radius2 makes it a frustum (the far end's radius)."""
        xf = xf or (lambda p: p)
        r2 = radius if radius2 is None else radius2
        ring_a, ring_b = [], []
        for i in range(segments):
            a = 2 * math.pi * (i + 0.5) / segments
            u, v = math.cos(a), math.sin(a)
            ring_a.append(axis_point(axis, -length / 2, u * radius, v * radius))
            ring_b.append(axis_point(axis, length / 2, u * r2, v * r2))
        pa = [xf(add(center, p)) for p in ring_a]
        pb = [xf(add(center, p)) for p in ring_b]
        mid = xf(center)
        for i in range(segments):
            j = (i + 1) % segments
            if r2 > 1e-6:
                self.polygon([pa[i], pa[j], pb[j], pb[i]], color, mid)
            else:
                self.polygon([pa[i], pa[j], pb[i]], color, mid)
        self.polygon(pa, cap or color, mid)
        if r2 > 1e-6:
            self.polygon(pb, cap or color, mid)
        return self

    def prism(self, center, size, color, axis="x", ridge=None, xf=None, end=None):
        """A gable: triangle cross-section of width size[0 or 2] and height size[1], running along axis."""
        xf = xf or (lambda p: p)
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        c = center
        if axis == "x":
            ends = [[(sx, -hy, -hz), (sx, -hy, hz), (sx, hy, 0)] for sx in (-hx, hx)]
        else:
            ends = [[(-hx, -hy, sz), (hx, -hy, sz), (0, hy, sz)] for sz in (-hz, hz)]
        e = [[xf(add(c, p)) for p in t] for t in ends]
        mid = xf(c)
        self.polygon(e[0], end or color, mid)
        self.polygon(e[1], end or color, mid)
        self.polygon([e[0][0], e[1][0], e[1][2], e[0][2]], color, mid)
        self.polygon([e[0][1], e[1][1], e[1][2], e[0][2]], ridge or color, mid)
        self.polygon([e[0][0], e[1][0], e[1][1], e[0][1]], color, mid)
        return self

    def sphere(self, center, radius, color, rings=4, segments=8, squash=(1, 1, 1)):
        pts = []
        for r in range(rings + 1):
            t = math.pi * r / rings
            row = []
            for s in range(segments):
                a = 2 * math.pi * (s + 0.5 * (r % 2)) / segments
                row.append(add(center, (math.sin(t) * math.cos(a) * radius * squash[0],
                                        math.cos(t) * radius * squash[1],
                                        math.sin(t) * math.sin(a) * radius * squash[2])))
            pts.append(row)
        for r in range(rings):
            for s in range(segments):
                t = (s + 1) % segments
                quad = [pts[r][s], pts[r][t], pts[r + 1][t], pts[r + 1][s]]
                if r == 0:
                    quad = [pts[0][0], pts[1][t], pts[1][s]]
                elif r == rings - 1:
                    quad = [pts[r][s], pts[r][t], pts[r + 1][0]]
                self.polygon(quad, color, center)
        return self


BOX_FACES = [
    [(-1, -1, -1), (-1, -1, 1), (-1, 1, 1), (-1, 1, -1)],
    [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)],
    [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)],
    [(-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1)],
    [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)],
    [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)],
]


def axis_point(axis, along, u, v):
    if axis == "x":
        return (along, u, v)
    if axis == "y":
        return (u, along, v)
    return (u, v, along)


def sum_points(points):
    x = y = z = 0.0
    for p in points:
        x += p[0]
        y += p[1]
        z += p[2]
    return (x, y, z)


class Node:
    """A named part: its place under its parent, its own mesh, its children. A part with
    cast_shadows False stays out of the sun's shadow picture (it still shows shadows on it). A
    part with a far mesh (and the metres from which it shows) draws that plainer one farther off:
    for parts a field holds by the thousand, whose triangles cost more than their pixels."""

    def __init__(self, name, position=(0, 0, 0), rotation_y=0.0, mesh=None, children=None):
        self.name = name
        self.position = position
        self.rotation_y = rotation_y
        self.mesh = mesh if mesh is not None else Mesh()
        self.children = children or []
        self.cast_shadows = True
        self.far_mesh = None
        self.far_from = 0.0

    def child(self, name, position=(0, 0, 0), rotation_y=0.0):
        n = Node(name, position, rotation_y)
        self.children.append(n)
        return n
