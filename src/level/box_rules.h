#pragma once
// Rules the boxes, overlaps and zones of a level keep, as the games' own levels do:
//  - two neighbouring walkable flat sectors whose floors differ by at most one click, inside a
//    room or through a passage into the next, lie in one box or in two boxes that list each other;
//  - no box lists itself (but a box that touches no other lists itself alone, the one entry the
//    games read);
//  - two boxes listed together that meet along an edge can be crossed along the whole of it
//    (CheckBoxEdges; the games' own levels break this in places, so it is told apart);
//  - a zone never joins boxes that no chain of overlaps within its step joins (ground arrays), or
//    no chain at all (fly arrays), in the normal and the flipped arrays.
#include <cstddef>
#include <string>
#include <vector>

#include "level/level.h"

namespace vm {

struct BoxRuleCounts {
    std::size_t sector_pairs = 0;   // neighbouring walkable flat sectors within a click
    std::size_t lists = 0;          // overlap lists read
    std::size_t zone_arrays = 0;    // zone arrays checked
    std::size_t problems = 0;
    std::size_t edge_pairs = 0;     // linked pairs that meet along an edge
    std::size_t closed_edges = 0;   // of them, those closed along part of the edge (not in problems)
};

// Checks the rules, appending a text per problem to `problems` (at most `keep` of them kept).
BoxRuleCounts CheckBoxRules(const TrLevel& level, std::vector<std::string>& problems, std::size_t keep);

// Checks that every linked pair of boxes that meet along an edge can be crossed along the whole
// of it (MeetBoxes in boxes.h): fills edge_pairs and closed_edges of `counts`, appending a text
// per closed edge to `texts` (at most `keep`).
void CheckBoxEdges(const TrLevel& level, BoxRuleCounts& counts, std::vector<std::string>& texts, std::size_t keep);

}  // namespace vm
