#pragma once
// The level-wide steps of a build after the rooms are compiled: the floor-data table (the fixed
// table plus the side passages), the boxes and overlaps creatures walk on, and bringing the
// tables kept in two forms into the Tomb Raider 2/3 form.
#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"
#include "project/model.h"

namespace vm {

inline constexpr char kFloorTableFile[] = "floor.dat";

// Reads "floor.dat" from the given folder: raw little-endian 16-bit words. Throws FileError when
// the file cannot be read or holds more words than the floor-data table.
std::vector<uint16_t> ReadFloorTable(const std::string& program_dir);

// Starts the level's floor data from the fixed table and appends a portal entry for every
// passage sector (portal_mark 2) of the project's rooms, after a copy of the sector's old list.
// Throws BuildError when the table would outgrow its capacity or a sector's old list does not
// lie inside the fixed table.
void BuildFloorData(TrLevel& level, const EditorProject& project, const std::vector<uint16_t>& fixed_table);
// The same with the table read from "floor.dat" in program_dir.
void BuildFloorData(TrLevel& level, const EditorProject& project, const std::string& program_dir);

// The most boxes a level of this kind can use: Tomb Raider 3 sectors address boxes in 11 bits,
// with 0x7FF meaning none.
int BoxLimit(int kind);

// A box in the Tomb Raider 2/3 form: sector numbers, the maximum one past the last sector (the
// Tomb Raider 1 form's maximum is the last world unit inside).
TrBox8 NarrowBox(const TrBox20& box);

// Box floors are world heights (y grows downwards), the unit of a sector's floor x 256.
inline constexpr int kBoxStep = 256;  // one click
inline constexpr int kDeepestBoxFloor = 0x7FFF;

// Boxes grown per room over the open sectors of one box floor (a flat floor is one box; a slope
// counts at the mean of its corners rounded down to a click, as the games' levels hold it:
// SectorBoxFloor in level/boxes.h); a sector over a room below carries the box of the sector it
// leads down to, a passage sector the box of the sector beside it leads into. Overlaps join
// boxes that meet along a sector edge, inside a room and through passages, whatever their
// heights; no box lists itself unless it touches no other (the games read one entry at least).
// Zones by BuildZones (pathfinding.h). Throws BuildError, before changing anything, when the
// rooms need more boxes or overlaps than the level's kind can hold.
void BuildBoxes(TrLevel& level);

// Copies room vertices, items and boxes into the Tomb Raider 2/3 forms.
void NormalizeLevelTables(TrLevel& level);

}  // namespace vm
