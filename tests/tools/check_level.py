#!/usr/bin/env python3
"""Independent reader and checker of Tomb Raider level files.

Reads a level of Tomb Raider 1, Unfinished Business, Tomb Raider 2 or Tomb Raider 3 table by
table, in the order of its kind, to exactly its last byte, and checks the cross-references the
games follow: rooms, sectors, floor data and triggers, boxes and overlaps, items, static meshes,
meshes, textures, animations and sounds.

    check_level.py [--kind tr1|ub|tr2|tr3] LEVEL...

Prints "ok" and exits 0 when every file is valid; otherwise prints one line per fault and exits
1 (2 for a usage error). Lines starting with "warning:" name what some engines refuse or show
differently while others take it; they do not change the exit status. With several files each
line starts with the file's name.

The kind comes from the version word (0x20: Tomb Raider 1, 0x2D: Tomb Raider 2, 0xFF080038,
0xFF180038 or 0xFF180034: Tomb Raider 3). A version 0x20 file named *.tub is read with the
Unfinished Business layout (the palette after the sprite sequences instead of after the light
map). A file whose name does not fit its layout or version word (.phd and .tub for version
0x20, .tr2 for the others) is a fault; --kind reads the file as the kind given, whatever its name.

Written from the public descriptions of the format and from the loaders of open engines
(OpenLara's src/format.h, TRX's src/tr1 and src/tr2, the tomb3 decompilation); it shares no code
with any other reader. Standard library only.
"""

import os
import struct
import sys

TR1, UB, TR2, TR3 = "tr1", "ub", "tr2", "tr3"
KIND_NAMES = {TR1: "Tomb Raider 1", UB: "Unfinished Business", TR2: "Tomb Raider 2", TR3: "Tomb Raider 3"}
TR3_VERSIONS = (0xFF080038, 0xFF180038, 0xFF180034)

# Fixed tables of the games that a level's numbers index (sizes from the engines' sources).
OBJECT_TYPES = {1: 191, 2: 265, 3: 376}      # models and sprite sequences by type
STATIC_TYPES = 50                            # static mesh types, every game
FLIP_MAPS = 10                               # flip map flags, every game
FLIP_EFFECTS = {1: 17, 2: 32, 3: 60}         # flip effect routines
SOUND_MAP = {1: 256, 2: 370, 3: 370}         # sound map entries
MAX_OBJECT_TEXTURES = {1: 8192, 2: 2048, 3: 4096}
MAX_SPRITE_TEXTURES = 512
MAX_ROOMS = 1024
MAX_ITEMS_ORIGINAL = 256                     # TR1X raised it to 10240

# Floor data functions (low five bits of an entry) and how many data words follow them.
FD_PORTAL, FD_FLOOR, FD_CEILING, FD_TRIGGER, FD_KILL, FD_CLIMB = 1, 2, 3, 4, 5, 6
FD_MONKEY, FD_MINE_LEFT, FD_MINE_RIGHT = 19, 20, 21
FD_FLOOR_TRIANGLES = (7, 8, 11, 12, 13, 14)
FD_CEILING_TRIANGLES = (9, 10, 15, 16, 17, 18)
FD_FUNCTIONS = {1: range(1, 6), 2: range(1, 7), 3: range(1, 22)}
FD_NAMES = {1: "portal", 2: "floor slope", 3: "ceiling slope", 4: "trigger", 5: "kill", 6: "climb",
            19: "monkey swing", 20: "minecart left", 21: "minecart right"}
for _f in FD_FLOOR_TRIANGLES:
    FD_NAMES[_f] = "floor triangles"
for _f in FD_CEILING_TRIANGLES:
    FD_NAMES[_f] = "ceiling triangles"
FD_FLOOR_SHAPES = (FD_FLOOR,) + FD_FLOOR_TRIANGLES
FD_CEILING_SHAPES = (FD_CEILING,) + FD_CEILING_TRIANGLES
# What the games' trigger test reads, in this order, before the trigger itself.
FD_TRIGGER_PART = (FD_KILL, FD_CLIMB, FD_MONKEY, FD_MINE_LEFT, FD_MINE_RIGHT)

TRIGGER_TYPES = {1: 9, 2: 10, 3: 10}         # trigger, pad, switch, key, pickup, heavy, antipad,
TRIGGER_SWITCH, TRIGGER_KEY, TRIGGER_PICKUP = 2, 3, 4   # combat, dummy (+ antitrigger)
TRIGGER_NAMES = ["trigger", "pad", "switch", "key", "pickup", "heavy", "antipad", "combat", "dummy",
                 "antitrigger"]

# Trigger actions (bits 10..13 of an action word) and what their 10-bit value names.
ACT_ITEM, ACT_CAMERA, ACT_CURRENT, ACT_FLIP, ACT_FLIP_ON, ACT_FLIP_OFF, ACT_TARGET = 0, 1, 2, 3, 4, 5, 6
ACT_END, ACT_MUSIC, ACT_EFFECT, ACT_SECRET, ACT_BODIES = 7, 8, 9, 10, 11
ACTIONS = {1: 11, 2: 12, 3: 12}
ACTION_NAMES = ["item", "camera", "underwater current", "flip map", "flip on", "flip off",
                "look at item", "end level", "music", "flip effect", "secret", "clear bodies"]


class Truncated(Exception):
    """The file ends (or a count runs) before a table does."""


