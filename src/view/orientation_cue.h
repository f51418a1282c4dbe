#pragma once
// The orientation cue of the 3D view: a small figure in its lower left corner turned as the room
// is turned — the room's columns (K, magenta like the axis marker's x line), its rows (R, red)
// and up (cyan, with an arrow head; a ring when it points at the eye) over a square of floor, framed green while the floor is seen
// from above and red while it is seen from below.
namespace vm::view {

class TGLViewport;

// Where the three directions point in the picture for the view's turn: x to the right, y up,
// z towards the eye, each of length 1.
struct CueAxes {
    double column[3], row[3], up[3];
    bool from_below;  // the floor is seen from underneath
};
CueAxes CueAxesOf(double rotation_x, double rotation_y);

constexpr int kCueSize = 72;  // pixels, the cue's square
constexpr int kCueMargin = 4;

// The columns' letter drawn (the translated "K": 'K', or 'C' in English); rows are R in both.
char CueColumnLetter();

// Draws the cue over the frame; the GL state is left as it was.
void DrawOrientationCue(const TGLViewport& viewport);

}  // namespace vm::view
