"""A feature's widgets put in a HUD slot land at the slot's next free place, under its object."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "scenes"))

from farmscene.builder import SceneBuilder, find  # noqa: E402
from farmscene.hud import SLOTS, hud, put_in_slot, slot_rect  # noqa: E402
from farmscene.ui import button, rect  # noqa: E402


class HudSlotsTest(unittest.TestCase):
    def setUp(self):
        self.scene = SceneBuilder("test", {})
        self.scene.add({"name": "GameManager"}, *hud())  # the HUD's buttons call it

    def test_widgets_take_the_free_places_in_module_order_and_keep_their_own_rect_elsewhere(self):
        own = rect((0, 0), (0, 0), (5, 5), (10, 10))
        put_in_slot(self.scene, "RightColumn", button("MapButton", "Map", own))
        put_in_slot(self.scene, "RightColumn", button("WalkButton", "Walk", own))
        put_in_slot(self.scene, "Dashboard", button("ClockButton", "Clock", own))
        roots = self.scene.build()["objects"]
        column = find(roots, SLOTS["RightColumn"]["path"])
        first_free = SLOTS["RightColumn"]["taken"]
        for place, name in enumerate(["MapButton", "WalkButton"], start=first_free):
            widget = next(c for c in column["children"] if c["name"] == name)
            self.assertEqual(widget["components"][0], slot_rect("RightColumn", place))
        clock = find(roots, "/DashboardCanvas/ClockButton")
        self.assertEqual(clock["components"][0], own)
        for name, slot in SLOTS.items():
            self.assertIn({"type": "HudSlot", "slot": name}, find(roots, slot["path"])["components"])

    def test_an_unknown_slot_is_refused_by_name(self):
        with self.assertRaises(SystemExit) as refused:
            put_in_slot(self.scene, "Roof", button("X", "X", rect((0, 0), (0, 0))))
        self.assertIn("'Roof'", str(refused.exception))


if __name__ == "__main__":
    unittest.main()
