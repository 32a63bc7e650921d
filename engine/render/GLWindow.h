#pragma once
// A hidden SDL window with an OpenGL ES 3 context, for screenshot tests and
// benchmarks (with SDL_VIDEODRIVER=offscreen it needs no display).

#include <memory>

namespace eng {

/** An SDL window and GL context that close together. */
class GLWindow {
public:
    /** Null (with a log line) when no window or context can be made here. */
    static std::unique_ptr<GLWindow> open(int width, int height);
    ~GLWindow();
    void* window() const { return window_; }

private:
    GLWindow() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace eng
