/*
 * Shows the results of a challenge page as coloured dots and marks the level being played. start
 * paints the dots from the attempt's challengeResult and launches waitEnd, which sleeps until the
 * session's isEnd, then repaints and reveals the marker. In other modes the object switches itself
 * off at once.
 */
#include "kickscene/scene/ChallengeProgress.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <string>

void ChallengeProgress::start() {
    if (GameSession::sceneAttempt().mode != GameMode::CHALLANGE) {
        object().setActive(false);
        return;
    }
    dots.clear();
    for (int i = 1; i <= 5; ++i)
        if (eng::Object* d = object().find("dot" + std::to_string(i))) dots.emplace_back(d);
    effect = object().find("DotEffect");
    eng::Object* fx = effect.get();
    if (fx) fx->setActive(false);
    // The number of results is also the index of the current dot: two results put the marker on
    // the third. The effect moves first because the frame is then placed on it.
    const size_t n = GameSession::sceneAttempt().challengeResult.size();
    if (fx && n < dots.size()) {
        moveOnto(*fx, dots[n].get());
        if (eng::Object* frame = object().find("frameEffect")) moveOnto(*frame, fx);
    }
    refresh();
    if (eng::Object* t = object().find("levelTxt"))
        if (auto* txt = t->getComponent<eng::ui::Text>())
            txt->setText(std::to_string(GameSession::sceneAttempt().level));
    startRoutine(waitEnd());
}

void ChallengeProgress::moveOnto(eng::Object& o, eng::Object* at) {
    if (!at) return;
    // The controls are laid out after the first frame: a sibling takes the other's layout place.
    auto* r = eng::ui::RectTransform::of(&o);
    auto* a = eng::ui::RectTransform::of(at);
    if (r && a && o.parent() == at->parent()) {
        r->anchorMin = a->anchorMin;
        r->anchorMax = a->anchorMax;
        const eng::Vec2 sa = a->sizeDelta(), sr = r->sizeDelta();
        // Works through centres so that different pivots and sizes still line up: a target at 100
        // with width 40 and pivot 0 has its centre at 120, so a control 60 wide with pivot 0 goes
        // to 90.
        const eng::Vec2 centre =
            a->anchoredPosition() + eng::Vec2{sa.x * (0.5f - a->pivot.x), sa.y * (0.5f - a->pivot.y)};
        r->setAnchoredPosition(centre - eng::Vec2{sr.x * (0.5f - r->pivot.x), sr.y * (0.5f - r->pivot.y)});
        return;
    }
    o.transform().setPosition(at->transform().position());
}

void ChallengeProgress::refresh() {
    const auto& r = GameSession::sceneAttempt().challengeResult;
    for (size_t i = 0; i < dots.size(); ++i)
        if (eng::Object* d = dots[i].get())
            if (auto* img = d->getComponent<eng::ui::Image>())
                img->color = i >= r.size() ? eng::Color::white() : (r[i] ? winColor : loseColor);
}

eng::Routine ChallengeProgress::waitEnd() {
    co_await eng::WaitUntil{[] {
        GameSession* s = GameSession::instance.get();
        return s && s->isEnd;
    }};
    // CheckIsGameOver adds a win to challengeResult before it sets isEnd, so the new dot gets its
    // colour here. A loss adds nothing: its dot stays white and the marker shows the loss.
    refresh();
    GameSession* s = GameSession::instance.get();
    if (eng::Object* fx = effect.get()) {
        fx->setActive(true);
        if (auto* img = fx->getComponent<eng::ui::Image>())
            eng::ui::UITween::color(*img, s && s->isWin() ? winColor : loseColor, FADE_SECONDS);
    }
    if (eng::Object* frame = object().find("frameEffect")) frame->setActive(false);
}
