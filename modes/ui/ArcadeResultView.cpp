/*
 * Shows the goals and coins of a finished training run, pays the coins and leads back to the menu
 * or into a continued run. start works out _goalCoins and schedules payGoalCoins; leave calls it
 * as well, and _paid lets just the first call through. _coins is the total that refreshCoin counts
 * up to, and a reward video raises it and pays its own share separately. What has been paid for
 * goals is kept in the current attempt, which outlives this view.
 */
#include "modes/ui/ArcadeResultView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "modes/CalCoinKickUtil.h"
#include "modes/ui/CoinKickView.h"
#include "services/CoinUtil.h"
#include "services/ui/ConnectGPlayAlert.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ShowAwardADCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Gives null when the path or its Text is missing, so callers test the result before writing.
eng::ui::Text* label(eng::Object& root, const char* path) {
    eng::Object* o = root.find(path);
    return o ? o->getComponent<eng::ui::Text>() : nullptr;
}

void setActive(eng::Object& root, const char* path, bool on) {
    if (eng::Object* o = root.find(path)) o->setActive(on);
}

}  // namespace

ArcadeResultView* ArcadeResultView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/ArcadeResultView");
    return o ? o->getComponent<ArcadeResultView>() : nullptr;
}

float ArcadeResultView::countSeconds(int coins) {
    // 3 coins would take 0.1 s and are raised to 0.2, 12 coins take 0.4, and 90 coins would take 3
    // s and are cut to 0.6.
    return std::clamp(static_cast<float>(coins) / 30.0f, 0.2f, 0.6f);
}

void ArcadeResultView::start() {
    const int goals = AttemptSession::current().goalNum;
    // Done before the practice check, so a practice run with a career can raise the record too; a
    // lower result leaves it unchanged.
    if (const auto& record = CookieForLeague::currentLeagueData())
        record->bestTrainGoals = std::max(record->bestTrainGoals, goals);  // saved with the next save
    // refreshCoin later reads this text back as the number its count-up starts from.
    if (eng::ui::Text* t = label(object(), "Panel/coin/coinTxt")) t->setText(std::to_string(_coins));
    if (eng::ui::Text* t = label(object(), "Panel/top/scoreTxt")) t->setText(std::to_string(goals));
    setActive(object(), "Panel/coin/video", ShowAwardADCommand::haveRewardAds());
    setActive(object(), "Panel/btns/uploadBtn", goals != 0);
    _practice = LeagueSession::isPracticeTraining(CookieForLeague::currentLeagueData().get());
    // The early return leaves _goalCoins at 0 and schedules no payment, and _practice makes
    // payGoalCoins refuse when leave calls it.
    if (_practice) {
        _coins = 0;
        setActive(object(), "Panel/coin", false);
        setActive(object(), "Panel/practiceHint", true);
        // A run without a career says why it pays nothing.
        if (!CookieForLeague::currentLeagueData())
            if (eng::ui::Text* t = label(object(), "Panel/practiceHint")) t->setText(LM::getText("practiceNoCareer"));
        return;
    }
    // Only the goal coins this run has not been paid yet (a continued run ends here again).
    _goalCoins = std::max(0, CalCoinKickUtil::getCoinByGoals(goals) - AttemptSession::current().paidGoalCoins);
    _coins = _goalCoins;
    refreshCoin(COUNT_DELAY);
    eng::Weak<ArcadeResultView> self(this);
    // Leaving before this fires loses nothing, because leave makes the payment itself.
    _pay = eng::Tweens::delayedCall(this, PAY_DELAY, [self] {
        if (ArcadeResultView* v = self.get()) v->payGoalCoins();
    });
    setActive(object(), "Panel/practiceHint", false);
}

void ArcadeResultView::payGoalCoins() {
    if (_paid || _practice) return;
    _paid = true;
    // With nothing due there is no save and no coin notice, yet the payment counts as done.
    if (_goalCoins <= 0) return;
    if (const auto& career = CookieForLeague::currentLeagueData()) {
        CoinUtil::changeCoin(*career, _goalCoins);
        CookieForLeague::saveCurrentLeague();
    }
    // Kept in the attempt because the next result screen of a continued run is a new view, whose
    // start subtracts this sum.
    AttemptSession::current().paidGoalCoins += _goalCoins;
    LeagueSession::instance().onCoinChange();
}

