"""The scene generator refuses, with the path at fault, what the game's loader would refuse."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "scenes"))

from farmscene.builder import SceneBuilder, SceneError  # noqa: E402

TEMPLATES = {"Bale": None}


def base(scene):
    scene.add({"name": "Manager", "components": [{"type": "Manager", "target": "/Yard/Gate"}]},
              {"name": "Yard", "children": [{"name": "Gate"}]},
              {"name": "Pool", "components": [{"type": "MonoPull"}],
               "children": [{"name": "Popup", "children": [{"name": "Copy"}]}]})


class SceneBuilderTest(unittest.TestCase):
    def test_a_sound_scene_is_built_with_its_declared_links(self):
        scene = SceneBuilder("test", TEMPLATES)
        base(scene)
        scene.attach("/Yard", {"name": "Shed", "components": [{"type": "Door", "frame": "../Gate"}]})
        scene.link("/Manager", "Manager", hay={"template": "Bale"}, shed="/Yard/Shed")
        scene.add({"name": "Early"}, before="Manager")
        built = scene.build()
        self.assertEqual([o["name"] for o in built["objects"]], ["Early", "Manager", "Yard", "Pool"])
        self.assertEqual(built["objects"][1]["components"][0]["shed"], "/Yard/Shed")

    def test_faults_are_refused_naming_what_is_wrong(self):
        cases = [
            ("a path to nothing", lambda s: s.link("/Manager", "Manager", other="/Yard/Barn"), "'/Yard/Barn'"),
            ("a relative path to nothing", lambda s: s.attach("/Yard", {"name": "Shed", "components": [
                {"type": "Door", "frame": {"ref": "./Frame", "component": "Transform"}}]}), "'./Frame'"),
            ("two siblings of one name", lambda s: s.attach("/Yard", {"name": "Gate"}), "/Yard/Gate"),
            ("a missing template", lambda s: s.link("/Manager", "Manager", hay={"template": "Straw"}), "'Straw'"),
            ("a pool key with nothing to copy",
             lambda s: s.attach("/Pool", {"name": "Empty"}), "pool key 'Empty'"),
            ("a field with two writers", lambda s: s.link("/Manager", "Manager", target="/Yard"), "written twice"),
            ("a link to a missing object", lambda s: s.fit("/Barn", {"type": "Door"}), "'/Barn'"),
            ("a link to a missing component", lambda s: s.link("/Yard", "Door", x=1), "no Door"),
        ]
        for what, fault, named in cases:
            with self.subTest(what):
                scene = SceneBuilder("test", TEMPLATES)
                base(scene)
                fault(scene)
                with self.assertRaises(SceneError) as raised:
                    scene.build()
                self.assertIn(named, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