class Reader:
    """Reads little-endian records from data[pos:end]; marks[what] keeps where each table began."""

    def __init__(self, data, pos=0, end=None, marks=None):
        self.data = data
        self.pos = pos
        self.end = len(data) if end is None else end
        self.marks = {} if marks is None else marks

    def left(self):
        return self.end - self.pos

    def need(self, size, what):
        if size > self.left():
            raise Truncated("%s: needs %d bytes at offset %d, %d are left"
                            % (what, size, self.pos, self.left()))

    def scalar(self, fmt, what):
        size = struct.calcsize("<" + fmt)
        self.need(size, what)
        value = struct.unpack_from("<" + fmt, self.data, self.pos)[0]
        self.marks[what] = self.pos
        self.pos += size
        return value

    def u16(self, what):
        return self.scalar("H", what)

    def i16(self, what):
        return self.scalar("h", what)

    def u32(self, what):
        return self.scalar("I", what)

    def records(self, fmt, count, what):
        if count < 0:
            raise Truncated("%s: negative count %d at offset %d" % (what, count, self.pos))
        size = struct.calcsize("<" + fmt)
        total = size * count
        if total > self.left():
            raise Truncated("%s: %d records of %d bytes need %d bytes at offset %d, %d are left"
                            % (what, count, size, total, self.pos, self.left()))
        self.marks[what] = self.pos
        chunk = self.data[self.pos:self.pos + total]
        self.pos += total
        return list(struct.iter_unpack("<" + fmt, chunk)) if count else []

    def words(self, count, what, signed=False):
        total = 2 * count
        if total > self.left():
            raise Truncated("%s: %d words need %d bytes at offset %d, %d are left"
                            % (what, count, total, self.pos, self.left()))
        self.marks[what] = self.pos
        values = struct.unpack_from("<%d%s" % (count, "h" if signed else "H"), self.data, self.pos)
        self.pos += total
        return values

    def skip(self, size, what):
        if size < 0:
            raise Truncated("%s: negative size %d at offset %d" % (what, size, self.pos))
        self.need(size, what)
        self.marks[what] = self.pos
        self.pos += size

    def counted(self, fmt, what, count_fmt="I"):
        count = self.scalar(count_fmt, what + " count")
        return self.records(fmt, count, what)


class Room:
    __slots__ = ("index", "x", "z", "y_bottom", "y_top", "vertex_count", "dark_vertices", "quads", "triangles",
                 "sprites", "data_words", "data_used", "portals", "z_sectors", "x_sectors",
                 "sectors", "lights", "statics", "alternate", "flags")


class Level:
    """The tables of one level, as read."""


def read_room(r, gen, index):
    room = Room()
    room.index = index
    what = "room %d" % index
    room.x, room.z, room.y_bottom, room.y_top = r.records("iiii", 1, what + " position")[0]
    room.data_words = r.u32(what + " geometry size")
    r.need(2 * room.data_words, what + " geometry")
    start = r.pos
    end = start + 2 * room.data_words
    # Geometry: vertices, quads, triangles, sprites, all within the geometry's words.
    geo = Reader(r.data, start, end, r.marks)
    try:
        room.vertex_count = geo.i16(what + " vertex count")
        vertices = geo.records("hhhHHH" if gen >= 2 else "hhhH", max(room.vertex_count, 0), what + " vertices")
        # Tomb Raider 1 and 2 light a vertex by 0 (bright) .. 0x1FFF (dark); 2 has a second word.
        if gen == 1:
            room.dark_vertices = sum(1 for v in vertices if v[3] > 0x1FFF)
        elif gen == 2:
            room.dark_vertices = sum(1 for v in vertices if v[3] > 0x1FFF or v[5] > 0x1FFF)
        else:
            room.dark_vertices = 0
        room.quads = geo.counted("HHHHH", what + " quads", "h")
        room.triangles = geo.counted("HHHH", what + " triangles", "h")
        room.sprites = geo.counted("hh", what + " sprites", "h")
        room.data_used = geo.pos - start
    except Truncated as e:
        raise Truncated("%s (its geometry holds %d words)" % (e, room.data_words))
    r.pos = end
    room.portals = r.counted("H" + "h" * 15, what + " portals", "H")
    room.z_sectors = r.u16(what + " sectors along z")
    room.x_sectors = r.u16(what + " sectors along x")
    room.sectors = r.records("HHBbBb", room.z_sectors * room.x_sectors, what + " sectors")
    r.i16(what + " ambient light")
    if gen >= 2:
        r.i16(what + " second ambient light")
    if gen == 2:
        r.i16(what + " light mode")
    light_size = 18 if gen == 1 else 24
    count = r.u16(what + " light count")
    room.lights = r.records("%ds" % light_size, count, what + " lights")
    static_size = 18 if gen == 1 else 20
    count = r.u16(what + " static mesh count")
    statics = r.records("%ds" % static_size, count, what + " static meshes")
    room.statics = [struct.unpack_from("<iiiH", s[0], 0) + (struct.unpack_from("<H", s[0], static_size - 2)[0],)
                    for s in statics]
    room.alternate = r.i16(what + " alternate room")
    room.flags = r.u16(what + " flags")
    if gen == 3:
        r.skip(3, what + " water scheme, reverb and filter")
    return room


