"""Traffic and people: the road lanes and footpaths as graphs of "Node" waypoints, the ground strips
the spawner's rays find them by, the pooled cars and walkers, the spawner itself and the lights at
the village crossing.

Lanes run one each way, 1.75 m right of the road's middle. A road is cut into arms at its
junctions; a lane ends a little before a junction and goes on to the lanes leaving it by the other
arms, and at a dead end it turns back into the other lane. The farm yard's and the dairy's own
roads carry no traffic. Footpaths are paths walked both ways, with action nodes at doors where a
walker stops a while.

The ground strips lie deep under the terrain, where nothing else reaches: only the spawner's rays,
which see their layers alone.
"""
import json
import math
import os

from .ground import ROADS, height

LANE_OFFSET = 1.75
NODE_SPACING = 8.0
JUNCTION_GAP = 7.0      # a lane stops this far short of a junction's middle
END_GAP = 10.0          # and this far short of a dead end
STRIP_DEPTH = -60.0
TRAFFIC_DISTANCE = 170  # metres beyond which the camera does not draw the traffic layer

# The crossing where the village begins, by the "Village" sign.
VILLAGE_CROSSING = (-10.0, 4.0)
MAIN_JUNCTION = (20.0, 10.0)

CAR_KEYS = {"Hatchback": ["hatchback_red", "hatchback_blue", "hatchback_white"],
            "Pickup": ["pickup_green", "pickup_grey", "pickup_orange"],
            "Van": ["van_white", "van_yellow"]}
PEOPLE_KEYS = {"Farmer": "person_farmer", "Villager": "person_villager"}
PREBUILT_CARS = 6     # of each colour: the pool never grows in play
PREBUILT_PEOPLE = 10

# Footpaths: (name, points (x, z, height above ground), indices of action nodes).
FOOTPATHS = [
    ("Square", [(-60, 22, 0), (-63, 26, 0), (-66.5, 28, 0), (-63, 31, 0), (-58, 33, 0), (-50, 33, 0),
                (-44, 30, 0), (-50, 24, 0)], [2, 6]),
    ("ShopFront", [(-60, 3, 0), (-66, 5, 0), (-66.5, 8, 0), (-66, 11, 0), (-60, 11, 0)], [2]),
    ("Platform", [(-0.5, -141.5, 0.8), (5, -141, 0.8), (10, -140.6, 0.8), (15, -141, 0.8),
                  (20.5, -141.5, 0.8), (15, -143, 0.8), (5, -143, 0.8)], [2]),
    ("FarmYard", [(-7, 53, 0), (-3, 53.2, 0), (0, 54.2, 0), (4, 53.2, 0), (8, 53, 0)], [2]),
]


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def _len(v):
    return math.hypot(v[0], v[1])


def _unit(v):
    n = _len(v)
    return (v[0] / n, v[1] / n)


def _near(a, b, tol=0.5):
    return _len(_sub(a, b)) < tol


def _split_at(road, point):
    """The road's points with `point` inserted on the segment it lies on (or already a vertex)."""
    for i in range(len(road) - 1):
        a, b = road[i], road[i + 1]
        ab, ap = _sub(b, a), _sub(point, a)
        t = (ap[0] * ab[0] + ap[1] * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)
        if 0 <= t <= 1:
            foot = (a[0] + ab[0] * t, a[1] + ab[1] * t)
            if _len(_sub(foot, point)) < 1.0:
                if _near(point, a) or _near(point, b):
                    return road, [j for j, p in enumerate(road) if _near(p, point)][0]
                return road[:i + 1] + [point] + road[i + 1:], i + 1
    return road, None


def arms():
    """The traffic's roads cut at their junctions: lists of points from one end to the other."""
    station, west, east, field = ROADS[0], ROADS[1], ROADS[2], ROADS[3]
    station, at = _split_at([tuple(p) for p in station], MAIN_JUNCTION)
    west, cross = _split_at([tuple(p) for p in west], VILLAGE_CROSSING)
    return [station[:at + 1], west[:cross + 1], west[cross:], [tuple(p) for p in east], [tuple(p) for p in field]]


