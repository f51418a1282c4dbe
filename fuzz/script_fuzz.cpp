// The level script on a real level of the kind the input's first byte picks; the rest is the
// script's text. Whatever the text, no count exceeds its table and the level changes only where
// a script may write: entries added at the end of the floor data, item, camera, light and room
// static mesh tables, the sectors' floor-data links and the rooms' alternate rooms.
#include <algorithm>

#include "fuzz_support.h"
#include "script/commands.h"

using namespace vm;

namespace {

// Fails when an append-only table lost entries; else puts the base level's bytes back from the
// old count on, and the old count.
template <class Count, class Table>
void UndoAppend(Count& count, Table& table, Count base_count, const Table& base_table, const char* name) {
    if (count < base_count) fuzz::Fail(std::string("the script removed entries of ") + name);
    std::copy(base_table.begin() + base_count, base_table.end(), table.begin() + base_count);
    count = base_count;
}

// Undoes everything a script may change, so that what is left must equal the base level.
void UndoScriptWrites(TrLevel& lv, const TrLevel& base) {
    UndoAppend(lv.num_floor_data, lv.floor_data, base.num_floor_data, base.floor_data, "floor_data");
    uint32_t n = lv.num_entities;
    UndoAppend(lv.num_entities, lv.entities22, base.num_entities, base.entities22, "entities");
    lv.num_entities = n;
    UndoAppend(lv.num_entities, lv.entities24, base.num_entities, base.entities24, "entities");
    UndoAppend(lv.num_cameras, lv.cameras, base.num_cameras, base.cameras, "cameras");
    for (int i = 0; i < base.num_rooms; ++i) {
        TrRoom& room = lv.rooms[i];
        const TrRoom& b = base.rooms[i];
        room.alternate_room = b.alternate_room;
        for (int s = 0; s < kMaxRoomSectors; ++s) room.sectors[s].floor_data_index = b.sectors[s].floor_data_index;
        uint16_t lights = room.num_lights;
        UndoAppend(room.num_lights, room.lights18, b.num_lights, b.lights18, "lights");
        room.num_lights = lights;
        UndoAppend(room.num_lights, room.lights24, b.num_lights, b.lights24, "lights");
        uint16_t statics = room.num_room_statics;
        UndoAppend(room.num_room_statics, room.room_statics18, b.num_room_statics, b.room_statics18, "room_statics");
        room.num_room_statics = statics;
        UndoAppend(room.num_room_statics, room.room_statics20, b.num_room_statics, b.room_statics20, "room_statics");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static fuzz::WorkLevel work;
    const int kind = fuzz::KindOfInput(data, size);
    const std::span<const uint8_t> text = fuzz::FileOfInput(data, size);
    TrLevel& lv = work.Fresh(kind);
    script::ScriptState state;
    try {
        if (script::RunScriptText(std::string(text.begin(), text.end()), lv, state) != 0)
            fuzz::NoteRefusal(state.error_text.substr(0, state.error_text.find("->")));
    } catch (const script::ConversionError&) {
        // Ends the build; what the lines before did is checked all the same.
        fuzz::NoteRefusal("not an integer");
    }
    fuzz::ExpectCountsWithinTables(lv, "after the script");
    UndoScriptWrites(lv, fuzz::BaseLevel(kind));
    fuzz::ExpectSameTables(fuzz::BaseLevel(kind), lv, "the script wrote outside its tables");
    work.Unchanged();  // the undo left the base level
    return 0;
}