def read_level(data, kind):
    """Reads every table of a level of the given kind; raises Truncated where it cannot."""
    gen = {TR1: 1, UB: 1, TR2: 2, TR3: 3}[kind]
    r = Reader(data)
    lv = Level()
    lv.kind, lv.gen = kind, gen
    lv.version = r.u32("version")
    if gen >= 2:
        r.skip(768, "8-bit palette")
        r.skip(1024, "16-bit palette")
    lv.page_count = r.u32("texture page count")
    r.skip(65536 * lv.page_count, "8-bit texture pages")
    if gen >= 2:
        r.skip(131072 * lv.page_count, "16-bit texture pages")
    r.u32("unused level number")
    room_count = r.u16("room count")
    lv.rooms = [read_room(r, gen, i) for i in range(room_count)]
    lv.floor_data = r.words(r.u32("floor data size"), "floor data")
    lv.mesh_data = r.words(r.u32("mesh data size"), "mesh data")
    lv.mesh_data_bytes = bytes(r.data[r.pos - 2 * len(lv.mesh_data):r.pos])
    lv.mesh_pointers = [p[0] for p in r.counted("I", "mesh pointers")]
    lv.anims = r.counted("IBBHiiHHHHHHHH", "animations")
    lv.state_changes = r.counted("HHH", "state changes")
    lv.dispatches = r.counted("hhhh", "animation dispatches")
    lv.anim_commands = r.words(r.u32("animation command count"), "animation commands", signed=True)
    lv.mesh_tree = r.words(2 * r.u32("mesh tree size"), "mesh tree")
    lv.frames = r.words(r.u32("frame data size"), "frame data")
    lv.models = r.counted("IHHIIH", "models")
    lv.statics = r.counted("IH12hH", "static meshes")
    if gen <= 2:
        lv.object_textures = r.counted("HH16s", "object textures")
    lv.sprite_textures = r.counted("HBBHHhhhh", "sprite textures")
    lv.sprite_sequences = r.counted("ihh", "sprite sequences")
    if kind == UB:
        r.skip(768, "palette (after the sprite sequences)")
    lv.cameras = r.counted("iiihH", "cameras")
    lv.sound_sources = r.counted("iiiHH", "sound sources")
    lv.boxes = r.counted("iiiihH" if gen == 1 else "BBBBhH", "boxes")
    lv.overlaps = r.words(r.u32("overlap count"), "overlaps")
    zone_arrays = 6 if gen == 1 else 10
    r.words(zone_arrays * len(lv.boxes), "zones (%d arrays of %d boxes)" % (zone_arrays, len(lv.boxes)))
    lv.anim_textures = r.words(r.u32("animated texture size"), "animated textures")
    if gen == 3:
        lv.object_textures = r.counted("HH16s", "object textures")
    lv.entities = r.counted("hhiiihhH" if gen == 1 else "hhiiihhhH", "items")
    r.skip(8192, "light map")
    if kind == TR1:
        r.skip(768, "palette")
    lv.cine_frames = r.counted("hhhhhhhh", "cinematic frames", "H")
    r.skip(r.u16("demo data size"), "demo data")
    lv.sound_map = r.words(SOUND_MAP[gen], "sound map", signed=True)
    lv.sample_infos = r.counted("HHHH" if gen <= 2 else "HBBBBH", "sound details")
    lv.sample_data_size = None
    if gen == 1:
        lv.sample_data_size = r.u32("sample data size")
        r.skip(lv.sample_data_size, "sample data")
    lv.sample_indices = [s[0] for s in r.counted("I", "sample indices")]
    lv.leftover = r.left()
    lv.size = len(data)
    lv.marks = r.marks
    return lv


class Faults:
    """Fault lines, at most PER_KIND of one kind; the rest are counted."""
    PER_KIND = 20

    def __init__(self):
        self.lines = []
        self.warnings = []
        self.counts = {}

    def add(self, kind, text):
        n = self.counts.get(kind, 0)
        self.counts[kind] = n + 1
        if n < self.PER_KIND:
            self.lines.append(text)

    def warn(self, text):
        self.warnings.append("warning: " + text)

    def finish(self):
        for kind, n in self.counts.items():
            if n > self.PER_KIND:
                self.lines.append("... and %d more faults like the above (%s)" % (n - self.PER_KIND, kind))
        return self.lines


