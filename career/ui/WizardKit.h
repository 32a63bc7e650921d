#pragma once
// Builders of the career's full screens in the start page's look: the
// stadium backdrop, a sliding card with a keyed title, a back button below
// it, and the list and the rows of the pickers.

#include "engine/math/Vector.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng
class SimpleVList;

/** The career screens' builders (static). */
struct WizardKit {
    /** Sorting order of the full screens (above the hub, below the pop-ups). */
    static constexpr int SCREEN_ORDER = 12;
    /** Height of a picker row. */
    static constexpr float ROW_H = 104;

    /** What a full screen is made of. */
    struct Screen {
        eng::Object* root = nullptr;         ///< the view's canvas object
        eng::Object* panel = nullptr;        ///< "Panel", the card with its slide effect
        eng::ui::Text* title = nullptr;      ///< "Panel/top/Text"
        eng::ui::Button* backBtn = nullptr;  ///< "backBtn", below the card (with its own slide effect)
    };
    /** A full screen: backdrop, a card of a height with a keyed title (an empty key leaves it blank) and a
     *  back button under it; the card slides in from the right, the back button from the bottom. */
    static Screen screen(eng::Object* parent, const std::string& name, const std::string& titleKey, float cardHeight);
    /** A vertical list "mask/list" filling the card below its title (rows of a template). */
    static SimpleVList* list(eng::Object* card, const std::string& rowTemplate, float top, float bottom);
    /** A picker row: a root object of the row height holding the "Panel" card; the card. */
    static eng::ui::Image* row(eng::Object* parent, const std::string& name, float height = ROW_H);
    /** A round badge with a text in it (a flag's stand-in: the nation's short name). */
    static eng::ui::Image* badge(eng::Object* parent, const std::string& name, float size);
};