void ArcadeResultView::refreshCoin(float delay) {
    eng::ui::Text* t = label(object(), "Panel/coin/coinTxt");
    if (!t) return;
    // Text that does not begin with a number leaves this at 0. Starting from the shown number lets
    // a later count go on from where the last one stood: with 20 shown and a video watched, it
    // runs from 20 to 120.
    int from = 0;
    const std::string& shown = t->text();
    std::from_chars(shown.data(), shown.data() + shown.size(), from);
    const int to = _coins;
    eng::Weak<eng::ui::Text> txt(t);
    // The lambda is not mutable and could not change an int captured by value, so the counter sits
    // behind a shared pointer.
    auto updates = std::make_shared<int>(0);
    // A count still running is stopped first; otherwise two tweens would write different numbers
    // to the same label.
    _count.kill();
    // The length follows the target, not the distance: 20 to 120 takes countSeconds(120), which is
    // 0.6 s.
    _count = eng::Tweens::value(this, 0, 1, countSeconds(to),
                                [txt, from, to, updates](float k) {
                                    eng::ui::Text* label = txt.get();
                                    if (!label) return;
                                    const int now = static_cast<int>(
                                        std::lround(static_cast<float>(from) + static_cast<float>(to - from) * k));
                                    label->setText(std::to_string(now));
                                    ++*updates;
                                    // The sound plays on every fourth update in the first 40
                                    // percent of the count, and a count to 0 stays silent.
                                    if (to > 0 && *updates % 4 == 0 && k < 0.4f)
                                        SoundManager::playSound(&SoundManager::woong, 0, 0.8f,
                                                                1 + 0.0001f * static_cast<float>(*updates));
                                })
                 .setDelay(delay)
                 .setEase(eng::Ease::Linear);
}

void ArcadeResultView::onAd() {
    // Asked again here, since start checked only when the screen opened and a video may be gone by
    // now.
    if (!ShowAwardADCommand::haveRewardAds()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    // Hidden before the video starts, so this screen offers its reward once.
    setActive(object(), "Panel/coin/video", false);
    eng::Weak<ArcadeResultView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            ArcadeResultView* v = self.get();
            // leave sets _destroyed when it asks for the object's removal, so a callback that
            // still finds the view on its way out stops here.
            if (!v || v->_destroyed) return;
            if (const auto& career = CookieForLeague::currentLeagueData()) {
                CoinUtil::changeCoin(*career, watchAdAwardCoins);
                CookieForLeague::saveCurrentLeague();
            }
            LeagueSession::instance().onCoinChange();
            // _goalCoins stays as it was, so the two payments do not overlap: with 20 goal coins,
            // the career gets 20 from payGoalCoins and 100 here, and _coins reaches 120.
            v->_coins += watchAdAwardCoins;
            v->refreshCoin(AD_COUNT_DELAY);
        },
        AD_CALLBACK_DELAY);
}

void ArcadeResultView::uploadScore() {
    GPlayService* gp = GPlayService::instance.get();
    if (!gp) {
        eng::Log::warn("Google play service is not exists");
        return;
    }
    if (!gp->isReady()) {
        ConnectGPlayAlert::create();
        return;
    }
    eng::Object* btn = object().find("Panel/btns/uploadBtn");
    // Disabled while the upload runs, so the score is not sent twice; onSetScore enables it again
    // after a failure.
    if (auto* b = btn ? btn->getComponent<eng::ui::Button>() : nullptr) b->interactable = false;
    eng::Weak<ArcadeResultView> self(this);
    gp->SubmitScore(CoinKickView::leaderboardID(), AttemptSession::current().goalNum, [self](bool ok) {
        if (ArcadeResultView* v = self.get()) v->onSetScore(ok);
    });
}

void ArcadeResultView::onSetScore(bool success) {
    eng::Object* btn = object().find("Panel/btns/uploadBtn");
    auto* b = btn ? btn->getComponent<eng::ui::Button>() : nullptr;
    if (success) {
        GameHint::create(LM::getText("scoreUploadSucess"), eng::ui::Palette::primary);
        if (b) b->interactable = false;
    } else {
        GameHint::create(LM::getText("scoreUploadFail"), eng::ui::Palette::danger);
        if (b) b->interactable = true;
    }
}

void ArcadeResultView::showLeaderboard() {
    CoinKickView::openLeaderboard();
}

void ArcadeResultView::leave() {
    if (_left) return;
    _left = true;
    // Paid before the view is destroyed, because the scheduled payment does nothing once its view
    // is gone.
    payGoalCoins();
    if (_coins > 0)
        if (GameHint* hint = GameHint::create(LM::getText("coinsadd_", _coins), eng::ui::Palette::accent))
            hint->object().dontDestroyOnLoad();  // the player reads it in the scene that comes next
    _destroyed = true;
    eng::Object::destroy(&object());
}

void ArcadeResultView::onMenu() {
    // leave ignores a second call by itself, but the scene change after it would still run, so the
    // flag is tested here as well.
    if (_left) return;
    leave();
    // Back where the run came from (the career scene opens the training entry screen again).
    StartAcademyCommand::leave();
}

void ArcadeResultView::onContinue() {
    if (_left) return;
    leave();
    // leave has settled the coins of this attempt by now; only then are the lives reset and the
    // scene loaded anew.
    AttemptSession::current().resetLife();
    eng::Engine::get().scenes().loadScene("KickScene");
}

void ArcadeResultView::hide() {
    leave();
}

void ArcadeResultView::onDestroy() {
    // Covers a view that goes away without leave, so a late video callback sees the flag in that
    // case too.
    _destroyed = true;
}