class Checker:
    def __init__(self, lv):
        self.lv = lv
        self.f = Faults()
        self.gen = lv.gen
        self.room_count = len(lv.rooms)
        self.model_types = {m[0] for m in lv.models}
        self.sprite_types = {s[0] for s in lv.sprite_sequences}
        self.static_ids = {s[0] for s in lv.statics}
        self.fd_done = {}

    def run(self):
        lv, f = self.lv, self.f
        if lv.leftover:
            f.add("size", "%d bytes left after the last table (the level's tables end at offset %d of %d)"
                  % (lv.leftover, lv.size - lv.leftover, lv.size))
        self.check_limits()
        self.check_rooms()
        self.check_meshes()
        self.check_models()
        self.check_animations()
        self.check_textures()
        self.check_boxes()
        self.check_entities()
        self.check_sounds()
        return f

    # --- tables' sizes against the games' fixed tables
    def check_limits(self):
        lv, f, gen = self.lv, self.f, self.gen
        if self.room_count > MAX_ROOMS:
            f.add("limit", "%d rooms, the games hold %d" % (self.room_count, MAX_ROOMS))
        if len(lv.object_textures) > MAX_OBJECT_TEXTURES[gen]:
            f.add("limit", "%d object textures, the game holds %d"
                  % (len(lv.object_textures), MAX_OBJECT_TEXTURES[gen]))
        if len(lv.sprite_textures) > MAX_SPRITE_TEXTURES:
            f.add("limit", "%d sprite textures, the games hold %d" % (len(lv.sprite_textures), MAX_SPRITE_TEXTURES))
        if len(lv.entities) > MAX_ITEMS_ORIGINAL:
            f.warn("%d items: the original games load at most %d" % (len(lv.entities), MAX_ITEMS_ORIGINAL))
        if gen == 1:
            # TR1X stops with "No Sample Infos" / "No Sample Data" / "No Samples".
            if not lv.sample_infos:
                f.add("sound", "no sound details (Tomb Raider 1 needs at least one)")
            if not lv.sample_data_size:
                f.add("sound", "no sample data (Tomb Raider 1 needs some)")
            if not lv.sample_indices:
                f.add("sound", "no sample indices (Tomb Raider 1 needs at least one)")

    # --- rooms, sectors, floor data
    def check_rooms(self):
        lv, f = self.lv, self.f
        rooms = lv.rooms
        alternate_of = {}
        for room in rooms:
            name = "room %d" % room.index
            if room.data_used != 2 * room.data_words:
                f.add("room geometry", "%s: its geometry holds %d words, its tables use %d bytes"
                      % (name, room.data_words, room.data_used))
            vc = room.vertex_count
            if room.dark_vertices:
                f.add("vertex light", "%s: %d vertices have a light word beyond 0x1FFF, the games' darkest; "
                      "OpenLara draws them fully lit" % (name, room.dark_vertices))
            if vc < 0:
                f.add("room geometry", "%s: negative vertex count %d" % (name, vc))
            tex_count = len(lv.object_textures)
            for kind, faces, corners in (("quad", room.quads, 4), ("triangle", room.triangles, 3)):
                for i, face in enumerate(faces):
                    for v in face[:corners]:
                        if v >= vc:
                            f.add("room face vertex", "%s: %s %d uses vertex %d, the room has %d"
                                  % (name, kind, i, v, vc))
                            break
                    tex = face[corners] & 0x7FFF
                    if tex >= tex_count:
                        f.add("room face texture", "%s: %s %d uses object texture %d, the level has %d"
                              % (name, kind, i, tex, tex_count))
            for i, (vertex, texture) in enumerate(room.sprites):
                if not 0 <= vertex < vc:
                    f.add("room sprite", "%s: sprite %d uses vertex %d, the room has %d" % (name, i, vertex, vc))
                if not 0 <= texture < len(lv.sprite_textures):
                    f.add("room sprite", "%s: sprite %d uses sprite texture %d, the level has %d"
                          % (name, i, texture, len(lv.sprite_textures)))
            for i, portal in enumerate(room.portals):
                if portal[0] >= self.room_count:
                    f.add("portal", "%s: portal %d leads to room %d, the level has %d rooms"
                          % (name, i, portal[0], self.room_count))
                elif portal[0] == room.index:
                    f.add("portal", "%s: portal %d leads to the room itself" % (name, i))
            if room.z_sectors == 0 or room.x_sectors == 0:
                f.add("room sectors", "%s: %d x %d sectors" % (name, room.x_sectors, room.z_sectors))
            for s, sector in enumerate(room.sectors):
                self.check_sector(room, s, sector)
            for i, st in enumerate(room.statics):
                mesh_id = st[4]
                if mesh_id not in self.static_ids:
                    f.add("room static", "%s: static mesh %d has type %d, which is not in the level's static meshes"
                          % (name, i, mesh_id))
            alt = room.alternate
            if alt == -1:
                continue
            if not 0 <= alt < self.room_count:
                f.add("alternate room", "%s: alternate room %d, the level has %d rooms" % (name, alt, self.room_count))
            elif alt == room.index:
                f.add("alternate room", "%s: is its own alternate room" % name)
            else:
                if rooms[alt].alternate == room.index:
                    if room.index < alt:
                        f.add("alternate room", "rooms %d and %d name each other as alternate rooms; the games "
                              "flip from the original room only (OpenLara flips such a pair twice, back as it was)"
                              % (room.index, alt))
                elif rooms[alt].alternate != -1:
                    f.add("alternate room", "%s: its alternate room %d has an alternate room of its own (%d); "
                          "the games flip one level only" % (name, alt, rooms[alt].alternate))
                if alt in alternate_of:
                    f.add("alternate room", "%s: its alternate room %d is also the alternate of room %d"
                          % (name, alt, alternate_of[alt]))
                else:
                    alternate_of[alt] = room.index

    def check_sector(self, room, s, sector):
        f = self.f
        fd_index, box_word, below, _floor, above, _ceiling = sector
        where = "room %d sector x %d z %d" % (room.index, s // room.z_sectors, s % room.z_sectors)
        for name, link in (("below", below), ("above", above)):
            if link != 255 and link >= self.room_count:
                f.add("sector room", "%s: room %s is %d, the level has %d rooms" % (where, name, link, self.room_count))
        if self.gen == 3:
            box = (box_word >> 4) & 0x7FF
            none = 0x7FF
        else:
            box, none = box_word, 0xFFFF
        if box != none and box >= len(self.lv.boxes):
            f.add("sector box", "%s: box %d, the level has %d boxes" % (where, box, len(self.lv.boxes)))
        if fd_index:
            if fd_index >= len(self.lv.floor_data):
                f.add("floor data index", "%s: floor data index %d, the floor data has %d words"
                      % (where, fd_index, len(self.lv.floor_data)))
            elif fd_index not in self.fd_done:
                self.fd_done[fd_index] = True
                for text in self.walk_floor_data(fd_index):
                    f.add("floor data", "%s: floor data at %d: %s" % (where, fd_index, text))

    def walk_floor_data(self, start):
        """Faults of the floor-data list starting at start, walked as the games walk it."""
        lv, gen = self.lv, self.gen
        fd = lv.floor_data
        n = len(fd)
        faults = []
        entries = []    # (function, position of the entry)
        pos = start
        triggers = 0
        while True:
            if pos >= n:
                faults.append("the list runs past the end of the floor data (%d words) without its end bit" % n)
                return faults
            entry = fd[pos]
            func = entry & 0x1F
            end = entry & 0x8000
            if func not in FD_FUNCTIONS[gen]:
                faults.append("entry %d has function %d, which %s does not know (the game stops)"
                              % (pos, func, KIND_NAMES[lv.kind]))
                return faults
            entries.append((func, pos))
            pos += 1
            if func in (FD_PORTAL, FD_FLOOR, FD_CEILING) or func in FD_FLOOR_TRIANGLES or func in FD_CEILING_TRIANGLES:
                if pos >= n:
                    faults.append("the %s entry at %d has no data word within the floor data" % (FD_NAMES[func], pos - 1))
                    return faults
                if func == FD_PORTAL and fd[pos] >= self.room_count:
                    faults.append("the portal at %d leads to room %d, the level has %d rooms"
                                  % (pos - 1, fd[pos], self.room_count))
                pos += 1
            elif func == FD_TRIGGER:
                triggers += 1
                pos, trigger_faults = self.walk_trigger(entry, pos)
                faults.extend(trigger_faults)
                if pos is None:
                    return faults
            if end:
                break
        faults.extend(self.check_entry_order(entries))
        if triggers > 1:
            self.f.warn("floor data at %d holds %d triggers; the games run only the first" % (start, triggers))
        return faults

    def walk_trigger(self, entry, pos):
        """Walks a trigger's words from its set-up word; returns the next position (None when the
        list ran out) and the faults."""
        lv, gen = self.lv, self.gen
        fd = lv.floor_data
        n = len(fd)
        faults = []
        head = pos - 1
        kind = (entry >> 8) & 0x3F
        if kind >= TRIGGER_TYPES[gen]:
            faults.append("the trigger at %d has type %d, which %s does not know" % (head, kind, KIND_NAMES[lv.kind]))
        if pos >= n:
            faults.append("the trigger at %d has no set-up word within the floor data" % head)
            return None, faults
        pos += 1
        if kind in (TRIGGER_SWITCH, TRIGGER_KEY, TRIGGER_PICKUP):
            if pos >= n:
                faults.append("the %s trigger at %d has no item word within the floor data" % (TRIGGER_NAMES[kind], head))
                return None, faults
            word = fd[pos]
            pos += 1
            item = word & 0x3FF
            if item >= len(lv.entities):
                faults.append("the %s trigger at %d names item %d, the level has %d items"
                              % (TRIGGER_NAMES[kind], head, item, len(lv.entities)))
            if word & 0x8000:
                # The games read on past the item word for the actions.
                faults.append("the %s trigger at %d ends at its item word, with no action" % (TRIGGER_NAMES[kind], head))
                return pos, faults
        while True:
            if pos >= n:
                faults.append("the trigger at %d runs past the end of the floor data without its last action"
                              % head)
                return None, faults
            word = fd[pos]
            pos += 1
            action = (word >> 10) & 0xF
            value = word & 0x3FF
            if action >= ACTIONS[gen]:
                faults.append("the trigger at %d has action %d, which %s does not know" % (head, action, KIND_NAMES[lv.kind]))
            elif action in (ACT_ITEM, ACT_TARGET):
                if value >= len(lv.entities):
                    faults.append("the trigger at %d: %s action names item %d, the level has %d items"
                                  % (head, ACTION_NAMES[action], value, len(lv.entities)))
            elif action in (ACT_CAMERA, ACT_CURRENT):
                if value >= len(lv.cameras):
                    faults.append("the trigger at %d: %s action names camera %d, the level has %d cameras"
                                  % (head, ACTION_NAMES[action], value, len(lv.cameras)))
                elif action == ACT_CAMERA and not 0 <= lv.cameras[value][3] < self.room_count:
                    faults.append("the trigger at %d: camera %d is in room %d, the level has %d rooms"
                                  % (head, value, lv.cameras[value][3], self.room_count))
            elif action in (ACT_FLIP, ACT_FLIP_ON, ACT_FLIP_OFF):
                if value >= FLIP_MAPS:
                    faults.append("the trigger at %d: %s action names flip map %d, the games have %d"
                                  % (head, ACTION_NAMES[action], value, FLIP_MAPS))
            elif action == ACT_EFFECT:
                if value >= FLIP_EFFECTS[gen]:
                    faults.append("the trigger at %d: flip effect %d, %s has %d"
                                  % (head, value, KIND_NAMES[lv.kind], FLIP_EFFECTS[gen]))
            if action == ACT_CAMERA:
                # The camera's second word (time, once, glide) carries the end bit.
                if pos >= n:
                    faults.append("the trigger at %d: the camera action has no second word within the floor data" % head)
                    return None, faults
                word = fd[pos]
                pos += 1
            if word & 0x8000:
                return pos, faults

    def check_entry_order(self, entries):
        """OpenLara and Tomb Raider 3 look for the portal only after at most a floor and a ceiling
        slope; the games' trigger test starts at the first kill, climb, monkey, minecart or
        trigger entry (at the last kill entry when there is one) and reads kill, climb, monkey and
        minecart entries in that order, then a trigger, then stops."""
        faults = []
        funcs = [e[0] for e in entries]
        i = 0
        if i < len(funcs) and funcs[i] in FD_FLOOR_SHAPES:
            i += 1
        if i < len(funcs) and funcs[i] in FD_CEILING_SHAPES:
            i += 1
        found = i < len(funcs) and funcs[i] == FD_PORTAL
        for k, (func, pos) in enumerate(entries):
            if func == FD_PORTAL and not (found and k == i):
                faults.append("the portal entry at %d is where OpenLara and Tomb Raider 3 do not look for it "
                              "(first, or after a floor and a ceiling slope)" % pos)
        start = None
        for k, func in enumerate(funcs):
            if func == FD_KILL:
                start = k
            elif start is None and (func in FD_TRIGGER_PART or func == FD_TRIGGER):
                start = k
        if start is None:
            return faults
        k = start
        order = 0
        while k < len(funcs) and funcs[k] in FD_TRIGGER_PART:
            rank = FD_TRIGGER_PART.index(funcs[k])
            if rank < order:
                break
            order = rank + 1
            k += 1
        trigger_read = False
        if k < len(funcs):
            if funcs[k] == FD_TRIGGER:
                trigger_read = True
                k += 1
            else:
                faults.append("the %s entry at %d is where the games' trigger test reads a trigger"
                              % (FD_NAMES[funcs[k]], entries[k][1]))
        for j, (func, pos) in enumerate(entries):
            if func == FD_TRIGGER and trigger_read:
                continue    # a second trigger: warned about with the count
            if (func in FD_TRIGGER_PART or func == FD_TRIGGER) and not start <= j < k:
                faults.append("the %s entry at %d is never read by the games' trigger test (it starts at "
                              "the %s entry at %d)" % (FD_NAMES[func], pos, FD_NAMES[funcs[start]],
                                                      entries[start][1]))
        return faults

    # --- meshes
    def check_meshes(self):
        lv, f = self.lv, self.f
        data = lv.mesh_data_bytes
        size = len(data)
        tex_count = len(lv.object_textures)
        checked = set()
        for i, ptr in enumerate(lv.mesh_pointers):
            if ptr % 2 or ptr >= size:
                f.add("mesh pointer", "mesh pointer %d is %d, the mesh data has %d bytes" % (i, ptr, size))
                continue
            if ptr in checked:
                continue
            checked.add(ptr)
            for text in self.walk_mesh(data, ptr, tex_count):
                f.add("mesh", "mesh at %d (pointer %d): %s" % (ptr, i, text))

    @staticmethod
    def walk_mesh(data, ptr, tex_count):
        r = Reader(data, ptr)
        faults = []
        try:
            r.skip(10, "centre and radius")
            vc = r.i16("vertex count")
            if vc < 0:
                return ["negative vertex count %d" % vc]
            r.skip(6 * vc, "vertices")
            nc = r.i16("normal count")
            if nc >= 0:
                r.skip(6 * nc, "normals")
            else:
                r.skip(-2 * nc, "vertex lights")
            if abs(nc) != vc:
                faults.append("%d vertices but %d normals or lights" % (vc, abs(nc)))
            for kind, fmt, corners, textured in (("textured quad", "HHHHH", 4, True),
                                                 ("textured triangle", "HHHH", 3, True),
                                                 ("coloured quad", "HHHHH", 4, False),
                                                 ("coloured triangle", "HHHH", 3, False)):
                faces = r.counted(fmt, kind + "s", "h")
                for k, face in enumerate(faces):
                    if max(face[:corners]) >= vc:
                        faults.append("%s %d uses vertex %d, the mesh has %d" % (kind, k, max(face[:corners]), vc))
                    if textured and face[corners] & 0x7FFF >= tex_count:
                        faults.append("%s %d uses object texture %d, the level has %d"
                                      % (kind, k, face[corners] & 0x7FFF, tex_count))
        except Truncated as e:
            faults.append("runs past the end of the mesh data: %s" % e)
        return faults

    # --- models, static meshes, sprite sequences
    def check_models(self):
        lv, f, gen = self.lv, self.f, self.gen
        pointers = len(lv.mesh_pointers)
        tree = len(lv.mesh_tree) // 2
        frame_bytes = 2 * len(lv.frames)
        seen = {}
        for i, (mtype, mesh_count, mesh_start, tree_index, frame_offset, anim) in enumerate(lv.models):
            name = "model %d (type %d)" % (i, mtype)
            if mtype >= OBJECT_TYPES[gen]:
                f.add("model", "%s: type beyond the game's %d object types" % (name, OBJECT_TYPES[gen]))
            if mtype in seen:
                f.add("model", "%s: type also used by model %d" % (name, seen[mtype]))
            seen[mtype] = i
            if mesh_start + mesh_count > pointers:
                f.add("model", "%s: meshes %d..%d, the level has %d mesh pointers"
                      % (name, mesh_start, mesh_start + mesh_count - 1, pointers))
            if mesh_count > 1 and tree_index + 4 * (mesh_count - 1) > tree:
                f.add("model", "%s: mesh tree %d..%d, the tree has %d words"
                      % (name, tree_index, tree_index + 4 * (mesh_count - 1) - 1, tree))
            if anim != 0xFFFF and anim >= len(lv.anims):
                f.add("model", "%s: animation %d, the level has %d" % (name, anim, len(lv.anims)))
            if frame_offset and frame_offset >= frame_bytes:
                f.add("model", "%s: frame offset %d, the frame data has %d bytes" % (name, frame_offset, frame_bytes))
        for i, st in enumerate(lv.statics):
            sid, mesh = st[0], st[1]
            if sid >= STATIC_TYPES:
                f.add("static mesh", "static mesh %d: type %d beyond the games' %d" % (i, sid, STATIC_TYPES))
            if mesh >= pointers:
                f.add("static mesh", "static mesh %d (type %d): mesh %d, the level has %d mesh pointers"
                      % (i, sid, mesh, pointers))
        for i, (stype, neg_count, start) in enumerate(lv.sprite_sequences):
            count = -neg_count
            if not 0 <= stype < OBJECT_TYPES[gen] + STATIC_TYPES:
                f.add("sprite sequence", "sprite sequence %d: type %d beyond the game's object and static types"
                      % (i, stype))
            if count < 0 or start < 0 or start + count > len(lv.sprite_textures):
                f.add("sprite sequence", "sprite sequence %d (type %d): sprites %d..%d, the level has %d"
                      % (i, stype, start, start + count - 1, len(lv.sprite_textures)))

    # --- animations
    def check_animations(self):
        lv, f, gen = self.lv, self.f, self.gen
        anims = lv.anims
        n_anims = len(anims)
        frame_bytes = 2 * len(lv.frames)
        cmds = lv.anim_commands
        for i, a in enumerate(anims):
            (frame_offset, _rate, _size, _state, _speed, _accel, _first, _last, next_anim, _next_frame,
             n_changes, change_index, n_commands, command_index) = a
            name = "animation %d" % i
            if frame_offset >= max(frame_bytes, 1):
                f.add("animation", "%s: frame offset %d, the frame data has %d bytes" % (name, frame_offset, frame_bytes))
            if next_anim >= n_anims:
                f.add("animation", "%s: next animation %d, the level has %d" % (name, next_anim, n_anims))
            if n_changes and change_index + n_changes > len(lv.state_changes):
                f.add("animation", "%s: state changes %d..%d, the level has %d"
                      % (name, change_index, change_index + n_changes - 1, len(lv.state_changes)))
            if n_commands:
                pos = command_index
                for _ in range(n_commands):
                    if pos >= len(cmds):
                        f.add("animation", "%s: its commands run past the command table (%d words)" % (name, len(cmds)))
                        break
                    op = cmds[pos]
                    pos += 1
                    args = {1: 3, 2: 2, 3: 0, 4: 0, 5: 2, 6: 2}.get(op)
                    if args is None:
                        f.add("animation", "%s: command %d at %d is unknown" % (name, op, pos - 1))
                        break
                    if pos + args > len(cmds):
                        f.add("animation", "%s: its commands run past the command table (%d words)" % (name, len(cmds)))
                        break
                    if op == 6 and cmds[pos + 1] & 0x3FFF >= FLIP_EFFECTS[gen]:
                        f.add("animation", "%s: effect %d, %s has %d"
                              % (name, cmds[pos + 1] & 0x3FFF, KIND_NAMES[lv.kind], FLIP_EFFECTS[gen]))
                    pos += args
        for i, (_state, n_ranges, range_index) in enumerate(lv.state_changes):
            if n_ranges and range_index + n_ranges > len(lv.dispatches):
                f.add("animation", "state change %d: dispatches %d..%d, the level has %d"
                      % (i, range_index, range_index + n_ranges - 1, len(lv.dispatches)))
        for i, d in enumerate(lv.dispatches):
            if not 0 <= d[2] < n_anims:
                f.add("animation", "animation dispatch %d: animation %d, the level has %d" % (i, d[2], n_anims))

    # --- textures
    def check_textures(self):
        lv, f = self.lv, self.f
        pages = lv.page_count
        for i, t in enumerate(lv.object_textures):
            page = t[1] & 0x7FFF
            if page >= pages:
                f.add("texture", "object texture %d: page %d, the level has %d pages" % (i, page, pages))
        for i, s in enumerate(lv.sprite_textures):
            if s[0] >= pages:
                f.add("texture", "sprite texture %d: page %d, the level has %d pages" % (i, s[0], pages))
        words = lv.anim_textures
        if words:
            ranges = words[0]
            pos = 1
            for k in range(ranges):
                if pos >= len(words):
                    f.add("animated texture", "animated texture range %d starts past the table's %d words" % (k, len(words)))
                    break
                count = words[pos] + 1
                pos += 1
                if pos + count > len(words):
                    f.add("animated texture", "animated texture range %d runs past the table's %d words" % (k, len(words)))
                    break
                for t in words[pos:pos + count]:
                    if t >= len(lv.object_textures):
                        f.add("animated texture", "animated texture range %d uses object texture %d, the level has %d"
                              % (k, t, len(lv.object_textures)))
                pos += count

    # --- boxes and overlaps
    def check_boxes(self):
        lv, f = self.lv, self.f
        boxes = lv.boxes
        overlaps = lv.overlaps
        n_over = len(overlaps)
        walked = {}
        for i, box in enumerate(boxes):
            index = box[5] & 0x3FFF
            if index in walked:
                text = walked[index]
            else:
                text = None
                if index >= n_over:
                    text = "overlap index %d, the level has %d overlaps" % (index, n_over)
                else:
                    pos = index
                    while True:
                        if pos >= n_over:
                            text = "its overlap list from %d runs past the %d overlaps without its end bit" % (index, n_over)
                            break
                        entry = overlaps[pos]
                        if entry & 0x7FFF >= len(boxes):
                            text = "its overlap list names box %d, the level has %d boxes" % (entry & 0x7FFF, len(boxes))
                            break
                        pos += 1
                        if entry & 0x8000:
                            break
                walked[index] = text
            if text:
                f.add("box", "box %d: %s" % (i, text))

    # --- items
    def check_entities(self):
        lv, f, gen = self.lv, self.f, self.gen
        for i, e in enumerate(lv.entities):
            etype, room = e[0], e[1]
            x, z = e[2], e[4]
            name = "item %d (type %d)" % (i, etype)
            if not 0 <= room < self.room_count:
                f.add("item", "%s: room %d, the level has %d rooms" % (name, room, self.room_count))
            else:
                rm = lv.rooms[room]
                if not (rm.x <= x < rm.x + 1024 * rm.x_sectors and rm.z <= z < rm.z + 1024 * rm.z_sectors):
                    f.add("item", "%s: at %d,%d, outside room %d (%d,%d to %d,%d)"
                          % (name, x, z, room, rm.x, rm.z, rm.x + 1024 * rm.x_sectors, rm.z + 1024 * rm.z_sectors))
            if not 0 <= etype < OBJECT_TYPES[gen]:
                f.add("item", "%s: type beyond the game's %d object types" % (name, OBJECT_TYPES[gen]))
            elif etype not in self.model_types and etype not in self.sprite_types:
                f.add("item", "%s: neither a model nor a sprite sequence of the level" % name)

    # --- sounds
    def check_sounds(self):
        lv, f = self.lv, self.f
        n_infos = len(lv.sample_infos)
        for i, s in enumerate(lv.sound_map):
            if s != -1 and not 0 <= s < n_infos:
                f.add("sound", "sound %d: sound details %d, the level has %d" % (i, s, n_infos))
        for i, src in enumerate(lv.sound_sources):
            if src[3] >= len(lv.sound_map):
                f.add("sound", "sound source %d: sound %d, the sound map has %d" % (i, src[3], len(lv.sound_map)))


def kind_by_name(path):
    return UB if path.lower().endswith(".tub") else TR1


def read_any(data, path, forced):
    """Reads the level as its version word and name say; returns (level or None, faults)."""
    if len(data) < 4:
        return None, ["the file has %d bytes, too few for a version word" % len(data)]
    version = struct.unpack_from("<I", data, 0)[0]
    if forced:
        kind = forced
    elif version == 0x20:
        kind = kind_by_name(path)
    elif version == 0x2D:
        kind = TR2
    elif version in TR3_VERSIONS:
        kind = TR3
    else:
        return None, ["version word 0x%08X is none of Tomb Raider 1, 2 or 3" % version]
    expected = {TR1: (0x20,), UB: (0x20,), TR2: (0x2D,), TR3: TR3_VERSIONS}[kind]
    if version not in expected:
        return None, ["version word 0x%08X does not fit %s" % (version, KIND_NAMES[kind])]
    faults = []
    extension = os.path.splitext(path)[1].lower()
    if not forced and (extension in (".phd", ".tub") and kind in (TR2, TR3)
                       or extension == ".tr2" and kind in (TR1, UB)):
        faults.append("the name ends in %s but the version word 0x%08X is %s's"
                      % (extension, version, KIND_NAMES[kind]))
    try:
        return read_level(data, kind), faults
    except Truncated as e:
        error = str(e)
    if kind in (TR1, UB) and not forced:
        other = UB if kind == TR1 else TR1
        try:
            if not read_level(data, other).leftover:
                return None, faults + ["the file has the %s layout but its name says %s"
                                       % (KIND_NAMES[other], KIND_NAMES[kind])]
        except Truncated:
            pass
    return None, faults + ["cannot read the file as %s: %s" % (KIND_NAMES[kind], error)]


def check_file(path, forced=None):
    """Returns (faults, warnings) of one file."""
    try:
        with open(path, "rb") as fh:
            data = fh.read()
    except OSError as e:
        return ["cannot open: %s" % e.strerror], []
    lv, faults = read_any(data, path, forced)
    if lv is None:
        return faults, []
    result = Checker(lv).run()
    return faults + result.finish(), result.warnings


def main(argv):
    args = argv[1:]
    forced = None
    if args and args[0] == "--kind":
        if len(args) < 2 or args[1] not in KIND_NAMES:
            sys.stderr.write("check_level.py: --kind takes tr1, ub, tr2 or tr3\n")
            return 2
        forced = args[1]
        args = args[2:]
    if not args or args[0] in ("-h", "--help"):
        sys.stderr.write("usage: check_level.py [--kind tr1|ub|tr2|tr3] LEVEL...\n")
        return 2 if not args else 0
    failed = False
    for path in args:
        prefix = (path + ": ") if len(args) > 1 else ""
        faults, warnings = check_file(path, forced)
        for line in warnings:
            print(prefix + line)
        for line in faults:
            print(prefix + line)
        if faults:
            failed = True
        else:
            print(prefix + "ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
