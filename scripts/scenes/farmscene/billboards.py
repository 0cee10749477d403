"""Far trees: the scattered trees that stand well off the roads and the yard are crossed cards
(models tree_far and pine_far) that turn to the camera (BillboardSprite), or to the walker's eyes
while the player is on foot. Seen mostly from afar, they cost a third of a tree's triangles."""

from .ground import flat_distance, road_distance
from .shapes import SOLIDS, model

# Metres off the nearest road and outside the yard from which a tree is a card.
FAR_TREE_DISTANCE = 60
WALKER_EYES = {"ref": "/PlayerPerson/Head", "component": "Transform"}


def is_far(x, z):
    return road_distance(x, z) > FAR_TREE_DISTANCE and flat_distance(x, z) > FAR_TREE_DISTANCE


def far_tree(kind, position, name, layer):
    """The card turns on a child, so the trunk's collider on the tree itself stays still."""
    card = model(kind + "_far", name="Card", layer=layer, components=[
        {"type": "BillboardSprite", "firstPersonCharCamera": WALKER_EYES}])
    return {"name": name, "position": list(position), "layer": layer,
            "components": [dict(c) for c in SOLIDS[kind]], "children": [card]}
