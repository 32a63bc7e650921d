#pragma once
// The tutorials' pictures, made in code: a pointing hand at rest, pressing
// (a ring under its fingertip) and dragging (a fainter ring).

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>

namespace eng {
class Texture;
}

/** The tutorials' textures (each made once, shared; painted off the main thread, their pixels in by
 *  the time they are first drawn or read: art::shadeLater). */
class TutoArt {
public:
    /** The hand's picture size, pixels, and where its fingertip is (from the bottom-left, 0..1). */
    static constexpr int HAND_W = 128, HAND_H = 190;
    static constexpr float TIP_X = 50.0f / HAND_W, TIP_Y = 1.0f - 32.0f / HAND_H;
    /** Frame 0 at rest, 1 pressing, 2 dragging. */
    static const std::shared_ptr<eng::Texture>& hand(int frame);
    /** The hand's colour at a point of its own picture (pixels, y down). */
    static eng::Color handAt(eng::Vec2 p, int frame);
    /** The picture tutorial's pictures, PICTURE_W × PICTURE_H: 0 the kick (pull back, then tap the
     *  close-up ball), 1 a pull released at the screen's edge is cancelled, 2 the tap on the close-up ball.
     *  Each starts painting the first time it is asked for. */
    static constexpr int PICTURE_W = 540, PICTURE_H = 380;
    static const std::shared_ptr<eng::Texture>& picture(int type);
    /** The dribble lesson's picture (same size): past the defender with the ball. */
    static const std::shared_ptr<eng::Texture>& dribblePicture();
};
