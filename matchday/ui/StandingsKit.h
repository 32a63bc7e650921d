#pragma once
// Builders shared by the templates of the standings screens: view canvases,
// the clipped row lists, light row cards with their slide-in effect, table
// cells and keyed column heads, so that every table, board and bracket of
// the game lines up and looks alike.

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

/** The standings screens' builders and shared measures (canvas units of the 720 x 1280 screen). */
struct StandingsKit {
    /** Sorting orders: the tables frame, its tab views above it, the post-match screens, pop-ups over them. */
    static constexpr int FRAME_ORDER = 20;
    static constexpr int TAB_ORDER = 21;
    static constexpr int SCREEN_ORDER = 30;
    static constexpr int POPUP_ORDER = 110;
    /** Where the tab views begin below the top of the screen (under the frame's title and tabs). */
    static constexpr float TAB_TOP = 272;
    /** Height of a table row and of a column head bar. */
    static constexpr float ROW_H = 64;
    static constexpr float HEAD_H = 50;
    /** Gap between rows of a list. */
    static constexpr float ROW_GAP = 6;
    /** Left and right inset of the lists. */
    static constexpr float SIDE = 12;

    /** A view's root canvas (with BaseCanvas) of a sorting order, under a parent or as a root. */
    static eng::Object* viewRoot(eng::Object* parent, const std::string& name, int order);
    /** A clipped list "mask" (dragged to scroll) with its rows "mask/list" made from rowTemplate, inset
     *  in its parent by left, bottom, right, top. The scroll view is on "mask". */
    static SimpleVList* list(eng::Object* parent, const std::string& rowTemplate, float left, float bottom, float right,
                             float top);
    /** A row root of a height for a list, with its light card "Panel" (white, tinted by the row's
     *  colour) that slides in with the list's row effect. Returns the card. */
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
    /** A column head bar "name" at the top of a tab view's area, under which the list begins. */
    static eng::Object* headBar(eng::Object* parent, const std::string& name, float top);
    /** A round button with one of the standings icons (the click sound included). */
    static eng::ui::Button* roundButton(eng::Object* parent, const std::string& name,
                                        const std::shared_ptr<eng::ui::Sprite>& sprite, float size);
    /** A wide text button of a kind whose label is a key (the click sound included). */
    static eng::ui::Button* keyedButton(eng::Object* parent, const std::string& name, const std::string& key,
                                        bool primary, eng::Vec2 size);
    /** Writes a text at a path below a root: the text on that element, or its own label (a card's text
     *  child); nothing when there is none. */
    static void setText(eng::Object& root, const std::string& path, const std::string& value);
    /** A team's display name and short table name by id ("" for an unknown id). */
    static std::string teamName(int id);
    static std::string teamNick(int id);
    /** The hidden list of every league index that the table and the boards keep ("leagueList"). */
    static SimpleVList* leagueList(eng::Object* root);
    /** The scroll view of a view built with list() (on "mask"), or null. */
    static eng::ui::ScrollRect* scrollOf(eng::Object& view, const std::string& maskPath = "mask");
};
