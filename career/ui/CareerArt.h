#pragma once
// Pictures the career screens draw in code once per run: the review's tick
// and cross marks and the arrows of a club's table zone.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The career screens' generated pictures. */
class CareerArt {
public:
    /** Pixel size of every mark. */
    static constexpr int MARK_PX = 96;
    /** A green disc with a white tick: a met target. */
    static const std::shared_ptr<eng::ui::Sprite>& done();
    /** A red disc with a white cross: a missed target. */
    static const std::shared_ptr<eng::ui::Sprite>& undone();
    /** A green up arrow (promotion places) and a red down arrow (relegation places). */
    static const std::shared_ptr<eng::ui::Sprite>& up();
    static const std::shared_ptr<eng::ui::Sprite>& down();
    /** A chevron pointing left (an inbox row's fold arrow; turned a quarter when open). */
    static const std::shared_ptr<eng::ui::Sprite>& chevron();
};
