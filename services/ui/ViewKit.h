#pragma once
// Builders the services' screens share, in the game's style: a view's root
// canvas, the pop-up card with its title and close button, keyed labels and
// buttons, and the wiring of a button to a view's handler.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"

#include "core/ui/ViewKit.h"

#include <string>

namespace eng {
class Object;
}

namespace svc {

/** Sorting order of the career pop-ups (over the screens, under alerts and toasts). */
constexpr int POPUP_ORDER = 100;
/** Sorting order of pop-ups in the kick scene (over its controls). */
constexpr int KICK_POPUP_ORDER = 600;

/** What a pop-up is made of. */
struct Popup {
    eng::Object* root = nullptr;          ///< the view's canvas object
    eng::Object* panel = nullptr;         ///< "Panel": the card, which carries the zoom effect
    eng::ui::Button* closeBtn = nullptr;  ///< "Panel/closeBtn", when asked for
};

/** A view's root canvas and a button's wiring to its view: the game's shared ones. */
using core::viewRoot;
using core::wire;
/** A pop-up: dimmer, a centred card of a size with a keyed title (none for an empty key), a round close
 *  button in its corner when asked, and the zoom effect (on real time when realTime). */
Popup popup(eng::Object* parent, const std::string& name, const std::string& titleKey, eng::Vec2 size,
            int order = POPUP_ORDER, bool withClose = true, bool realTime = false);
/** A label showing a key's text (a TText label). */
eng::ui::Text* keyedText(eng::Object* parent, const std::string& name, const std::string& key, int size,
                         eng::Color color = eng::ui::Palette::text,
                         eng::TextAnchor align = eng::TextAnchor::MiddleCenter, bool bold = false);
/** A button whose label is a key's text, with the click sound. */
eng::ui::Button* keyedButton(eng::Object* parent, const std::string& name, const std::string& key,
                             eng::ui::ButtonKind kind, eng::Vec2 size = {300, eng::ui::Metrics::buttonHeight});
/** Places an element by anchor, position and size (pivot at the anchor). */
void place(eng::Object* o, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size);
/** Writes a text into the Text at a child path of root; false, with an error logged, when there is none. */
bool setText(eng::Object& root, const std::string& path, const std::string& text);

/** Closes a view: its card "Panel" zooms out and the view goes at the end (at once without the zoom). */
void zoomOut(eng::Object& root);

}  // namespace svc
