#pragma once
// The round icon button the replay screens share (the replay screen's side
// buttons and play button, the library's row and cloud buttons). Its handler
// plays its own sound.

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
struct Sprite;
}  // namespace ui
}  // namespace eng

/** Builders of the replay screens' controls. */
struct ReplayWidgets {
    /** A round button of a fill colour with a white icon child "icon", a soft shadow and a press feel. */
    static eng::ui::Button* roundButton(eng::Object* parent, const std::string& name,
                                        const std::shared_ptr<eng::ui::Sprite>& icon, float size, eng::Color fill);
};
