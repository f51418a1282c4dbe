#pragma once
// The two optional side files a build reads after the rooms, floor data and boxes are in place:
// the items file (items, extra floor data with the sectors that use it, cameras, and per room its
// sprites, lights, static meshes, alternate room and flags) and the meshes file (finished room
// geometry and, optionally, the ground and fly zones of the normal state).
//
// A build reads them after the rooms, floor data, boxes and table normalisation and before the
// script, the items file first; it goes on when either result is not 0 (a file that is refused
// throws, see below, and ends the build before the level is written).
//
// Both are checked completely before anything is applied: a file that is cut short, holds a count
// beyond a table's capacity or names a room or sector the level does not have is refused with a
// FileError naming the file, and the level keeps exactly what it held before the call. A sector
// link whose offset lies past the file's floor-data words is refused the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"

namespace vm {

// Results of LoadItemsFile.
constexpr int kItemsDone = 0;
constexpr int kItemsNotFound = 1;
constexpr int kItemsWrongMagic = 2;

// Results of LoadMeshesFile.
constexpr int kMeshesDone = 0;
constexpr int kMeshesWrongMagic = 1;
constexpr int kMeshesWrongKind = 2;

// Reads an items file into the built level: the file's items replace every item (Lara
// included), its cameras replace the cameras, each room block replaces that room's sprites, lights,
// static meshes, alternate room and flags (rooms without a block keep theirs); a file of version 2
// brings the level's sound sources, replacing the base level's. Each sector link's
// list goes on top of the sector's compiled floor data (a new list at the table's end, as the
// script's triggers do): its triggers, kill and other entries; its portals and slopes are left
// out, the compiled ones win, since the rooms may have changed since the file was made. A list
// over a floor portal goes to the lowest room's sector below, where Lara stands; a sector several
// links reach gets one list with all of theirs, in link order. A list that cannot be read as
// entries is left out, with a line in `notes` (when given) naming the link and the entry.
// Whether the new lists fit the floor-data table is counted before anything is changed: a file
// whose lists would not fit is refused with the count of words they need.
// Results: kItemsDone; kItemsNotFound when there is no such file; kItemsWrongMagic when the file
// does not start as an items file of either version (the level is untouched); a version this
// program does not read is refused.
// Throws FileError when the file cannot be read or does not fit the level (see above).
int LoadItemsFile(const std::string& path, TrLevel& level, std::vector<std::string>* notes = nullptr);

// Reads a meshes file into the built level: each room block replaces that room's vertices,
// rectangles and triangles; a zone part, when present, replaces the normal-state ground and fly
// zones of its first entries. A file made for Tomb Raider 1 fits an Unfinished Business level and
// the reverse.
// Results: kMeshesDone; kMeshesWrongMagic when the file does not start with the short string
// "Vorlund MSH file"; kMeshesWrongKind when it was made for another kind (the level is untouched).
// Throws FileError when the file does not exist or cannot be read, and when it does not fit the
// level (more room blocks than the level has rooms, a count beyond a table's capacity, cut short).
int LoadMeshesFile(const std::string& path, TrLevel& level);

// The same on a file already in memory; path only names the file in errors.
int ApplyItemsFile(const std::vector<uint8_t>& bytes, const std::string& path, TrLevel& level,
                   std::vector<std::string>* notes = nullptr);
int ApplyMeshesFile(const std::vector<uint8_t>& bytes, const std::string& path, TrLevel& level);

}  // namespace vm
