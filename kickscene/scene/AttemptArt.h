#pragma once
// Pictures of the attempt's controls and result views, drawn in code: the
// page star, the life ball, the pause sign.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The attempt UI's generated pictures (made once, shared). */
class AttemptArt {
public:
    /** A five-pointed star, white (tinted by the image). */
    static const std::shared_ptr<eng::ui::Sprite>& star();
    /** A football seen from the front: white with dark patches. */
    static const std::shared_ptr<eng::ui::Sprite>& lifeBall();
    /** Two upright bars. */
    static const std::shared_ptr<eng::ui::Sprite>& pauseSign();
    /** A ring. */
    static const std::shared_ptr<eng::ui::Sprite>& ring();
};
