#pragma once
// The list and row scaffolding every screen of the game builds its lists
// from: a clipped list dragged to scroll whose rows come from a template,
// row cards (plain, or sliding in one after another), table cells, keyed
// labels and buttons, so that every table, board and list lines up and looks
// alike. (The standings screens had these first, as StandingsKit's.)

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/TextLayout.h"

#include <memory>
#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace eng
class SimpleVList;

/** Builders of lists and their rows (static; canvas units of the 720 x 1280 screen). */
struct ListKit {
    /** Gap between the rows of a list. */
    static constexpr float ROW_GAP = 6;

    /** A clipped list "mask" (dragged to scroll) with its rows "mask/list" made from rowTemplate, each
     *  taking its preferred height, spacing apart, inset in its parent by left, bottom, right, top. The
     *  scroll view is on "mask". */
    static SimpleVList* list(eng::Object* parent, const std::string& rowTemplate, float left, float bottom, float right,
                             float top, float spacing = ROW_GAP);
    /** A row root "name" of a height for a list (width 0: the list's; fixedHeight: never shrunk) with its
     *  rounded card "Panel" of a colour stretched over it. Returns the card. */
    static eng::ui::Image* card(eng::Object* parent, const std::string& name, float height, eng::Color color,
                                float width = 0, bool fixedHeight = false);
    /** A light card row (white, tinted by the row's colour) that slides in with the list's row effect
     *  (ListRowEffect). Returns the card. */
    static eng::ui::Image* row(eng::Object* parent, const std::string& name, float height);
    /** A text from x (canvas units from its parent's left edge) w wide, centred vertically, shrinking
     *  to fit when it is too long. */
    static eng::ui::Text* cell(eng::Object* parent, const std::string& name, float x, float w, int size,
                               eng::Color color, eng::TextAnchor align = eng::TextAnchor::MiddleCenter,
                               bool bold = false);
    /** A keyed label (a TText: a column head, a caption) placed as cell. */
    static eng::ui::Text* keyedText(eng::Object* parent, const std::string& name, const std::string& key, float x,
                                    float w, int size, eng::Color color,
                                    eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = false);
    /** A picture centred at x (from the parent's left edge) and the parent's middle height. */
    static eng::ui::Image* icon(eng::Object* parent, const std::string& name,
                                const std::shared_ptr<eng::ui::Sprite>& sprite, float x, float size);
    /** A round button with an icon (the click sound included). */
    static eng::ui::Button* roundButton(eng::Object* parent, const std::string& name,
                                        const std::shared_ptr<eng::ui::Sprite>& sprite, float size);
    /** A wide text button, primary or secondary, whose label is a key (the click sound included). */
    static eng::ui::Button* keyedButton(eng::Object* parent, const std::string& name, const std::string& key,
                                        bool primary, eng::Vec2 size);
    /** Writes a text at a path below a root: the text on that element, or its own label (a card's text
     *  child); nothing when there is none. */
    static void setText(eng::Object& root, const std::string& path, const std::string& value);
    /** The scroll view of a view built with list() (on "mask"), or null. */
    static eng::ui::ScrollRect* scrollOf(eng::Object& view, const std::string& maskPath = "mask");
};
