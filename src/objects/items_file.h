#pragma once
// The items file as the editor's store of a level's objects: read into LevelObjects for a
// project and a level kind, and written back in that kind's layout and its own version, field by
// field. What the editor does not edit (appended floor-data words beyond the triggers, room
// sprites, each block's flags) is kept, so a file read and written back without a change gives
// the same bytes. A file is written in version 2 only when it was read so or holds sound sources,
// in version 3 only when it was read so or a light is kept to its own room.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/objects.h"
#include "project/model.h"

namespace vm {

// The file's versions: 1 starts with the short string "VORLUND" and holds no sound sources; 2
// starts with the short string "VORLUNDV" and a uint16 version, and carries behind the room
// blocks a uint16 count of sound sources, each an int16 room (0-based), int32 x, y, z (absolute),
// uint16 sound number and uint16 flags. 3 carries behind the sound sources the lights kept to
// their own rooms: a uint16 count, each a uint16 room block (1-based) and a uint16 light of the
// block (1-based). Everything else is laid out alike.
constexpr int kItemsFileNewestVersion = 3;
constexpr int kSoundSourceEntryBytes = 18;
// The version of an items file's bytes; 0 when they do not start as an items file. A versioned
// start with a version this program does not read gives that version.
int ItemsFileVersion(const std::vector<uint8_t>& bytes);
// How many bytes the file's start (magic and version) takes in that version.
std::size_t ItemsFileHeaderBytes(int version);

// The sectors' floor-data lists that the file's links point at, in link order (a sector linked twice
// is listed twice; the games use the last). A link to a sector the project lacks gives nothing.
std::vector<SectorTriggers> DecodeLinkedLists(const std::vector<uint16_t>& words, const std::vector<SectorLink>& links,
                                              const EditorProject& project);
// The sectors' lists as floor-data words and links, in the sectors' order; equal lists share their
// words, and lists kept whole that overlapped where they were read overlap again. Sectors outside
// their room or with nothing to write are left out.
void EncodeLinkedLists(const std::vector<SectorTriggers>& sectors, const EditorProject& project,
                       std::vector<uint16_t>& words, std::vector<SectorLink>& links);

// Reads an items file for the project's rooms in the layout of level kind 1..4. A file that does
// not fit (not an items file, cut short or longer than its records, a count beyond its table, a
// room or sector the project does not have, a place beyond the level's coordinates) is refused
// with a FileError naming the file and the reason; nothing is returned then.
LevelObjects ReadItemsFile(const std::vector<uint8_t>& bytes, const std::string& path, const EditorProject& project,
                           int kind);
LevelObjects LoadItemsFileObjects(const std::string& path, const EditorProject& project, int kind);

// The items file bytes of the objects in the layout of level kind 1..4, with places made
// absolute from the project's rooms. Rooms with lights but no block of their own get one with
// no sprites or statics, no alternate room and the room's own flags. Throws FileError (path
// names the target) when the objects do not fit: records of another kind of level, a room the
// project does not have, a place beyond the level's coordinates, a table over its capacity.
std::vector<uint8_t> WriteItemsFile(const LevelObjects& objects, const EditorProject& project, int kind,
                                    const std::string& path = "items file");
// Writes beside the target and renames it over the target when the whole write succeeded.
void SaveItemsFileObjects(const std::string& path, const LevelObjects& objects, const EditorProject& project, int kind);

}  // namespace vm
