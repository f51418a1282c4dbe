/*
 * Provides an OpenGL context without a window, drawing into an EGL pbuffer whose pixels can be
 * read back. Create takes the process-wide display, chooses a configuration, makes the pbuffer and
 * the context, and returns an object that owns both with the context already current. The
 * destructor frees that pair but leaves the display, since other surfaces share it. ReadPixels
 * makes the context current itself, while UploadPlainTexture works on whichever context is
 * current.
 */
#include "headless_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstring>

namespace vm::view {

namespace {

// The EGL display of this process, made once: surfaceless Mesa when offered (no X needed).
EGLDisplay Display(std::string* error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    static std::string failure;
    // Set before the attempt, so a failure is final for the process: later calls skip the set-up
    // and report the stored reason again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto get_platform_display =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // Asking without a display yields the client extensions; the result is null where EGL has
        // no such query, hence the null test below.
        const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (get_platform_display && extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless"))
            display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        else
            display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (display == EGL_NO_DISPLAY) {
            failure = "no EGL display";
        } else if (!eglInitialize(display, nullptr, nullptr)) {
            failure = "EGL display cannot be initialised";
            display = EGL_NO_DISPLAY;
        }
    }
    if (display == EGL_NO_DISPLAY && error) *error = failure;
    return display;
}

}  // namespace

std::unique_ptr<HeadlessSurface> HeadlessSurface::Create(int width, int height, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return nullptr;
    };
    if (width <= 0 || height <= 0) return fail("picture size must be positive");
    EGLDisplay display = Display(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    // Without this the context would be a GLES one.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL offers no desktop OpenGL");
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 24,
                                        EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // EGL reports success even when no configuration matches, so the count has to be tested as
    // well.
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count < 1)
        return fail("no EGL configuration with an RGB pbuffer and a depth buffer");
    const EGLint surface_attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
    if (surface == EGL_NO_SURFACE) return fail("cannot make an EGL pbuffer of that size");
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    if (context == EGL_NO_CONTEXT) {
        eglDestroySurface(display, surface);
        return fail("cannot make an OpenGL 2.1 context");
    }
    // From here the object owns surface and context, so a failing MakeCurrent below frees both
    // through the destructor.
    std::unique_ptr<HeadlessSurface> s(new HeadlessSurface);
    s->display_ = display;
    s->surface_ = surface;
    s->context_ = context;
    s->width_ = width;
    s->height_ = height;
    if (!s->MakeCurrent()) return fail("cannot make the EGL context current");
    return s;
}

HeadlessSurface::~HeadlessSurface() {
    // A context that is still current is only marked for deletion, so it is let go first to be
    // really destroyed.
    if (eglGetCurrentContext() == context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

bool HeadlessSurface::MakeCurrent() {
    if (eglGetCurrentContext() == context_) return true;
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

// A pbuffer has no window to swap to; waiting for the drawing to finish is all that is needed.
void HeadlessSurface::Present() { glFinish(); }

std::vector<uint8_t> HeadlessSurface::ReadPixels() {
    std::vector<uint8_t> rows(std::size_t(width_) * height_ * 4);
    // On failure the caller still gets a buffer of the full size, filled with zeros.
    if (!MakeCurrent()) return rows;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL gives the bottom row first.
    std::vector<uint8_t> top_down(rows.size());
    // Rows swap ends: with height 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2
    // from row 0.
    const std::size_t stride = std::size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&top_down[std::size_t(y) * stride], &rows[std::size_t(height_ - 1 - y) * stride], stride);
    return top_down;
}

void UploadPlainTexture(unsigned name) {
    const GLubyte white[2 * 2 * 3] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, name);
    // A row is 2 × 3 = 6 bytes. The default alignment of 4 would pad it to 8, and the second row
    // would be read from bytes 8 to 13 of a 12-byte array.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The default minifying filter needs mipmaps; with only level 0 uploaded the texture would be
    // incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Modulating with white leaves the face's own colour unchanged. This setting belongs to the
    // texture unit, not to the texture, so it outlasts the unbinding below.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace vm::view
