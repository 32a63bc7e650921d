/*
 * Shows the lesson pop-up and decides, through the stored callBack, whether the duel goes on.
 * build() lays out the template and wires its two buttons, create() opens a copy and stores the
 * callback, and start() chooses the labels from the attempt's retry count. close() leaves callBack
 * in place so that onDestroy() runs it; skip() clears it first, so that way out does not resume
 * the duel.
 */
#include "kickscene/scene/DribbleTutoView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/tuto/TutoArt.h"
#include "services/AM.h"

#include <string>

using namespace eng;
using namespace eng::ui;

namespace {
constexpr Vec2 POPUP_SIZE{640, 860};
/** The tutorial-finished screen's template. */
const char* const FINISHED_VIEW = "ui/league/TutoFinishedView";

// Writes the same text to the Text components found under the button. A null button is ignored, so
// start() can pass closeBtn.get() unchecked.
void label(Button* b, const std::string& text) {
    if (!b) return;
    for (Text* t : b->object().getComponentsInChildren<Text>(true)) t->setText(text);
}
}  // namespace

DribbleTutoView* DribbleTutoView::create(std::function<void()> cb) {
    Object* o = Templates::instantiate("ui/league/DribbleTutoView");
    DribbleTutoView* v = o ? o->getComponent<DribbleTutoView>() : nullptr;
    if (!v) {
        Log::warn("ui/league/DribbleTutoView has no DribbleTutoView");
        if (o) Object::destroy(o);
        if (cb) cb();  // the duel must not stay stopped
        return nullptr;
    }
    // From here on onDestroy() is the one to run the callback. The failure branch above has
    // already run cb itself and returned, so the two ways never both fire.
    v->callBack = std::move(cb);
    return v;
}

void DribbleTutoView::start() {
    // With SKIP_FROM = 2, counts of 0 and 1 show the lesson without the skip button; from a count
    // of 2 it appears and the other button reads "retry".
    const bool offerSkip = GameSession::sceneAttempt().dribbleLessonRetries >= SKIP_FROM;
    if (Button* s = skipButton.get()) s->object().setActive(offerSkip);
    label(closeBtn.get(), LM::getText(offerSkip ? "retry" : "ok"));
}

void DribbleTutoView::close() {
    // What follows works on the session and on static calls, not on this component's fields, so it
    // does not depend on when the object really goes.
    Object::destroy(&object());
    // Logged before the increment: a close at count 1 reports 1 and leaves 2, which makes the next
    // showing offer the skip.
    AM::logEvent("retry_dribble_tuto", std::to_string(GameSession::sceneAttempt().dribbleLessonRetries));
    ++GameSession::sceneAttempt().dribbleLessonRetries;
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void DribbleTutoView::skip() {
    // Must be cleared while the object still exists, because onDestroy() runs whatever is left
    // here. The pop-up is only hidden below, so its destruction may come much later.
    callBack = nullptr;
    object().setActive(false);
    Templates::instantiate(FINISHED_VIEW);
    SoundManager::playSound(&SoundManager::btnClickSound);
    AM::logEvent("skip_dribble_tuto", "no_set_action");
}

void DribbleTutoView::onDestroy() {
    if (!callBack) return;
    // Moved to a local and cleared before the call, so a callback that leads back to this
    // component finds nothing left to run twice.
    auto cb = std::move(callBack);
    callBack = nullptr;
    cb();
}

Object* DribbleTutoView::build(Object* parent) {
    MenuKit::Popup p = MenuKit::popup(parent, "DribbleTutoView", "dribbleTutoTitle", POPUP_SIZE);
    p.closeBtn->object().setActive(false);  // the lesson closes with its own buttons
    Image* pic = Style::image(p.panel, "picture", Color::white(), Sprite::fromTexture(TutoArt::dribblePicture()));
    pic->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, {540, 380}, {0.5f, 1});
    pic->raycastTarget = false;
    Text* t = Style::text(p.panel, "Text", LM::getText("dribbleTuto"), TypeSize::body, Palette::text,
                          TextAnchor::MiddleCenter, true);
    // Offsets count down from the panel's top: the picture covers 150 to 530, so the text begins
    // 18 below it and ends at 698 of 860.
    t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -548}, {580, 150}, {0.5f, 1});
    t->raycastTarget = false;
    t->bestFit = true;  // the press, hold and let go take three or four lines in some languages
    t->minFontSize = 20;
    Button* ok =
        Style::button(p.panel, "closeBtn", LM::getText("ok"), ButtonKind::Primary, {260, Metrics::buttonHeight});
    // The buttons are 260 wide with centres 150 either side of the middle: this one spans 20 to
    // 280, the skip button -280 to -20.
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {150, 44}, {260, Metrics::buttonHeight}, {0.5f, 0});
    Button* skip = Style::button(p.panel, "skipButton", LM::getText("skipTuto"), ButtonKind::Secondary,
                                 {260, Metrics::buttonHeight});
    skip->getComponent<RectTransform>()->place({0.5f, 0}, {-150, 44}, {260, Metrics::buttonHeight}, {0.5f, 0});
    auto* v = p.root->addComponent<DribbleTutoView>();
    v->closeBtn = ok;
    v->skipButton = skip;
    // The click handlers hold a weak handle, so a click that arrives after the view is gone does
    // nothing.
    Weak<DribbleTutoView> wv(v);
    ok->onClick.add(
        [wv] {
            if (DribbleTutoView* d = wv.get()) d->close();
        },
        LifeRef(v));
    skip->onClick.add(
        [wv] {
            if (DribbleTutoView* d = wv.get()) d->skip();
        },
        LifeRef(v));
    return p.root;
}
