#pragma once
// Controls the replay screens share: the round icon button (the replay
// screen's side buttons and play button, the library's row and cloud
// buttons; its handler plays its own sound), and the full-view sheet with a
// list of rows that the library and the cloud browser are built on.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

class SimpleVList;
namespace eng {
class Object;
namespace ui {
class Button;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace eng

/** Builders of the replay screens' controls. */
struct ReplayWidgets {
    /** A round button of a fill colour with a white icon child "icon", a soft shadow and a press feel. */
    static eng::ui::Button* roundButton(eng::Object* parent, const std::string& name,
                                        const std::shared_ptr<eng::ui::Sprite>& icon, float size, eng::Color fill);

    /** What a full-view sheet is made of. */
    struct Sheet {
        eng::Object* root = nullptr;          ///< the view's canvas object (BaseCanvas, fade group)
        eng::Object* panel = nullptr;         ///< "Panel": the card, which slides in and out
        eng::ui::Text* title = nullptr;       ///< "Panel/top"
        eng::ui::Button* closeBtn = nullptr;  ///< "Panel/closeBtn"
    };
    /** A full-view sheet: a canvas of a sorting order with a panel inset by margin (top and bottom,
     *  canvas units) that slides in, a title at the top (showing titleKey's text when one is given)
     *  over a gold bar, and a close button in its corner. */
    static Sheet sheet(eng::Object* parent, const std::string& name, int order, float margin,
                       const std::string& titleKey = "");
    /** A vertical scroll view "list" in the panel, inset by margins (left, bottom, right, top),
     *  whose content is a list of rows made from rowTemplate. */
    static SimpleVList* rowList(eng::Object* panel, const std::string& rowTemplate, eng::Vec4 margins);
};