def _trim(points, start_gap, end_gap):
    """The polyline shortened by the gaps at its ends, then cut into pieces of at most NODE_SPACING."""
    total = sum(_len(_sub(points[i + 1], points[i])) for i in range(len(points) - 1))
    length = total - start_gap - end_gap
    count = max(1, int(math.ceil(length / NODE_SPACING)))
    return [_along(points, start_gap + length * k / count) for k in range(count + 1)]


def _along(points, s):
    for i in range(len(points) - 1):
        seg = _len(_sub(points[i + 1], points[i]))
        if s <= seg or i == len(points) - 2:
            d = _unit(_sub(points[i + 1], points[i]))
            return (points[i][0] + d[0] * s, points[i][1] + d[1] * s), d
        s -= seg
    raise ValueError("empty road")


def _junction_ends(arm_list):
    """For each arm, whether each end meets another arm (else a dead end)."""
    ends = []
    for i, arm in enumerate(arm_list):
        def meets(p):
            return any(_near(p, q[0], 1.0) or _near(p, q[-1], 1.0) for j, q in enumerate(arm_list) if j != i)
        ends.append((meets(arm[0]), meets(arm[-1])))
    return ends


def lanes():
    """Lanes as (name, [(x, z)], start point, end point): two per arm, one each way."""
    out = []
    arm_list = arms()
    for i, (arm, (start_joins, end_joins)) in enumerate(zip(arm_list, _junction_ends(arm_list))):
        pieces = _trim(arm, JUNCTION_GAP if start_joins else END_GAP, JUNCTION_GAP if end_joins else END_GAP)
        for way, ordered in (("F", pieces), ("B", list(reversed(pieces)))):
            pts = []
            for p, d in ordered:
                if way == "B":
                    d = (-d[0], -d[1])
                right = (d[1], -d[0])
                pts.append((round(p[0] + right[0] * LANE_OFFSET, 2), round(p[1] + right[1] * LANE_OFFSET, 2)))
            first, last = (arm[0], arm[-1]) if way == "F" else (arm[-1], arm[0])
            out.append(("Arm%d%s" % (i, way), pts, first, last))
    return out


def lane_links(lane_list):
    """Where each lane's last node goes: the first nodes of the lanes leaving its end point by
    another arm, or its own other lane at a dead end."""
    links = {}
    for name, pts, first, last in lane_list:
        arm = name[:-1]
        onward = [other for other, _, o_first, _ in lane_list if other[:-1] != arm and _near(o_first, last, 1.0)]
        if not onward:
            onward = [arm + ("B" if name.endswith("F") else "F")]
        links[name] = onward
    return links


def node_path(lane, k):
    return "/Traffic/Lanes/%s/N%d" % (lane, k)


def stop_lines():
    """The last node of each lane that arrives at the village crossing, by approach: the main
    road's two and the field road's."""
    main, side = [], []
    for name, pts, first, last in lanes():
        if _near(last, VILLAGE_CROSSING, 1.0):
            (side if name.startswith("Arm4") else main).append(node_path(name, len(pts) - 1))
    return main, side


def lane_objects():
    lane_list = lanes()
    links = lane_links(lane_list)
    main, side = stop_lines()
    stops = set(main + side)
    objects = []
    for name, pts, first, last in lane_list:
        nodes = []
        for k, (x, z) in enumerate(pts):
            nxt = [node_path(name, k + 1)] if k + 1 < len(pts) else [node_path(o, 0) for o in links[name]]
            waypoint = {"type": "Waypoint", "possibleNodes": nxt, "graph": "road"}
            if node_path(name, k) in stops:
                waypoint.update(trafficNode=True)
            nodes.append({"name": "N%d" % k, "tag": "Node", "position": [x, round(height(x, z), 3), z],
                          "components": [waypoint]})
        objects.append({"name": name, "children": nodes})
    return {"name": "Lanes", "components": [{"type": "TrafficManager"}], "children": objects}


