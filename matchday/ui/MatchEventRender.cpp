/*
 * Fills a commentary row for a match event: sound, texts, minute, side, kit icon, badges and the
 * effects of a miss or a shot. setData does the work in one pass, and the attacking team decides
 * whether the row is laid out from the left or mirrored from the right. Start and end lines are
 * laid out like the others and then stripped of their side. The shake and the badge effects go on
 * in tweens after setData returns, so they hold weak references to what they change.
 */
#include "matchday/ui/MatchEventRender.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/sound/SoundManager.h"
#include "core/ui/ViewParts.h"
#include "matchday/ui/GoalRenderEffect.h"
#include "matchday/ui/MatchNames.h"

#include <algorithm>
#include <memory>
#include <vector>

using eng::Object;
using eng::ui::Image;
using eng::ui::Text;

using viewparts::part;
using viewparts::setText;
using viewparts::show;

std::string MatchEventRender::scorerName(const MatchEventVO& vo) {
    // The user's own goal names him; a team-mate's goal from his chance names the team-mate drawn.
    if (vo.attackTeam == vo.myTeam && vo.playerTrigger && vo.isMyPlayerGoal) return MatchNames::myPlayerName();
    return MatchNames::attacker(vo.attackTeam, vo.shootPlayerDex);
}

// The steps do not run in the order of their numbers, and the order matters. The shake (4) reads
// the card's resting place, so it waits until the side (8) has laid the card out. The marker step
// (10) undoes the alignment and icons that step 8 set, so it must come later.
void MatchEventRender::setData(const MatchEventVO& vo, const std::string& desc, bool isGoalEvent, bool isMissEvent,
                               bool isShootEvent, bool, bool isSheild, bool isAttackBoost) {
    vo_ = vo;
    ARender::setData(vo);
    Object& row = object();
    Text* descTxt = part<Text>(row, "Panel/descTxt");
    Image* card = part<Image>(row, "Panel");
    const bool marker = vo.isStartEvent || vo.isEndEvent;

    // 1. Sound, and the miss colour of a line about the opponent's chance.
    if (!vo.playerTrigger && isMissEvent) {
        // The chain plays one sound per event and the first match wins. A goal from the user's own
        // chance, or one he assisted, is not cheered here and goes on to the later tests, ending
        // at the ordinary line sound unless it is a start or end event.
        SoundManager::playSound(&SoundManager::disappointSound);
        if (descTxt) descTxt->color = MISS_TEXT;
    } else if (!vo.playerTrigger && isGoalEvent && !vo.isMyPlayerAssist) {
        SoundManager::playSound(&SoundManager::cheerSound);
    } else if (vo.isStartEvent && vo.isFirstHalf) {
        SoundManager::playSound(&SoundManager::matchStartSound);
    } else if (vo.isEndEvent) {
        SoundManager::playSound(vo.isFirstHalf ? &SoundManager::firstHalfEndSound : &SoundManager::secondHalfEndSound);
    } else {
        SoundManager::playSound(&SoundManager::matchRender);
    }
    // 2. Start and end lines run across the row in green.
    if (marker && card) card->color = MARKER_CARD;
    // 3. The goal flash only on goal rows.
    if (auto* fx = row.getComponentInChildren<GoalRenderEffect>(true)) fx->setEnabled(isGoalEvent);
    // 5. The tension backdrop of an opponent's shot.
    const bool backdrop = isShootEvent && !vo.playerTrigger;
    show(row, "Panel/bg", backdrop);
    if (backdrop)
        if (auto* g = part<eng::ui::CanvasGroup>(row, "Panel/bg")) {
            // Starts from transparent, so the backdrop grows in on every shot instead of keeping
            // the alpha of an earlier fade.
            g->alpha = 0;
            eng::ui::UITween::fade(*g, 1, SHOT_BACKDROP_FADE);
        }
    // 6. The texts: a counted goal puts its line in the goal label and names the scorer.
    show(row, "Panel/nameTxt", false);
    // descTxt and goalTxt take turns: whichever does not carry the line is emptied, so the words
    // never appear twice.
    if (vo.isWin && isGoalEvent) {
        setText(row, "Panel/nameTxt", scorerName(vo));
        setText(row, "Panel/descTxt", "");
        setText(row, "Panel/goalTxt", desc);
    } else {
        setText(row, "Panel/descTxt", desc);
        setText(row, "Panel/goalTxt", "");
    }
    // 7. The minute as the clock showed it.
    const int minute = vo.isExtraTime ? vo.time + 90 : (vo.isFirstHalf ? vo.time : vo.time + 45);
    // vo.time starts again in each period, hence the offsets above: a time of 12 reads 12' in the
    // first half, 57' in the second and 102' in extra time.
    const std::string minuteText = std::to_string(minute) + "'";
    // 8. The attacking side: home on the left, away on the right, the badges beside the line.
    const bool home = vo.attackTeam == vo.homeTeam;
    show(row, "team1Icon", home);
    show(row, "time1Txt", home);
    show(row, "team2Icon", !home);
    show(row, "time2Txt", !home);
    setText(row, home ? "time1Txt" : "time2Txt", minuteText);
    if (descTxt) descTxt->alignment = home ? eng::TextAnchor::MiddleLeft : eng::TextAnchor::MiddleRight;
    for (const char* b : {"Panel/sheild", "Panel/attack"})
        if (Object* o = row.find(b)) {
            // Sibling order mirrors with the side. At home the shield and then the attack badge
            // end up last; away, each is moved to the front in turn, so the attack badge comes
            // first and the shield second.
            if (home)
                o->transform().setAsLastSibling();
            else
                o->transform().setAsFirstSibling();
        }
    // The card leaves room for the minute and the icon on the attacking side only.
    if (auto* rt = card ? card->getComponent<eng::ui::RectTransform>() : nullptr) {
        const float left = marker ? EDGE : (home ? SIDE_WIDTH : EDGE);
        const float right = marker ? EDGE : (home ? EDGE : SIDE_WIDTH);
        rt->stretch(left, EDGE / 2, right, EDGE / 2);
    }
    // 4. A miss shakes the card (about the place the side gave it).
    if (isMissEvent && card) shakeCard(*card);
    // 9. The side's kit, or its flag between national teams.
    const int side = home ? vo.homeTeam : vo.awayTeam;
    if (Image* icon = part<Image>(row, home ? "team1Icon" : "team2Icon"))
        icon->sprite = MatchNames::sideIcon(side, vo.homeTeam, vo.awayTeam, vo.myTeam);
    // 10. Start and end lines: no side, centred.
    if (marker) {
        // Step 8 has just shown one side's icon and minute, so all four are hidden again here.
        for (const char* p : {"team1Icon", "team2Icon", "time1Txt", "time2Txt"}) show(row, p, false);
        if (descTxt) descTxt->alignment = eng::TextAnchor::MiddleCenter;
    }
    // 11. The badges.
    onUseSheild(isSheild);
    onUseAttackBoost(isAttackBoost);
}

