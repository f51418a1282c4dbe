#pragma once
// Reading and writing Tomb Raider level files of the four kinds. One walk over the file layout,
// steered by the kind's KindLayout, serves both directions.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/level.h"

namespace vm {

// Results of LoadLevel and SaveLevel.
constexpr int kLevelDone = 0;
constexpr int kLevelNotFound = 1;
constexpr int kLevelUnknownVersion = 2;

// Reads a level file into level. The previous heap blocks are released and the record cleared
// first. Results: kLevelDone; kLevelNotFound (no such file) and kLevelUnknownVersion (the version
// word is none of the four known ones), both leaving the record cleared.
//
// A file that cannot be read, is cut short, or holds a count beyond its table's capacity is
// refused with a FileError naming the file (and the table with its count and capacity). The
// record then holds every table read completely before that point, with marker set; no count
// ever exceeds its table's capacity and nothing is written past a table. The next read releases
// the heap blocks taken so far.
//
// LevelPart::kCounts reads and checks everything as kWhole does but leaves the texture pages and
// the sound samples in the file (their sizes are still set): for callers that only describe a level.
enum class LevelPart { kWhole, kCounts };
[[nodiscard]] int LoadLevel(const std::string& path, TrLevel& level, LevelPart part = LevelPart::kWhole);

// The same on a file already in memory. name gives the kind (a version 0x20 file whose name
// contains ".TUB" or ".tub" is Unfinished Business) and names the file in errors. Results and
// errors as LoadLevel's, except that there is no kLevelNotFound.
[[nodiscard]] int ReadLevel(std::span<const uint8_t> bytes, const std::string& name, TrLevel& level,
                            LevelPart part = LevelPart::kWhole);

// Writes the level under path in the kind given by its version and that name (a version 0x20
// level saved under a .TUB/.tub name is written as Unfinished Business). The file is built in
// memory and written beside the target, then renamed over it, so a failure leaves any earlier
// file untouched. Results: kLevelDone, or kLevelUnknownVersion when the level's version is none
// of the known ones (nothing is written). Throws FileError when the file cannot be written or a
// count exceeds its table's capacity.
[[nodiscard]] int SaveLevel(const TrLevel& level, const std::string& path);

// The bytes of the level as a file of the given kind (1..4). path only names the file in errors.
std::vector<uint8_t> EncodeLevel(const TrLevel& level, int kind, const std::string& path);

// Whether the file starts with the version word of a level file.
bool IsLevelFile(const std::string& path);
// The kind of the level file at path, from its version word and its name; kKindNone when the
// file cannot be read or is no level file.
int LevelFileKind(const std::string& path);

}  // namespace vm
