/*
 * Hides the numbered slots in awake(), then lets start() pick one for a live academy or league
 * attempt; replays are left alone so the replay methods can place the target themselves. The
 * choice passes through chooseSlot() and ends in showOnly(), which keeps visibleBullEye in step
 * with what is on screen. League attempts first pass leagueRefusal() and report a shown target
 * back to the session attempt.
 */
#include "modes/ui/BullEyes.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "modes/ui/BullEye.h"
#include "modes/ui/BullEyePlace.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <sstream>

namespace {

/** The keeper's x when the scene has a keeper. */
bool keeperX(float& x) {
    // An inactive keeper counts as no keeper, and x is then left untouched, so callers must test
    // the result before using it.
    eng::Object* k = KickSceneObjects::keeper();
    if (!k || !k->activeInHierarchy()) return false;
    x = k->transform().position().x;
    return true;
}

}  // namespace

void BullEyes::awake() {
    instance = this;
    for (int i = 1; i <= SLOTS; ++i)
        if (eng::Object* s = slot(i)) s->setActive(false);
}

void BullEyes::onDestroy() {
    // Clears the shared pointer only while it still names this holder, so a newer holder that has
    // already registered is not lost.
    if (instance.get() == this) instance.reset();
}

eng::Object* BullEyes::slot(int i) const {
    return object().find(std::to_string(i));
}

void BullEyes::start() {
    if (GameSession::sceneAttempt().isReplay) return;
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY)
        setBullEyeForAcademy();
    else if (GameSession::sceneAttempt().mode == GameMode::LEAGUE)
        setBullEyeForLeague();
}

int BullEyes::chooseSlot() const {
    int i = eng::Random::range(1, SLOTS + 1);
    float kx = 0;
    // The upper bound of range is exclusive: range(4, 7) yields 4 to 6 and range(1, 4) yields 1 to
    // 3.
    if (keeperX(kx)) i = kx > GameConfig::doorPos.x ? eng::Random::range(4, 7) : eng::Random::range(1, 4);
    return i;
}

eng::Object* BullEyes::showOnly(int i) {
    for (int k = 1; k <= SLOTS; ++k)
        if (eng::Object* s = slot(k)) s->setActive(k == i);
    eng::Object* shown = slot(i);
    // Set even when the slot is missing, so a stale target is never left behind as the visible
    // one.
    visibleBullEye = shown;
    if (shown) shown->transform().setLocalScale(eng::Vec3::one() * _scaleForLeague);
    return shown;
}

void BullEyes::setBullEyeForAcademy() {
    showOnly(chooseSlot());
}

std::string BullEyes::leagueRefusal(const LevelData& d) {
    if (!d.bullEye) return "the chance has no target";
    if (!ShoesBuff::kickBullEye(World::loadedItems(), CookieForLeague::currentLeagueData().get()))
        return "no bull's-eye shoes";
    // Without a simulator the league test is skipped and the remaining rules still decide.
    if (MatchSimulator* sim = MatchSimulator::instance.get())
        if (!sim->evo().isLeague()) return "not a league match";
    if (GameSession::sceneAttempt().shownBullEye) return "a target was shown in this match";
    if (!d.isNormal() && !d.isFreeKick()) return "not a shot or a free kick";
    return "";
}

void BullEyes::setBullEyeForLeague() {
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    if (!d || !leagueRefusal(*d).empty()) {
        object().setActive(false);
        return;
    }
    int i = chooseSlot();
    // A defender standing on the goal line covers the low and middle slots: a top corner instead.
    const bool onLine =
        std::any_of(d->enemeys.begin(), d->enemeys.end(), [](const eng::Vec3& p) { return p.z <= 0.15f; });
    if (onLine) {
        float kx = 0;
        // With no keeper to avoid, the corner is an even draw.
        const bool farSide = keeperX(kx) ? kx > GameConfig::doorPos.x : eng::Random::value() >= 0.5f;
        i = farSide ? 6 : 1;
    }
    // The attempt is marked only when a slot object was really shown.
    if (showOnly(i)) GameSession::sceneAttempt().haveBullEye = true;
}

void BullEyes::setBullEyeForAcademy2() {
    if (GameSession::sceneAttempt().showBezier) {
        object().setActive(false);
        return;
    }
    eng::Object* s = showOnly(1);
    if (!s) return;
    const int level = GameSession::sceneAttempt().level;
    float scale = 2;
    // Up to level 15 the scale stays 2, then it falls linearly to 0.75 at level 65 and holds
    // there. Level 40 gives 25 / 50 = 0.5, so 2 - 1.25 * 0.5 = 1.375.
    if (level > 15) scale = 2 + (0.75f - 2) * std::min(static_cast<float>(level - 15) / 50.0f, 1.0f);
    // Must follow showOnly(), which has just set the league scale.
    s->transform().setLocalScale(eng::Vec3::one() * scale);
    std::ostringstream line;
    line << "bulleye scale " << scale << " -- " << level;
    eng::Log::info(line.str());
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) BullEyePlace::setRandomPos(s);
}

eng::Object* BullEyes::setABullEyeForReplay(const eng::Vec3& pos) {
    // The holder may have been switched off by a refused league chance, which would keep its slots
    // hidden too.
    object().setActive(true);
    eng::Object* s = showOnly(1);
    if (!s) return nullptr;
    s->transform().setPosition(pos);
    if (BullEye* b = s->getComponentInChildren<BullEye>(true)) b->setEnabled(false);
    return s;
}

void BullEyes::showHitEffectForReplay() {
    eng::Object* s = visibleBullEye.get();
    if (!s) return;
    if (BullEye* b = s->getComponentInChildren<BullEye>(true)) b->showEffect();
    s->setActive(false);
}
