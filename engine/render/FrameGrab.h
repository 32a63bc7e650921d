#pragma once
// Reading what the screen shows: the last finished frame as a new texture
// (a screenshot to share or save), and writing a texture to a PNG file.

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Texture;

/** Frame reading and picture writing. Main thread. */
class FrameGrab {
public:
    /** The last finished frame as a new texture of the window's size (alpha 255), owned by the caller;
     *  null when no frame exists (no GPU renderer, as in headless runs, or nothing drawn yet). */
    static std::shared_ptr<Texture> grab();
    /** Set by the renderer that can read its frames. */
    static void setGrabber(std::function<std::shared_ptr<Texture>()> fn);
    /** Writes a texture to a PNG file (replacing it). False, with the reason in why, when it cannot. */
    static bool writePng(const std::string& path, const Texture& tex, std::string& why);
};

}  // namespace eng
