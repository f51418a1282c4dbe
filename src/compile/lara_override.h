#pragma once
// A build input that puts Lara where the caller asks (the editor's "play from the view"): on the
// sector of a room she can stand on (the build's own rule: open, flat, room to stand) nearest a
// point of that room's floor. It wins over the Lara the build places itself and over any Lara of
// the items file; the project is not changed.
#include <string>

#include "level/level.h"
#include "project/model.h"

namespace vm {

struct LaraOverride {
    int room = 0;       // 1-based project room
    double column = 0;  // the point, in sectors from the room's corner: column 0 .. num_x_sectors
    double row = 0;     // and row 0 .. num_z_sectors (sector k spans column k / nz .. + 1)
};

// Where Lara goes: the room (0-based level room), the sector index and her position.
struct LaraSpot {
    int room = 0;
    int sector = 0;
    int32_t x = 0, y = 0, z = 0;
};

// Whether Lara can start on a level sector (defined with the build).
bool LaraCanStandOn(const TrLevel& level, const TrSector& s);

// The sector of the override's room Lara can stand on whose centre is nearest the point (the
// lower sector index on a tie), after the build's floor data is made. False when the room does not
// exist or has no such sector.
bool FindLaraSpot(const TrLevel& level, const LaraOverride& lara, LaraSpot& spot);
// Moves every Lara of the level (both item forms) to the spot, or adds her as the last item when
// the level has none. False when the item table is full.
bool PutLara(TrLevel& level, const LaraSpot& spot);

std::string NoLaraSpotMessage(const EditorProject& project, int room);

}  // namespace vm
