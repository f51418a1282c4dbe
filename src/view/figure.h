#pragma once
// Drawable figures and the eye of the 3D view.
#include <functional>

namespace vm::view {

// 2^63 / 10000: the corners of an empty box, which any real box replaces.
constexpr double kEmptyBoxMin = 922337203685477.6;
constexpr double kEmptyBoxMax = -922337203685477.6;

// The eye position; panning moves it. Apply multiplies it into the projection matrix.
class TGLCamera {
public:
    float x = 0, y = 0, z = 5;
    float angle_x = 0, angle_y = 0, angle_z = 0;

    float X() const { return x; }
    float Y() const { return y; }
    void SetX(float v) { x = v; }
    void SetY(float v) { y = v; }
    void SetZ(float v) { z = v; }
    void Apply() const;
};

// Something with its own position, rotation, scale and bounding box that can be drawn.
class tglfigure {
public:
    tglfigure() { Reset(); }
    virtual ~tglfigure() = default;

    double position_x, position_y, position_z;
    double rotation_x, rotation_y, rotation_z;
    double scale_x, scale_y, scale_z;
    double bounds_min_x, bounds_min_y, bounds_min_z;
    double bounds_max_x, bounds_max_y, bounds_max_z;
    std::function<void()> on_draw;

    // Puts every field back to its starting value.
    virtual void Reset();
    // Calls on_draw when set; the room scene draws itself instead.
    virtual void Draw();
    // Draws the figure moved, scaled and turned by its own transform.
    void Render();
};

}  // namespace vm::view
