#pragma once
// The wind display's pictures, made in code: an arrow pointing right (the
// display turns it to the wind) and a three-bladed fan.

#include <memory>

namespace eng::ui {
struct Sprite;
}

/** The wind display's sprites (made once, shared). */
class WindArt {
public:
    static const std::shared_ptr<eng::ui::Sprite>& arrow();
    static const std::shared_ptr<eng::ui::Sprite>& fan();
};
