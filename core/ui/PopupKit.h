#pragma once
// A pop-up card with a title, a message and one main button, in the menus'
// style, for the small screens that say one thing and go (the energy note,
// the shop's note, a match's figures).

#include "engine/math/Vector.h"

#include <functional>
#include <string>

namespace eng {
class Component;
class Object;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

/** Builders and the closing of message pop-ups (static). */
struct PopupKit {
    /** What a message pop-up is made of. */
    struct Message {
        eng::Object* root = nullptr;          ///< the view's canvas object
        eng::Object* panel = nullptr;         ///< "Panel", with the zoom effect
        eng::ui::Text* body = nullptr;        ///< "Panel/desc"
        eng::ui::Button* okBtn = nullptr;     ///< "Panel/okBtn"
        eng::ui::Button* closeBtn = nullptr;  ///< "Panel/closeBtn"
    };
    /** A card of a size with a keyed title, a message text (empty) and a main button labelled by a key. */
    static Message message(eng::Object* parent, const std::string& name, const std::string& titleKey,
                           const std::string& okKey, eng::Vec2 size);
    /** Wires a click of a view's button to one of its handlers while the view lives. */
    static void onClick(eng::ui::Button* b, eng::Component* owner, std::function<void()> fn);
    /** Wires the main button, the close button and the back key of a message pop-up to one action. */
    static void onCloseAll(const Message& m, eng::Component* owner, std::function<void()> fn);
    /** Zooms the view out and destroys it (at once when it has no zoom effect). */
    static void close(eng::Object& root);
};
