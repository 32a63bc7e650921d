/*
 * Makes a toast from its template and lets two components run it side by side: one writes the text
 * and raises the panel, the other fades the whole object and destroys it. create fills in the
 * fields that start later reads, and returns null when the template gives no GameHint.
 */
#include "core/ui/GameHint.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

using namespace eng;
using namespace eng::ui;

GameHint* GameHint::create(const std::string& text, Color color) {
    Object* o = Templates::instantiate("ui/GameHint");
    GameHint* g = o ? o->getComponent<GameHint>() : nullptr;
    if (!g) {
        Log::warn("ui/GameHint has no GameHint");
        return nullptr;
    }
    g->desc = text;
    g->color = color;
    return g;
}

void GameHint::start() {
    if (Text* t = object().getComponentInChildren<Text>(true)) {
        t->setText(desc);
        t->color = color;
    }
    if (Object* panel = object().find("Panel"))
        if (RectTransform* rt = panel->getComponent<RectTransform>()) {
            Vec2 to = rt->anchoredPosition() + Vec2{0, RISE_UNITS};
            // The rise ends at 0.3 + 1.0 = 1.3 s, just before the fade begins at 1.4 s; the toast
            // is gone at 1.8 s.
            UITween::anchorPos(*rt, to, RISE_SECONDS).setDelay(RISE_DELAY).setEase(Ease::OutSine);
        }
}

void GameHintFade::start() {
    CanvasGroup* g = object().getOrAddComponent<CanvasGroup>();
    Weak<Object> self(&object());
    UITween::fade(*g, 0.0f, FADE_SECONDS).setDelay(FADE_START).setEase(Ease::Linear).onComplete([self] {
        if (Object* o = self.get()) Object::destroy(o);
    });
}
