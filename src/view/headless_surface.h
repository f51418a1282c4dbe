#pragma once
// An offscreen GL context (EGL, no window system) for tests, the command line and benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "surface.h"

namespace vm::view {

class HeadlessSurface : public ViewSurface {
public:
    // A GL 2.1 compatibility context with a width × height RGBA pbuffer and a depth buffer.
    // Returns nullptr and sets error when no such context can be made here.
    static std::unique_ptr<HeadlessSurface> Create(int width, int height, std::string* error);
    ~HeadlessSurface() override;

    bool MakeCurrent() override;
    void Present() override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // The last frame as RGBA bytes, top row first.
    std::vector<uint8_t> ReadPixels();

private:
    HeadlessSurface() = default;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

// Makes a plain white 2 × 2 texture under the given GL name (the context must be current):
// what the solid mode binds until real textures are uploaded.
void UploadPlainTexture(unsigned name);

}  // namespace vm::view
