#pragma once
// Builders shared by the menus around the start page (the language picker,
// the slot picker, the replays, the mission picker): keyed labels, round
// icon buttons and the pop-up frame, all in the game's style.

#include "engine/math/Vector.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Style.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace eng

enum class MenuIcon;

/** The menus' builders. */
struct MenuKit {
    /** A text that shows a key's text in the current language (a TText label). */
    static eng::ui::Text* keyedText(eng::Object* parent, const std::string& name, const std::string& key, int size,
                                    eng::Color color = eng::ui::Palette::text,
                                    eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = false);
    /** A round button with an icon (and the click sound). */
    static eng::ui::Button* iconButton(eng::Object* parent, const std::string& name, MenuIcon icon, float size,
                                       eng::Color fill = eng::ui::Palette::panel);
    /** A big menu button of a kind whose label is a key (the click sound included). */
    static eng::ui::Button* keyedButton(eng::Object* parent, const std::string& name, const std::string& key,
                                        eng::ui::ButtonKind kind, eng::Vec2 size);

    /** What a pop-up frame is made of. */
    struct Popup {
        eng::Object* root = nullptr;   ///< the view's canvas object
        eng::Object* panel = nullptr;  ///< "Panel": the card (it carries the zoom effect)
        eng::ui::Button* closeBtn = nullptr;
    };
    /** A pop-up: a canvas with a dimmer, a centred card of a size with a keyed title at the top, a
     *  close button in its corner and a zoom effect on the card. */
    static Popup popup(eng::Object* parent, const std::string& name, const std::string& titleKey, eng::Vec2 size);
};
