/*
 * Forwards frame reading to a function the renderer registers, and writes RGBA textures to PNG
 * files.
 */
#include "engine/render/FrameGrab.h"

#include "engine/render/Texture.h"

#include <cerrno>
#include <cstring>
#include <stb/stb_image_write.h>

namespace eng {

namespace {
std::function<std::shared_ptr<Texture>()>& grabber() {
    static std::function<std::shared_ptr<Texture>()> fn;
    return fn;
}
}  // namespace

std::shared_ptr<Texture> FrameGrab::grab() {
    // With no grabber set, as before a renderer registers or after it clears its own, the result
    // is null.
    return grabber() ? grabber()() : nullptr;
}

void FrameGrab::setGrabber(std::function<std::shared_ptr<Texture>()> fn) {
    grabber() = std::move(fn);
}

bool FrameGrab::writePng(const std::string& path, const Texture& tex, std::string& why) {
    const int w = tex.width(), h = tex.height();
    if (w <= 0 || h <= 0 || tex.pixels().size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
        why = "the picture is empty";
        return false;
    }
    // Texture rows run bottom-up; a PNG's run top-down: start at the last row with a negative stride.
    const int stride = w * 4;
    // For a 2 x 3 picture the stride is 8, so writing starts at byte 16, the top row.
    const uint8_t* last = tex.pixels().data() + static_cast<size_t>(stride) * static_cast<size_t>(h - 1);
    // Cleared so an error left by an earlier call is not reported as this one's reason.
    errno = 0;
    if (stbi_write_png(path.c_str(), w, h, 4, last, -stride)) return true;
    why = errno ? std::strerror(errno) : "the file could not be written";
    return false;
}

}  // namespace eng