// Moves the card along straight legs between random offsets, with a swing that shrinks to nothing.
// The card must be at rest when this is called, because its present position is taken as the place
// to return to.
void MatchEventRender::shakeCard(Image& card) {
    auto* rt = card.getComponent<eng::ui::RectTransform>();
    if (!rt) return;
    const eng::Vec2 home = rt->anchoredPosition();
    // One point more than the number of legs: 0.5 seconds at 10 a second, for example, would give
    // 6 points and 5 legs.
    const int n = static_cast<int>(MISS_SHAKE_SECONDS * static_cast<float>(MISS_SHAKE_VIBRATO)) + 1;
    // Shared ownership keeps the points alive for the tween, which outlasts this call.
    auto points = std::make_shared<std::vector<eng::Vec2>>();
    eng::Rng& r = eng::Random::cosmetic();
    for (int i = 0; i < n; ++i) points->push_back({r.range(-1.0f, 1.0f), r.range(-1.0f, 1.0f)});
    eng::Weak<eng::ui::RectTransform> wrt(rt);
    eng::Tweens::value(rt, 0, 1, MISS_SHAKE_SECONDS, [wrt, home, points](float t) {
        eng::ui::RectTransform* x = wrt.get();
        if (!x) return;
        // Ends exactly on the resting place, leaving no remainder from the interpolation.
        if (t >= 1) {
            x->setAnchoredPosition(home);
            return;
        }
        // Maps t onto the list of points. With 6 points, t = 0.5 gives at = 2.5, halfway between
        // points 2 and 3, at half strength. The linear ease keeps the legs equal in time.
        const float at = t * static_cast<float>(points->size() - 1);
        const size_t i = static_cast<size_t>(at);
        const eng::Vec2 a = (*points)[i], b = (*points)[std::min(i + 1, points->size() - 1)];
        const float k = at - static_cast<float>(i);
        x->setAnchoredPosition(home + (a + (b - a) * k) * (MISS_SHAKE_STRENGTH * (1 - t)));
    }).setEase(eng::Ease::Linear);
}

void MatchEventRender::onUseSheild(bool value) {
    badge("Panel/sheild", value);
}
void MatchEventRender::onUseAttackBoost(bool value) {
    badge("Panel/attack", value);
}

// Shows or hides a badge; showing it fades the picture in while its "eff" child grows and fades
// out. Hiding returns early, so it starts no tween and makes no sound.
void MatchEventRender::badge(const std::string& path, bool value) {
    Object* b = object().find(path);
    if (!b) return;
    b->setActive(value);
    if (!value) return;
    if (auto* img = b->getComponent<Image>()) {
        img->color = eng::Color(1, 1, 1, 0);
        eng::ui::UITween::color(*img, eng::Color::white(), BADGE_SECONDS).setDelay(BADGE_DELAY);
    }
    if (Object* eff = b->find("eff")) {
        // The last run left this child inactive and scaled up, so both are reset before the new
        // tween.
        eff->setActive(true);
        eff->transform().setLocalScale(eng::Vec3::one());
        eng::Tweens::scale(eff->transform(), eng::Vec3::one() * BADGE_GLOW_SCALE, BADGE_SECONDS).setDelay(BADGE_DELAY);
        if (auto* glow = eff->getComponent<Image>()) {
            // The glow is at full alpha but must not be seen during the delay, so the image stays
            // off until the delayed call enables it and starts the fade. Fade and growth share the
            // same delay and length and therefore finish together.
            glow->setEnabled(false);
            glow->color.a = 1;
            eng::Weak<Image> wg(glow);
            eng::Weak<Object> we(eff);
            eng::Tweens::delayedCall(glow, BADGE_DELAY, [wg, we] {
                Image* g = wg.get();
                if (!g) return;
                g->setEnabled(true);
                eng::ui::UITween::fade(*g, 0, BADGE_SECONDS).onComplete([we] {
                    if (Object* o = we.get()) o->setActive(false);
                });
            });
        }
    }
    // Plays at once, not after BADGE_DELAY, and plays for each badge that is switched on.
    SoundManager::playSound(&SoundManager::enemeyMiss);
}
