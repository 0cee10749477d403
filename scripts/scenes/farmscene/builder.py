"""Assembles a scene from feature modules.

A module adds its own objects and declares what it needs of other modules' objects (a child
hung under one, a component fitted to one, a field set or extended on one). The declarations are
applied in the order they were made once every module has run, and the finished scene is checked
for what the loader would otherwise only find at start-up: a reference to a path that names no
object, two siblings of one name (a path would name either), a template that does not exist, a
pool key without an object to copy.
"""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")


class SceneError(Exception):
    pass


def component_type(component):
    """The component's type name: lights and a few others name it under "component"."""
    return component.get("component", component.get("type"))


def find(roots, path):
    """The object at an absolute path "/Root/Child/...", or None. The one search the generator has."""
    if not path.startswith("/"):
        raise SceneError("%r is not an absolute path" % path)
    current, children = None, roots
    for part in path[1:].split("/"):
        if not part:
            continue
        current = next((o for o in children if o.get("name") == part), None)
        if current is None:
            return None
        children = current.get("children", [])
    return current


class SceneBuilder:
    def __init__(self, name, templates):
        self.name = name
        self.objects = []
        self._templates = templates
        self._declared = []

    # ---- a module's own objects ----
    def add(self, *objects, before=None):
        """Adds top-level objects at the end, or in front of the object named `before`."""
        at = len(self.objects)
        if before is not None:
            at = next((i for i, o in enumerate(self.objects) if o.get("name") == before), None)
            if at is None:
                raise SceneError("cannot add before %r: no such object" % before)
        self.objects[at:at] = list(objects)

    # ---- what a module needs of another module's objects ----
    def attach(self, path, *children, at=None):
        """Hangs children under the object at `path` (at the end, or from index `at`)."""
        self._declared.append(lambda: self._attach(path, children, at))

    def replace_child(self, path, child):
        """Puts `child` in place of the child of the same name under `path`."""
        self._declared.append(lambda: self._replace_child(path, child))

    def fit(self, path, *components):
        """Adds components to the object at `path`."""
        self._declared.append(lambda: self._object(path).setdefault("components", []).extend(components))

    def link(self, path, component, **fields):
        """Sets fields of the `component` on the object at `path`; each field has one writer."""
        self._declared.append(lambda: self._link(path, component, fields))

    def extend(self, path, component, field, *items):
        """Appends to a list field of the `component` on the object at `path`."""
        self._declared.append(lambda: self._component(path, component)[field].extend(items))

    def build(self):
        for apply in self._declared:
            apply()
        self._declared.clear()
        check(self.objects, self._templates)
        return {"name": self.name, "objects": self.objects}

    def _object(self, path):
        found = find(self.objects, path)
        if found is None:
            raise SceneError("%s: a module needs %r, which no module adds" % (self.name, path))
        return found

    def _component(self, path, type_name):
        found = next((c for c in self._object(path).get("components", []) if component_type(c) == type_name), None)
        if found is None:
            raise SceneError("%s: %r has no %s" % (self.name, path, type_name))
        return found

    def _attach(self, path, children, at):
        siblings = self._object(path).setdefault("children", [])
        where = len(siblings) if at is None else at
        siblings[where:where] = list(children)

    def _replace_child(self, path, child):
        siblings = self._object(path).setdefault("children", [])
        at = next((i for i, c in enumerate(siblings) if c.get("name") == child["name"]), None)
        if at is None:
            raise SceneError("%s: %r has no child %r to replace" % (self.name, path, child["name"]))
        siblings[at] = child

    def _link(self, path, type_name, fields):
        component = self._component(path, type_name)
        for field, value in fields.items():
            # Set already, by the module that made the object or by another link.
            if field in component:
                raise SceneError("%s: %s.%s on %r is written twice" % (self.name, type_name, field, path))
            component[field] = value


# ---- checks of a finished scene ----

def check(roots, templates):
    problems = []
    _check_names(roots, "", problems)
    _walk_objects(roots, "", lambda obj, path: _check_object(obj, path, roots, templates, problems))
    if problems:
        raise SceneError("the scene would not load:\n  " + "\n  ".join(problems))


def _check_names(objects, path, problems):
    seen = set()
    for o in objects:
        name = o.get("name")
        if name in seen:
            problems.append("%s/%s: two objects of this name side by side" % (path, name))
        seen.add(name)
        _check_names(o.get("children", []), "%s/%s" % (path, name), problems)


def _walk_objects(objects, path, visit):
    for o in objects:
        here = "%s/%s" % (path, o.get("name"))
        visit(o, here)
        _walk_objects(o.get("children", []), here, visit)


def _check_object(obj, path, roots, templates, problems):
    if "template" in obj and obj["template"] not in templates:
        problems.append("%s: no template %r" % (path, obj["template"]))
    for component in obj.get("components", []):
        where = "%s (%s)" % (path, component_type(component))
        for value in _values(component):
            _check_value(value, obj, path, where, roots, templates, problems)
        if component_type(component) == "MonoPull":
            for key in obj.get("children", []):
                if not key.get("children"):
                    problems.append("%s: pool key %r has no object to copy" % (path, key.get("name")))


def _values(value):
    if isinstance(value, dict):
        if "ref" in value or "template" in value:
            yield value
            return
        for v in value.values():
            yield from _values(v)
    elif isinstance(value, list):
        for v in value:
            yield from _values(v)
    elif isinstance(value, str):
        yield value


def _check_value(value, owner, owner_path, where, roots, templates, problems):
    if isinstance(value, dict):
        if "ref" in value:
            value = value["ref"]
        else:
            if value["template"] not in templates:
                problems.append("%s: no template %r" % (where, value["template"]))
            return
    if not _looks_like_path(value):
        return
    if not _resolves(value, owner, owner_path, roots):
        problems.append("%s: %r names no object" % (where, value))


def _looks_like_path(value):
    return value.startswith("/") or value.startswith("./") or value.startswith("../") or value == "."


def _resolves(path, owner, owner_path, roots):
    """Whether the loader would find an object at `path`, seen from `owner`. A path that goes on
    into a model is taken on trust below the model's object (its nodes come from the file)."""
    if path.startswith("/"):
        chain, parts = [], path[1:].split("/")
        children = roots
    else:
        chain = _chain(owner_path, roots)
        parts = path.split("/")
        children = chain[-1].get("children", []) if chain else []
    for i, part in enumerate(parts):
        if part in ("", "."):
            continue
        if part == "..":
            chain = chain[:-1]
            if not chain:
                return False
            children = chain[-1].get("children", [])
            continue
        below_model = chain and "model" in chain[-1]
        found = next((o for o in children if o.get("name") == part), None)
        if found is None:
            rest = [p for p in parts[i:] if p not in ("", ".")]
            return bool(below_model) and all(_model_has_node(chain[-1]["model"], p) for p in rest)
        chain = chain + [found]
        children = found.get("children", [])
    return True


def _chain(owner_path, roots):
    chain, children = [], roots
    for part in owner_path[1:].split("/"):
        found = next(o for o in children if o.get("name") == part)
        chain.append(found)
        children = found.get("children", [])
    return chain


_model_nodes = {}


def _model_has_node(model, name):
    """Whether the model file has a node of that name (any depth); a model that is not there
    yet is trusted, as the loader stands in for it."""
    if model not in _model_nodes:
        _model_nodes[model] = _read_model_nodes(model)
    nodes = _model_nodes[model]
    return nodes is None or name in nodes


def _read_model_nodes(model):
    import json
    import struct
    path = os.path.join(ROOT, model)
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + length])
    return {n.get("name") for n in gltf.get("nodes", [])}
