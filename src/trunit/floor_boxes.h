#pragma once
// The level-wide steps of a build after the rooms are compiled: the floor-data table (the fixed
// table plus the side passages), the boxes and overlaps creatures walk on, and bringing the
// tables kept in two forms into the Tomb Raider 2/3 form.
#include <cstdint>
#include <string>
#include <vector>

#include "level.h"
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

// Box floors are world heights (y grows downwards), the unit of a sector's floor x 256.
inline constexpr int kBoxStep = 256;              // one click: neighbours this close link
inline constexpr int kDeepestBoxFloor = 0x7FFF;

// One box per open sector, its floor the sector's floor height; overlaps to the open neighbours in
// the same room whose floors differ by at most one click. A sector that opens into a room below
// gets the floor found through the opening (always deeper than its own) and no overlaps to its
// neighbours, nor they to it. Zones cleared. Throws BuildError, before changing anything, when the rooms
// need more boxes or overlaps than the level can hold.
void BuildBoxes(TrLevel& level);

// Copies room vertices, items and boxes into the Tomb Raider 2/3 forms and clears the zones.
void NormalizeLevelTables(TrLevel& level);

}  // namespace vm