def footpath_objects():
    paths = []
    for name, points, actions in FOOTPATHS:
        base = "/Traffic/Footpaths/%s/" % name
        nodes = []
        for k, (x, z, up) in enumerate(points):
            # A path walked both ways: a closed one goes round, an open one turns back at its ends.
            neighbours = [(k - 1) % len(points), (k + 1) % len(points)]
            waypoint = {"type": "Waypoint", "possibleNodes": [base + "P%d" % j for j in neighbours],
                        "graph": "footpath", "actionNode": k in actions}
            nodes.append({"name": "P%d" % k, "tag": "Node", "position": [x, round(height(x, z) + up, 3), z],
                          "components": [waypoint]})
        paths.append({"name": name, "children": nodes})
    return {"name": "Footpaths", "components": [{"type": "TrafficManager"}], "children": paths}


def _strip(name, a, b, width, layer):
    (ax, az), (bx, bz) = a, b
    length = _len(_sub(b, a))
    angle = round(math.degrees(math.atan2(bx - ax, bz - az)), 2)
    return {"name": name, "layer": layer, "position": [round((ax + bx) / 2, 2), STRIP_DEPTH, round((az + bz) / 2, 2)],
            "rotation": [0, angle, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [width, 1, round(length, 2)]}]}


def ground_strips():
    """Under each arm's lanes a strip on the "RoadGround" layer; under each footpath one on
    "FootpathGround"."""
    road = []
    for name, pts, first, last in lanes():
        if name.endswith("F"):
            road += [_strip("%sS%d" % (name[:-1], k), pts[k], pts[k + 1], 2 * LANE_OFFSET + 2.5, "RoadGround")
                     for k in range(len(pts) - 1)]
    paths = []
    for name, points, _ in FOOTPATHS:
        xs, zs = [p[0] for p in points], [p[1] for p in points]
        paths.append(_strip(name, (min(xs), (min(zs) + max(zs)) / 2), (max(xs), (min(zs) + max(zs)) / 2),
                            max(zs) - min(zs) + 4, "FootpathGround"))
    return {"name": "Ground", "children": [
        {"name": "RoadStrips", "layer": "RoadGround", "children": road},
        {"name": "PathStrips", "layer": "FootpathGround", "children": paths}]}


# ---- the pooled agents ----

# What the agents' rays look for and their bodies meet: the player's vehicles and trailers (the
# trailers stand on the default layer, 0) and, for the rays, the other agents.
MEETS_LAYERS = ("Player", "Vehicles", "Instruments")


def _walk_animator():
    def swing(a, b):
        return [{"target": "Model/%s/Leg%s" % ("{person}", s), "animateRotation": True,
                 "rotationFrom": [a if s == "L" else -a, 0, 0], "rotationTo": [b if s == "L" else -b, 0, 0]}
                for s in ("L", "R")] + [
                {"target": "Model/%s/Arm%s" % ("{person}", s), "animateRotation": True,
                 "rotationFrom": [-a * 0.8 if s == "L" else a * 0.8, 0, 0],
                 "rotationTo": [-b * 0.8 if s == "L" else b * 0.8, 0, 0]} for s in ("L", "R")]
    return {
        "parameters": [{"name": "walk", "type": "Bool"}],
        "states": [{"name": "Idle", "length": 2.4, "loop": True, "motions": swing(0, 0)},
                   {"name": "StepA", "length": 0.45, "motions": swing(-25, 25)},
                   {"name": "StepB", "length": 0.45, "motions": swing(25, -25)}],
        "transitions": [{"from": "Idle", "to": "StepA", "conditions": [{"parameter": "walk", "mode": "If"}]},
                        {"from": "StepA", "to": "StepB", "hasExitTime": True, "exitTime": 1},
                        {"from": "StepB", "to": "StepA", "hasExitTime": True, "exitTime": 1,
                         "conditions": [{"parameter": "walk", "mode": "If"}]},
                        {"from": "StepB", "to": "Idle", "hasExitTime": True, "exitTime": 1,
                         "conditions": [{"parameter": "walk", "mode": "IfNot"}]}],
        "defaultState": "Idle"}


