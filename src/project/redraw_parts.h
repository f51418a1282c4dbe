#pragma once
// What a change leaves stale in the 3D view, so that the view draws anew only that. The rooms
// carry the objects (their places are relative to a room), so a room change redraws everything.
namespace vm {

constexpr unsigned kRedrawNothing = 0;    // only the view's own settings may have changed
constexpr unsigned kRedrawRooms = 1;      // room geometry, textures, links, portal views
constexpr unsigned kRedrawObjects = 2;    // the objects' places, kinds and order (and so triggers and selection)
constexpr unsigned kRedrawTriggers = 4;   // the sectors' triggers
constexpr unsigned kRedrawSelection = 8;  // which object is selected
constexpr unsigned kRedrawAll = 15;

}  // namespace vm
