#!/usr/bin/env python3
"""Tests of check_level.py: the real levels, faults written into them, and levels the project
builds and converts.

    check_level_test.py [unittest arguments, e.g. RealLevels Faults or Builds]

VM_LEVELS_DIR names the folder of real levels (a test skips when a level is missing); VM_CLI and
VM_MAKE_SAMPLE_PROJECT name the programs the Builds tests run.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_level  # noqa: E402

CHECKER = os.path.join(HERE, "check_level.py")
LEVELS = os.environ.get("VM_LEVELS_DIR", os.path.join(HERE, "..", "..", "..", "shared", "levels"))
LEVEL_EXTENSIONS = (".phd", ".tub", ".tr2")


def level_path(name):
    return os.path.join(LEVELS, name)


def read_level(test, name):
    path = level_path(name)
    if not os.path.isfile(path):
        test.skipTest("real level %s not found in %s" % (name, LEVELS))
    with open(path, "rb") as fh:
        return fh.read()


def run_checker(*args):
    done = subprocess.run([sys.executable, CHECKER] + list(args), capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout.splitlines(), done.stderr


def check(data, name):
    """Faults and warnings of level bytes read under the given file name."""
    lv, faults = check_level.read_any(bytes(data), name, None)
    if lv is None:
        return faults, []
    result = check_level.Checker(lv).run()
    return faults + result.finish(), result.warnings


def parse(data, name):
    lv, faults = check_level.read_any(bytes(data), name, None)
    assert lv is not None and not faults, faults
    return lv


def put(data, offset, fmt, value):
    struct.pack_into("<" + fmt, data, offset, value)


class RealLevels(unittest.TestCase):
    """Every real level through the command line: the well-formed pass, the damaged one is
    refused with one line."""

    def test_every_real_level(self):
        if not os.path.isdir(LEVELS):
            self.skipTest("real levels folder %s not found" % LEVELS)
        names = sorted(n for n in os.listdir(LEVELS) if n.lower().endswith(LEVEL_EXTENSIONS))
        for name in ("CUT1.PHD", "TR1_TEST1.PHD", "TR2_TEST1.TR2", "TR3_TEST1.TR2", "DEMO2.TUB", "DAMAGED1.PHD"):
            if name not in names:
                self.skipTest("real level %s not found in %s" % (name, LEVELS))
        for name in names:
            with self.subTest(level=name):
                rc, out, err = run_checker(level_path(name))
                self.assertEqual(err, "")
                if name.upper().startswith("DAMAGED"):
                    self.assertEqual(rc, 1, out)
                    self.assertEqual(len(out), 1, out)
                    self.assertIn("cannot read the file as Tomb Raider 1", out[0])
                else:
                    self.assertEqual((rc, out), (0, ["ok"]))

    def test_several_files_name_each_line(self):
        read_level(self, "TR2_TEST1.TR2")
        read_level(self, "DAMAGED1.PHD")
        rc, out, _ = run_checker(level_path("TR2_TEST1.TR2"), level_path("DAMAGED1.PHD"))
        self.assertEqual(rc, 1)
        self.assertEqual(out[0], level_path("TR2_TEST1.TR2") + ": ok")
        self.assertTrue(out[1].startswith(level_path("DAMAGED1.PHD") + ": cannot read"), out)

    def test_usage_and_missing_file(self):
        self.assertEqual(run_checker()[0], 2)
        self.assertEqual(run_checker("--kind", "tr4", "x.phd")[0], 2)
        rc, out, _ = run_checker(os.path.join(tempfile.gettempdir(), "no-such-level-file.phd"))
        self.assertEqual(rc, 1)
        self.assertTrue(out[0].startswith("cannot open"), out)


class Faults(unittest.TestCase):
    """Faults written into real levels, each found by the check that looks for it."""

    def setUp(self):
        self.tr1 = bytearray(read_level(self, "TR1_TEST1.PHD"))
        self.lv1 = parse(self.tr1, "TR1_TEST1.PHD")

    def assertFault(self, data, name, expected):
        faults, _ = check(data, name)
        self.assertTrue(any(expected in f for f in faults), "%r not in %r" % (expected, faults))

    def assertClean(self, data, name):
        faults, _ = check(data, name)
        self.assertEqual(faults, [])

    def mark(self, lv, what):
        return lv.marks[what]

    # --- the file as a whole
    def test_size_and_layout(self):
        self.assertFault(self.tr1[:-1], "a.phd", "cannot read the file as Tomb Raider 1")
        self.assertFault(self.tr1 + b"\0\0", "a.phd", "2 bytes left after the last table")
        bad = bytearray(self.tr1)
        put(bad, 0, "I", 0x99)
        self.assertFault(bad, "a.phd", "version word 0x00000099")
        self.assertFault(self.tr1, "a.tub", "has the Tomb Raider 1 layout but its name says Unfinished Business")
        self.assertFault(self.tr1, "a.tr2", "the name ends in .tr2")
        ub = read_level(self, "DEMO2.TUB")
        self.assertFault(ub, "a.phd", "has the Unfinished Business layout but its name says Tomb Raider 1")
        self.assertClean(ub, "demo2.tub")
        tr2 = read_level(self, "TR2_TEST1.TR2")
        self.assertFault(tr2, "a.phd", "the name ends in .phd but the version word 0x0000002D")

    # --- rooms
    def test_room_links(self):
        lv = self.lv1
        room = next(r for r in lv.rooms if r.portals)
        portal = self.mark(lv, "room %d portals" % room.index)
        sectors = self.mark(lv, "room 0 sectors")
        cases = [
            (portal, "H", 200, "portal 0 leads to room 200, the level has 10 rooms"),
            (portal, "H", room.index, "portal 0 leads to the room itself"),
            (sectors + 4, "B", 10, "room below is 10, the level has 10 rooms"),
            (sectors + 6, "B", 12, "room above is 12"),
            (sectors + 2, "H", 40, "box 40, the level has 40 boxes"),
            (sectors + 0, "H", len(lv.floor_data), "floor data index 222, the floor data has 222 words"),
        ]
        for offset, fmt, value, expected in cases:
            with self.subTest(expected=expected):
                bad = bytearray(self.tr1)
                put(bad, offset, fmt, value)
                self.assertFault(bad, "a.phd", expected)
        for value in (255,):
            ok = bytearray(self.tr1)
            put(ok, sectors + 4, "B", value)
            self.assertClean(ok, "a.phd")
        ok = bytearray(self.tr1)
        put(ok, sectors + 2, "H", 0xFFFF)
        self.assertClean(ok, "a.phd")

    def test_alternate_rooms(self):
        lv = self.lv1
        at = [self.mark(lv, "room %d alternate room" % i) for i in range(3)]
        cases = [
            ([(0, 1)], None),
            ([(0, 0)], "room 0: is its own alternate room"),
            ([(0, 10)], "room 0: alternate room 10, the level has 10 rooms"),
            ([(0, -2)], "room 0: alternate room -2"),
            ([(0, 1), (1, 2)], "room 0: its alternate room 1 has an alternate room of its own (2)"),
            ([(0, 2), (1, 2)], "room 1: its alternate room 2 is also the alternate of room 0"),
            ([(0, 1), (1, 0)], "rooms 0 and 1 name each other as alternate rooms"),
        ]
        for settings, expected in cases:
            with self.subTest(settings=settings):
                data = bytearray(self.tr1)
                for room, alt in settings:
                    put(data, at[room], "h", alt)
                if expected:
                    self.assertFault(data, "a.phd", expected)
                else:
                    self.assertClean(data, "a.phd")

    def test_room_geometry_and_statics(self):
        lv = self.lv1
        quads = self.mark(lv, "room 0 quads")
        room = next(r for r in lv.rooms if r.statics)
        statics = self.mark(lv, "room %d static meshes" % room.index)
        cases = [
            (quads, lv.rooms[0].vertex_count, "quad 0 uses vertex %d, the room has" % lv.rooms[0].vertex_count),
            (quads + 8, len(lv.object_textures), "quad 0 uses object texture 728, the level has 728"),
            (statics + 16, 49, "static mesh 0 has type 49, which is not in the level's static meshes"),
        ]
        for offset, value, expected in cases:
            with self.subTest(expected=expected):
                bad = bytearray(self.tr1)
                put(bad, offset, "H", value)
                self.assertFault(bad, "a.phd", expected)
        # The geometry's size word must cover its tables exactly.
        bad = bytearray(self.tr1)
        size_at = self.mark(lv, "room 0 geometry size")
        put(bad, size_at, "I", lv.rooms[0].data_words - 1)
        self.assertFault(bad, "a.phd", "cannot read the file")

    # --- floor data
    def with_list(self, data, lv, words, room=0, sector=0):
        """The level with words added at the end of its floor data and the sector pointing at them."""
        end = self.mark(lv, "floor data") + 2 * len(lv.floor_data)
        out = bytearray(data[:end]) + struct.pack("<%dH" % len(words), *words) + data[end:]
        put(out, self.mark(lv, "floor data size"), "I", len(lv.floor_data) + len(words))
        put(out, self.mark(lv, "room %d sectors" % room) + 8 * sector, "H", len(lv.floor_data))
        return out

    def test_floor_data_lists(self):
        lv = self.lv1
        items, cameras = len(lv.entities), len(lv.cameras)
        self.assertEqual((items, cameras), (14, 1))
        cases = [
            ([0x8004, 0x3E00, 0x0400, 0x8000], None),                       # camera 0, its second word ends
            ([0x8004, 0x3E00, 0x8000 | 13], None),                          # the last item
            ([0x0002, 0x0000, 0x8004, 0x3E00, 0x8000], None),               # a slope, then a trigger
            ([0x0004, 0x3E00, 0x0000], "runs past the end of the floor data"),
            ([0x0002], "has no data word within the floor data"),
            ([0x8004, 0x3E00, 0x8000 | 14], "item action names item 14, the level has 14 items"),
            ([0x8004, 0x3E00, 0x8000 | (6 << 10) | 600], "look at item action names item 600"),
            ([0x8004, 0x3E00, 0x0400 | 1, 0x8000], "camera action names camera 1, the level has 1 cameras"),
            ([0x8004, 0x3E00, 0x8000 | (2 << 10) | 5], "underwater current action names camera 5"),
            ([0x8004, 0x3E00, 0x0400], "the camera action has no second word"),
            ([0x8004, 0x3E00, 0x8000 | (3 << 10) | 10], "flip map action names flip map 10, the games have 10"),
            ([0x8004, 0x3E00, 0x8000 | (5 << 10) | 31], "flip off action names flip map 31"),
            ([0x8004, 0x3E00, 0x8000 | (9 << 10) | 17], "flip effect 17, Tomb Raider 1 has 17"),
            ([0x8004, 0x3E00, 0x8000 | (11 << 10)], "action 11, which Tomb Raider 1 does not know"),
            ([0x8004 | (9 << 8), 0x3E00, 0x8000], "type 9, which Tomb Raider 1 does not know"),
            ([0x8004 | (2 << 8), 0x3E00, 0x8000], "the switch trigger at 222 ends at its item word"),
            ([0x8004 | (3 << 8), 0x3E00, 0x0000 | 300, 0x8000], "the key trigger at 222 names item 300"),
            ([0x8000], "has function 0, which Tomb Raider 1 does not know"),
            ([0x8006], "has function 6, which Tomb Raider 1 does not know"),
            ([0x8001, 10], "the portal at 222 leads to room 10, the level has 10 rooms"),
            ([0x0001, 0x0001, 0x8002, 0x0000], None),                       # a slope may follow the portal
            ([0x0002, 0x0000, 0x0003, 0x0000, 0x8001, 0x0001], None),       # floor, ceiling, portal
            ([0x0003, 0x0000, 0x0002, 0x0000, 0x8001, 0x0001], "the portal entry at 226 is where OpenLara"),
            ([0x0002, 0x0000, 0x0004, 0x3E00, 0x8000, 0x8001, 0x0001], "the portal entry at 227 is where"),
            ([0x0004, 0x3E00, 0x8000, 0x8005], "the trigger entry at 222 is never read"),
            ([0x0005, 0x8002, 0x0000], "the floor slope entry at 223 is where the games' trigger test reads a trigger"),
        ]
        for words, expected in cases:
            with self.subTest(words=[hex(w) for w in words]):
                data = self.with_list(self.tr1, lv, words)
                if expected:
                    self.assertFault(data, "a.phd", expected)
                else:
                    self.assertClean(data, "a.phd")

    def test_two_triggers_warn(self):
        data = self.with_list(self.tr1, self.lv1, [0x0004, 0x3E00, 0x8000, 0x8004, 0x3E00, 0x8000])
        faults, warnings = check(data, "a.phd")
        self.assertEqual(faults, [])
        self.assertEqual(warnings, ["warning: floor data at 222 holds 2 triggers; the games run only the first"])

    def test_vertex_light_beyond_the_darkest_is_a_fault(self):
        tr2 = bytearray(read_level(self, "TR2_TEST1.TR2"))
        lv = parse(tr2, "a.tr2")
        first = self.mark(lv, "room 1 vertices")
        for offset, expected in ((6, "room 1: 1 vertices have a light word beyond 0x1FFF"),
                                 (10, "room 1: 1 vertices have a light word beyond 0x1FFF")):
            with self.subTest(offset=offset):
                data = bytearray(tr2)
                put(data, first + offset, "H", 0xFFFF)
                faults, warnings = check(data, "a.tr2")
                self.assertTrue(any(expected in f for f in faults), faults)
        data = bytearray(tr2)
        put(data, first + 10, "H", 0x1FFF)
        self.assertEqual(check(data, "a.tr2"), ([], []))
        tr1 = bytearray(self.tr1)
        put(tr1, self.mark(self.lv1, "room 0 vertices") + 6, "H", 0x2000)
        self.assertIn("room 0: 1 vertices have", check(tr1, "a.phd")[0][0])

    def test_floor_data_of_later_games(self):
        tr2 = read_level(self, "TR2_TEST1.TR2")
        tr3 = read_level(self, "TR3_TEST1.TR2")
        lv2, lv3 = parse(tr2, "a.tr2"), parse(tr3, "a.tr2")
        cases = [
            (tr2, lv2, [0x0006 | 0x0F00, 0x8005], "the climb entry at 135 is never read"),
            (tr2, lv2, [0x0005, 0x8006 | 0x0F00], None),
            (tr2, lv2, [0x8007, 0x0000], "function 7, which Tomb Raider 2 does not know"),
            (tr2, lv2, [0x8004 | (9 << 8), 0x3E00, 0x8000 | (11 << 10)], None),   # antitrigger, clear bodies
            (tr2, lv2, [0x8004, 0x3E00, 0x8000 | (9 << 10) | 32], "flip effect 32, Tomb Raider 2 has 32"),
            (tr3, lv3, [0x8007, 0x1234], None),
            (tr3, lv3, [0x0013, 0x0014, 0x8015], None),                            # monkey, minecart left, right
            (tr3, lv3, [0x0015, 0x8013], "the monkey swing entry at 122 is where the games' trigger test reads"),
            (tr3, lv3, [0x8016], "function 22, which Tomb Raider 3 does not know"),
            (tr3, lv3, [0x8004, 0x3E00, 0x8000 | (9 << 10) | 59], None),
            (tr3, lv3, [0x8004, 0x3E00, 0x8000 | (12 << 10)], "action 12, which Tomb Raider 3 does not know"),
        ]
        for data, lv, words, expected in cases:
            with self.subTest(kind=lv.kind, words=[hex(w) for w in words]):
                out = self.with_list(data, lv, words)
                if expected:
                    self.assertFault(out, "a.tr2", expected)
                else:
                    self.assertClean(out, "a.tr2")

    def test_tr3_sector_box_field(self):
        tr3 = read_level(self, "TR3_TEST1.TR2")
        lv = parse(tr3, "a.tr2")
        at = self.mark(lv, "room 0 sectors") + 2
        material = lv.rooms[0].sectors[0][1] & 0x000F
        for box, expected in ((0x7FF, None), (len(lv.boxes), "box 13, the level has 13 boxes"), (12, None)):
            with self.subTest(box=box):
                data = bytearray(tr3)
                put(data, at, "H", (box << 4) | material)
                if expected:
                    self.assertFault(data, "a.tr2", expected)
                else:
                    self.assertClean(data, "a.tr2")

    # --- boxes, items, meshes, models
    def test_other_tables(self):
        lv = self.lv1
        m = lv.marks
        absent = next(t for t in range(191) if t not in {md[0] for md in lv.models}
                      and t not in {sq[0] for sq in lv.sprite_sequences})
        model = next(i for i, md in enumerate(lv.models) if md[1] > 1)
        model_at = m["models"] + 18 * model
        mesh_at = m["mesh data"] + lv.mesh_pointers[0]
        last_overlap = m["overlaps"] + 2 * (len(lv.overlaps) - 1)
        cases = [
            (m["boxes"] + 18, "H", len(lv.overlaps), "box 0: overlap index 236, the level has 236 overlaps"),
            (last_overlap, "H", lv.overlaps[-1] & 0x7FFF, "runs past the 236 overlaps without its end bit"),
            (m["overlaps"], "H", 0x8000 | 40, "its overlap list names box 40, the level has 40 boxes"),
            (m["items"] + 2, "h", 10, "item 0 (type 0): room 10, the level has 10 rooms"),
            (m["items"] + 4, "i", -1 << 20, "outside room"),
            (m["items"], "h", absent, "item 0 (type %d): neither a model nor a sprite sequence of the level" % absent),
            (m["items"], "h", 191, "type beyond the game's 191 object types"),
            (m["mesh pointers"], "I", 2 * len(lv.mesh_data), "mesh pointer 0 is %d, the mesh data has" % (2 * len(lv.mesh_data))),
            (m["mesh pointers"], "I", 1, "mesh pointer 0 is 1"),
            (mesh_at + 10, "h", 0, "0 vertices but"),
            (model_at, "I", 191, "(type 191): type beyond the game's 191 object types"),
            (model_at + 6, "H", len(lv.mesh_pointers), "meshes 194.."),
            (model_at + 8, "I", len(lv.mesh_tree), "mesh tree"),
            (model_at + 16, "H", len(lv.anims), "animation 263, the level has 263"),
            (m["animations"] + 20, "H", len(lv.anims), "animation 0: next animation 263, the level has 263"),
            (m["animations"] + 26, "H", len(lv.state_changes), "animation 0: state changes"),
            (m["animations"], "I", 2 * len(lv.frames), "animation 0: frame offset"),
            (m["state changes"] + 4, "H", len(lv.dispatches), "state change 0: dispatches"),
            (m["animation dispatches"] + 4, "h", len(lv.anims), "animation dispatch 0: animation 263"),
            (m["static meshes"], "I", 50, "static mesh 0: type 50 beyond the games' 50"),
            (m["static meshes"] + 4, "H", len(lv.mesh_pointers), "static mesh 0 (type 6): mesh 194"),
            (m["object textures"] + 2, "H", lv.page_count, "object texture 0: page %d" % lv.page_count),
            (m["sprite textures"], "H", lv.page_count, "sprite texture 0: page %d" % lv.page_count),
            (m["sprite sequences"] + 6, "h", len(lv.sprite_textures), "sprite sequence 0 (type 84): sprites 164..164"),
            (m["sprite sequences"], "i", 241, "sprite sequence 0: type 241 beyond"),
            (m["animated textures"] + 4, "H", len(lv.object_textures), "animated texture range 0 uses object texture 728"),
            (m["animated textures"], "H", 100, "animated texture range 3 starts past"),
            (m["room 0 sprites"], "h", lv.rooms[0].vertex_count, "room 0: sprite 0 uses vertex"),
            (m["room 0 sprites"] + 2, "h", len(lv.sprite_textures), "room 0: sprite 0 uses sprite texture 164"),
            (m["sound map"], "h", len(lv.sample_infos), "sound 0: sound details 90, the level has 90"),
        ]
        for offset, fmt, value, expected in cases:
            with self.subTest(expected=expected):
                bad = bytearray(self.tr1)
                put(bad, offset, fmt, value)
                self.assertFault(bad, "a.phd", expected)

    def test_camera_room_and_sounds(self):
        lv = self.lv1
        data = self.with_list(self.tr1, lv, [0x8004, 0x3E00, 0x0400, 0x8000])
        put(data, self.mark(parse(data, "a.phd"), "cameras") + 12, "h", 10)
        self.assertFault(data, "a.phd", "camera 0 is in room 10, the level has 10 rooms")
        silent = bytearray(self.tr1[:self.mark(lv, "sample indices count")]) + struct.pack("<I", 0)
        self.assertFault(silent, "a.phd", "no sample indices")

    def test_damaged_level_is_refused_cleanly(self):
        data = read_level(self, "DAMAGED1.PHD")
        faults, warnings = check(data, "DAMAGED1.PHD")
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("records of 18 bytes need", faults[0])
        self.assertEqual(warnings, [])


# Items, cameras, a kill sector and triggers with most actions, on the varied project's rooms.
VARIED_SCRIPT = """Put_Item(2,3,3,0,%(type)d,0,0)
Put_Item(4,4,4,0,%(type)d,0,0)
Add_Camera(1,3,4,0)
Add_Camera(2,4,4,0)
Kill_Lara(4,3,3)
Start_Trigger(1,3,3)
Do_with_Activate(62,0,0)
Item(2)
Switch_camera(1,5,1,1)
Look_at_item(2)
Effects(1)
Alternate_On(1)
Play_sound_Track(5)
End()
End_Trigger()
Start_Trigger(2,3,4)
If_Lara_on_ground_Do_with_Activate(62,0,0)
Underwater_Flow(1)
Alternate_Off(1)
Found_Secret(1)
End()
End_Trigger()
Start_Trigger(3,4,4)
TrapDoor(62,0,0)
Item(3)
End()
End_Trigger()
"""


class Builds(unittest.TestCase):
    """Levels the project writes: the sample project built on each kind's base level, the varied
    project with items, cameras and triggers, and every real level converted to a name of its own
    kind and to the other Tomb Raider 1 layout."""

    def setUp(self):
        self.cli = os.environ.get("VM_CLI")
        self.sample = os.environ.get("VM_MAKE_SAMPLE_PROJECT")
        if not self.cli or not self.sample:
            self.skipTest("VM_CLI and VM_MAKE_SAMPLE_PROJECT name the programs to run")
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def run_cli(self, *args):
        done = subprocess.run([self.cli] + list(args), capture_output=True, text=True, timeout=120, cwd=self.tmp.name)
        return done.returncode, done.stdout + done.stderr

    def assertChecks(self, path):
        """The level passes; warnings (what only the original games refuse) may come first."""
        rc, out, err = run_checker(path)
        self.assertEqual((rc, out[-1:], err), (0, ["ok"], ""), out)
        self.assertTrue(all(line.startswith("warning: ") for line in out[:-1]), out)

    def test_sample_project_on_each_kind(self):
        for base, out in (("TR1_TEST1.PHD", "sample.phd"), ("DEMO2.TUB", "sample.tub"),
                          ("TR2_TEST1.TR2", "sample2.tr2"), ("TR3_TEST1.TR2", "sample3.tr2")):
            with self.subTest(base=base):
                read_level(self, base)
                project = os.path.join(self.tmp.name, out + ".vlt")
                done = subprocess.run([self.sample, project, level_path(base), out], capture_output=True,
                                      text=True, timeout=60, cwd=self.tmp.name)
                self.assertEqual(done.returncode, 0, done.stderr)
                rc, text = self.run_cli("build", project)
                self.assertEqual(rc, 0, text)
                self.assertIn("wrote " + out, text)
                self.assertChecks(os.path.join(self.tmp.name, out))

    def test_varied_project_with_objects_on_each_kind(self):
        for base, out in (("TR1_TEST1.PHD", "varied.phd"), ("DEMO2.TUB", "varied.tub"),
                          ("TR2_TEST1.TR2", "varied2.tr2"), ("TR3_TEST1.TR2", "varied3.tr2")):
            with self.subTest(base=base):
                data = read_level(self, base)
                item_type = sorted(m[0] for m in parse(data, base).models)[1]
                script = os.path.join(self.tmp.name, out + ".scp")
                with open(script, "w") as fh:
                    fh.write(VARIED_SCRIPT % {"type": item_type})
                project = os.path.join(self.tmp.name, out + ".vlt")
                done = subprocess.run([self.sample, project, level_path(base), out, "--varied"],
                                      capture_output=True, text=True, timeout=60, cwd=self.tmp.name)
                self.assertEqual(done.returncode, 0, done.stderr)
                rc, text = self.run_cli("build", project, "--script", script)
                self.assertEqual(rc, 0, text)
                self.assertIn("triggers: 3 on 3 sectors", text)
                self.assertChecks(os.path.join(self.tmp.name, out))

    def test_items_file_entries_out_of_the_games_order(self):
        """An items file whose sector list has its climb before its kill and its trigger first: the
        built list has them where the games read them (kill, climb, trigger), so the checker
        finds every entry read."""
        cases = (("TR2_TEST1.TR2", "order2.tr2", [0x0004, 0x3E00, 0x9C00, 0x0106, 0x8005]),
                 ("TR3_TEST1.TR2", "order3.tr2", [0x0106, 0x0005, 0x8004, 0x3E00, 0x9C00]),
                 ("TR3_TEST1.TR2", "order3m.tr2", [0x0004, 0x3E00, 0x9C00, 0x0013, 0x0106, 0x8005]))
        for base, out, words in cases:
            with self.subTest(base=base, out=out):
                read_level(self, base)
                project = os.path.join(self.tmp.name, out + ".vlt")
                done = subprocess.run([self.sample, project, level_path(base), out], capture_output=True,
                                      text=True, timeout=60, cwd=self.tmp.name)
                self.assertEqual(done.returncode, 0, done.stderr)
                # The items of a build without the file, kept; one link onto room 1 (3, 3).
                rc, text = self.run_cli("build", project)
                self.assertEqual(rc, 0, text)
                with open(os.path.join(self.tmp.name, out), "rb") as fh:
                    entities = parse(fh.read(), out).entities
                items = bytearray(struct.pack("<B7sI", 7, b"VORLUND", len(entities)))
                for e in entities:
                    items += struct.pack("<hhiiihhhH", *e)
                items += struct.pack("<H%dH" % len(words), len(words), *words)
                items += struct.pack("<IH", 0, 0)              # no cameras, no room blocks
                items += struct.pack("<HHH", 1, 2 * 6 + 3, 0)  # room 1 (3, 3) of its 6 rows, the list at 0
                items_path = os.path.join(self.tmp.name, out + ".itm")
                with open(items_path, "wb") as fh:
                    fh.write(items)
                rc, text = self.run_cli("build", project, "--items", items_path)
                self.assertEqual(rc, 0, text)
                self.assertIn("triggers: 1 on 1 sectors", text)
                self.assertChecks(os.path.join(self.tmp.name, out))

    def test_statics_sounds_and_alternates_on_each_kind(self):
        """Objects placed with the command line and a room's alternate, built on each kind's base."""
        for base, out in (("TR1_TEST1.PHD", "placed.phd"), ("DEMO2.TUB", "placed.tub"),
                          ("TR2_TEST1.TR2", "placed2.tr2"), ("TR3_TEST1.TR2", "placed3.tr2")):
            with self.subTest(base=base):
                lv = parse(read_level(self, base), base)
                project = os.path.join(self.tmp.name, out + ".vlt")
                flipped = os.path.join(self.tmp.name, out + ".flip.vlt")
                done = subprocess.run([self.sample, project, level_path(base), out], capture_output=True,
                                      text=True, timeout=60, cwd=self.tmp.name)
                self.assertEqual(done.returncode, 0, done.stderr)
                rc, text = self.run_cli("alternate", project, "1", flipped)
                self.assertEqual(rc, 0, text)
                sound = next(i for i, d in enumerate(lv.sound_map) if 0 <= d < len(lv.sample_infos))
                self.assertEqual(self.run_cli("place", flipped, "item:0", "1:2:2")[0], 0)
                rc, text = self.run_cli("place", flipped, "sound:%d" % sound, "2:2:2")
                self.assertEqual(rc, 0, text)
                meshes = sorted(st[0] for st in lv.statics)
                if meshes:
                    for room in ("1", "3"):
                        rc, text = self.run_cli("place", flipped, "static:%d" % meshes[0], room + ":3:3", "--angle", "90")
                        self.assertEqual(rc, 0, text)
                absent = next(m for m in range(1000) if m not in meshes)
                self.assertEqual(self.run_cli("place", flipped, "static:%d" % absent, "1:3:3")[0], 1)
                rc, text = self.run_cli("build", flipped)
                self.assertEqual(rc, 0, text)
                self.assertIn("check: every cross-reference is valid", text)
                built = parse(open(os.path.join(self.tmp.name, out), "rb").read(), out)
                self.assertEqual([r.alternate for r in built.rooms], [2, -1, -1])
                self.assertEqual([len(r.statics) for r in built.rooms], [1, 0, 1] if meshes else [0, 0, 0])
                self.assertEqual([s[3] for s in built.sound_sources], [sound])
                self.assertChecks(os.path.join(self.tmp.name, out))

    def test_converted_real_levels(self):
        for base, outs in (("CUT1.PHD", ("cut1.phd", "cut1.tub")), ("TR1_TEST1.PHD", ("t1.phd", "t1.tub")),
                           ("DEMO2.TUB", ("demo2.tub", "demo2.phd")), ("TR2_TEST1.TR2", ("t2.tr2",)),
                           ("TR3_TEST1.TR2", ("t3.tr2",))):
            read_level(self, base)
            for out in outs:
                with self.subTest(base=base, out=out):
                    rc, text = self.run_cli("convert", level_path(base), out)
                    self.assertEqual(rc, 0, text)
                    self.assertChecks(os.path.join(self.tmp.name, out))


if __name__ == "__main__":
    unittest.main()