def walk_animator(model_root):
    """The steps of a walker whose model's root node is `model_root`, on while the Bool "walk" is."""
    return _fill(_walk_animator(), model_root)


def _fill(value, person):
    if isinstance(value, dict):
        return {k: _fill(v, person) for k, v in value.items()}
    if isinstance(value, list):
        return [_fill(v, person) for v in value]
    if isinstance(value, str):
        return value.replace("{person}", person)
    return value


def car_agent(name, model_file, length, width, height_):
    return {"name": name, "layer": "Traffic", "active": False, "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        # Ahead of the bonnet: the player's vehicle or trailer in here holds the car.
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, length / 2 + 2], "size": [width + 0.6, 2, 4]},
        {"type": "CarAI", "citySpeed": 8, "highWaySpeed": 11, "damping": 3, "graph": "road", "stuckSeconds": 25,
         "obstacleLayers": "MASK"}],
        "children": [
            {"name": "Body", "tag": "TrafficCar", "layer": "Traffic", "components": [
                {"type": "BoxCollider", "center": [0, height_ / 2 + 0.15, 0], "size": [width, height_, length]}]},
            {"name": "Model", "model": "models/%s.glb" % model_file, "layer": "Traffic"}]}


def person_agent(name, model_file, model_root):
    return {"name": name, "layer": "Traffic", "active": False, "components": [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        # A vehicle coming close makes the walker wait.
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 1.5], "size": [3, 2, 5]},
        {"type": "CarAI", "citySpeed": 1.3, "highWaySpeed": 1.3, "damping": 4, "graph": "footpath",
         "doesActions": True, "stuckSeconds": 20, "lookAhead": 3, "obstacleLayers": "MASK", "walkParameter": "walk"},
        {"type": "Animator", "controller": walk_animator(model_root)}],
        "children": [
            {"name": "Body", "tag": "Pedestrian", "layer": "Traffic", "components": [
                {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.4]}]},
            {"name": "Model", "model": "models/%s.glb" % model_file, "layer": "Traffic"}]}


CAR_SIZES = {"Hatchback": (3.8, 1.7, 1.3), "Pickup": (5.0, 1.9, 1.5), "Van": (4.8, 1.95, 2.0)}


def pool_keys(mask):
    """The pool's keys for the traffic: one per car colour and per walker, each its template and
    its pre-built copies."""
    def group(key, build, count=PREBUILT_CARS):
        return {"name": key, "children": [build("%sTemplate" % key)] +
                [build("%s%d" % (key, i)) for i in range(count)]}
    keys = []
    for kind, files in CAR_KEYS.items():
        length, width, h = CAR_SIZES[kind]
        for f in files:
            keys.append(group(f, lambda n, f=f: car_agent(n, f, length, width, h)))
    for root, f in PEOPLE_KEYS.items():
        keys.append(group(f, lambda n, f=f, root=root: person_agent(n, f, root), PREBUILT_PEOPLE))
    return _fill_mask(keys, mask)


def _fill_mask(value, mask):
    if isinstance(value, dict):
        return {k: (mask if v == "MASK" else _fill_mask(v, mask)) for k, v in value.items()}
    if isinstance(value, list):
        return [_fill_mask(v, mask) for v in value]
    return value


def _lamp(name, y, colour):
    return {"name": name, "position": [0, y, 0.16], "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "sphere", "radius": 0.16}},
        {"type": "MeshRenderer", "materials": [{"shader": "Unlit", "color": colour}]}]}


