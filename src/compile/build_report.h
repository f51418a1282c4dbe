#pragma once
// What a build reports to the user: its messages, the use of the tables that the build fills
// against their capacities, the level check's result and the file written, as plain text lines.
#include <string>
#include <vector>

#include "compile/build.h"

namespace vm {

// The table lines ("rooms: 2 / 200", ...) and the check's result of a built level.
std::string BuildCountsText(const TrLevel& level, const BuildResult& result);
// "zones: 4 / 2047 boxes, flipped the same" and a line "  ground 1: 3, ..., fly: 2 zones": how
// many zones each array of the level's kind numbers (and the flipped arrays when they differ).
std::string ZonesLine(const TrLevel& level);
// "wrote OUT (Tomb Raider 2)".
std::string BuildWrittenLine(const TrLevel& level, const std::string& output);
// The whole report: the messages, then the counts, the check and the file written, or a line
// saying that nothing was written.
std::string BuildReportText(const TrLevel& level, const BuildResult& result, const std::string& output);

// Warnings about rooms joined only one way: every sector link (at the side, below, above) that
// no portal view of its room covers, so the other room is not drawn from there, and every portal
// view under which no sector leads to the room it shows, so Lara cannot pass there. One line per
// room, kind of link and room led to, naming the sectors.
std::vector<std::string> PortalLinkWarnings(const EditorProject& project);
// The same as warnings, each at its room and first sector (a view: the sector it is anchored on).
std::vector<Problem> PortalLinkProblems(const EditorProject& project);

// Warnings about door items the box rules cannot close as meant: a door on its room's edge
// facing out of it, whose sector before it lies outside the room. One line per door.
std::vector<std::string> DoorWarnings(const TrLevel& level);
std::vector<Problem> DoorProblems(const TrLevel& level);
// Sectors with more than one trigger: the games run only a sector's first trigger (their floor
// walk stops at the first trigger entry). One warning per sector.
std::vector<Problem> SeveralTriggerProblems(const TrLevel& level);
// "doors: 2 items, 3 sectors blockable": the door items and the sectors whose box a shut door
// blocks (their box is marked blockable).
std::string DoorsLine(const TrLevel& level);

// The output name with the extension of `kind` appended when its file name has none.
std::string WithLevelExtension(const std::string& output, int kind);

}  // namespace vm