def traffic_light(name, position, facing, stops, offset):
    """A post with three lamps facing the cars that stop at `stops`; one lamp lit at a time. The
    post has no collider: at the corner of the crossing a thin solid post would catch the trucks
    cutting it."""
    x, z = position
    return {"name": name, "position": [x, round(height(x, z), 3), z], "rotation": [0, facing, 0],
            "components": [{"type": "TrafficLight", "stopNodes": stops, "redLamp": "./Head/Red",
                            "amberLamp": "./Head/Amber", "greenLamp": "./Head/Green", "offset": offset,
                            "greenSeconds": 12, "amberSeconds": 3, "clearSeconds": 2}],
            "children": [
                {"name": "Post", "position": [0, 1.6, 0], "components": [
                    {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [0.15, 3.2, 0.15]}},
                    {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": [0.2, 0.2, 0.22]}]}]},
                {"name": "Head", "position": [0, 3.3, 0], "children": [
                    {"name": "Case", "components": [
                        {"type": "MeshFilter", "mesh": {"primitive": "box", "size": [0.45, 1.2, 0.3]}},
                        {"type": "MeshRenderer", "materials": [{"shader": "Standard", "color": [0.1, 0.1, 0.1]}]}]},
                    _lamp("Red", 0.38, [1.0, 0.12, 0.08]), _lamp("Amber", 0, [1.0, 0.7, 0.1]),
                    _lamp("Green", -0.38, [0.2, 1.0, 0.35])]}]}


def crossing_lights():
    """One light per approach to the village crossing, on the right before its stop line, facing
    the oncoming cars. The main road's two go together; the field road's runs half a cycle on."""
    main, side = stop_lines()
    half = 12 + 3 + 2
    lights = []
    for name, pts, first, last in lanes():
        if not _near(last, VILLAGE_CROSSING, 1.0):
            continue
        stop = pts[-1]
        d = _unit(_sub(pts[-1], pts[-2]))
        right = (d[1], -d[0])
        at = (round(stop[0] + right[0] * 3.2, 2), round(stop[1] + right[1] * 3.2, 2))
        facing = round(math.degrees(math.atan2(-d[0], -d[1])), 2)
        group = side if name.startswith("Arm4") else main
        stops = [s for s in group if s.startswith("/Traffic/Lanes/%s/" % name)]
        lights.append(traffic_light("Light%s" % name, at, facing, stops, 0 if group is main else half))
    return {"name": "VillageCrossing", "children": lights}


def bot_controller(mask):
    # A knock of the player's rig against a car wears the vehicle 3 % (no lower than 10 %, short of
    # broken) and thuds.
    knock = [{"type": "AudioSource", "clip": "scenes/sounds/knock.wav", "playOnAwake": False, "volume": 0.9},
             {"type": "TrafficKnock", "wear": 0.03, "leastLeft": 0.1, "sound": {"ref": ".", "component": "AudioSource"}}]
    return {"name": "BotController", "components": [
        {"type": "BotController", "max_spawn_radius": 200, "min_spawn_radius": 30,
         "destroy_radius_sqr": 240 * 240, "max_objects": 24, "respawn_cd": 1,
         "layer_mask": "GROUNDMASK", "hiddenBeyond": TRAFFIC_DISTANCE, "fillAtStart": 12, "inMissions": True,
         "setOfBot": [
             {"objectWithAllowedLayer": "/Traffic/Ground/RoadStrips", "keys": [f for fs in CAR_KEYS.values() for f in fs],
              "density": 16},
             {"objectWithAllowedLayer": "/Traffic/Ground/PathStrips", "keys": list(PEOPLE_KEYS.values()), "density": 10}]}]
        + knock}


def layer_number(name):
    with open(os.path.join(os.path.dirname(__file__), "..", "..", "..", "scenes", "layers.json")) as f:
        return int(next(k for k, v in json.load(f).items() if v == name))


def traffic():
    """The /Traffic objects and the pool's keys for the agents."""
    meets = 1 | sum(1 << layer_number(n) for n in MEETS_LAYERS)
    mask = meets | (1 << layer_number("Traffic"))
    ground_mask = (1 << layer_number("RoadGround")) | (1 << layer_number("FootpathGround"))
    spawner = bot_controller(mask)
    spawner["components"][0].update(layer_mask=ground_mask, agentLayer=layer_number("Traffic"), agentMeets=meets)
    root = {"name": "Traffic", "children": [lane_objects(), footpath_objects(), ground_strips(), crossing_lights(),
                                            spawner]}
    return root, pool_keys(mask)


def add_traffic(scene):
    """The /Traffic objects, and the agents' keys hung under the pool."""
    root, keys = traffic()
    scene.add(root)
    scene.attach("/Pool", *keys)
