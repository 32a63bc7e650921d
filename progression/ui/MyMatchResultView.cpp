/*
 * Shows what a career match paid and books it when OK is tapped. create() hands the result over,
 * start() turns it into a MatchReward, and setUpLines() lays out and animates the lines and
 * totals. Delayed calls then lead to decideAdOffer(), which enables OK a moment later, and onOk()
 * pays and leaves. totalCoin and totalExp carry the sums between these steps, and a watched video
 * raises totalCoin before payment. Elements are found by path, so the names built in
 * registerTemplate() must match those looked up in the other methods.
 */
#include "progression/ui/MyMatchResultView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"
#include "progression/UpdateUsingItemCommand.h"
#include "services/AM.h"
#include "services/GMTTimer.h"
#include "services/ui/AchievementTriggers.h"
#include "services/ui/ShowAwardADCommand.h"

#include <cstdlib>

using namespace eng;
using namespace eng::ui;
using viewparts::part;
using viewparts::setText;

namespace {

// An unknown team gives an empty name, so the score line still shows the goals.
std::string teamName(int id, const LeagueStatusVO* career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, career);
    return t ? t->name : std::string();
}

/** Grey for an extra of nothing, white with black text for one that pays. */
void styleExtra(Object& root, const std::string& badge, int amount) {
    const Color grey(0.34f, 0.38f, 0.42f, 1), greyText(0.62f, 0.66f, 0.7f, 1);
    if (auto* img = part<Image>(root, badge)) img->color = amount > 0 ? Color::white() : grey;
    // Both texts are children of the badge, so the suffixes extend its path:
    // "Panel/total/coin/extra" gives "Panel/total/coin/extra/plus".
    for (const char* t : {"/extraTxt", "/plus"})
        if (auto* x = part<Text>(root, badge + t)) x->color = amount > 0 ? Color(0, 0, 0, 1) : greyText;
}

}  // namespace

// Gives null when the template yields no object or no view on it. The result has to be stored
// before start() runs, because the whole reward is computed from it there.
MyMatchResultView* MyMatchResultView::create(const MatchResult& result) {
    Object* o = Templates::instantiate(TEMPLATE);
    MyMatchResultView* v = o ? o->getComponent<MyMatchResultView>() : nullptr;
    if (v) v->result = result;
    return v;
}

void MyMatchResultView::awake() {
    instance = this;
}

// The shared handle is cleared if it still points here or at nothing; a newer view that has taken
// it over in awake() keeps it. The destroyed flag stops onOk() and the video's callback from
// working on a dead screen.
void MyMatchResultView::onDestroy() {
    destroyed = true;
    if (instance.get() == this || !instance) instance.reset();
}

// The whole text must be a number: "120" gives 120, while an empty text or "120 x" gives 0,
// because strtol stops before the end.
int MyMatchResultView::shownNumber(const Text& t) {
    const std::string& s = t.text();
    if (s.empty()) return 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' ? static_cast<int>(v) : 0;
}

// Tweens the number from what the label shows now, so a second count can take over a running one
// without a jump. If the coins show 120 on their way to 340 when a video adds 100, the new count
// runs from 120 to 440. A path without a Text is ignored, which lets callers name counters that a
// layout lacks.
void MyMatchResultView::countUp(const std::string& path, int target, float delay,
                                std::function<void(int, float)> onStep) {
    Text* t = part<Text>(object(), path);
    if (!t) return;
    const int from = shownNumber(*t);
    Weak<Text> wt(t);
    // Shared so that the count lives as long as the tween's callback, after this method has
    // returned.
    auto steps = std::make_shared<int>(0);
    // An older count on the same label would go on writing its own values between the new ones.
    Tweens::killTweensOf(t);
    Tweens::value(LifeRef(t), static_cast<float>(from), static_cast<float>(target), time,
                  [wt, steps, onStep, from, target](float v) {
                      Text* x = wt.get();
                      if (!x) return;
                      x->setText(std::to_string(static_cast<int>(std::lround(v))));
                      ++*steps;
                      // Progress from 0 to 1: counting 0 to 200, the value 50 gives 0.25. Equal
                      // ends report 1 at once, which avoids a division by zero. Steps are numbered
                      // from 1, as the counter goes up before the call.
                      if (onStep)
                          onStep(*steps, target == from ? 1.0f : (v - from) / static_cast<float>(target - from));
                  })
        .setDelay(delay);
}

// Works out the pay and copies the sums into the view's own fields. They are kept apart from
// reward because a video raises totalCoin later, while reward stays as computed. Without a career
// the reward keeps its default values and the screen still builds.
void MyMatchResultView::start() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Stands in for a boost when there is no session or none is set, so both references below have
    // something to bind to. It must outlive them, hence a local declared first.
    const BoostVO none;
    const BoostVO& eb =
        LeagueSession::hasInstance() && LeagueSession::instance().expBoost ? *LeagueSession::instance().expBoost : none;
    const BoostVO& cb = LeagueSession::hasInstance() && LeagueSession::instance().coinBoost
                            ? *LeagueSession::instance().coinBoost
                            : none;
    if (c) reward = MatchRewardUtil::compute(World::loaded(), *c, result, c->myTeam, eb, cb);
    totalCoin = reward.totalCoin;
    totalExp = reward.totalExp;
    extraExp = reward.extraExp;
    extraCoin = reward.extraCoin;
    setText(object(), "Panel/score",
            teamName(result.team1, c.get()) + "   " + std::to_string(result.team1Goals) + " - " +
                std::to_string(result.team2Goals) + "   " + teamName(result.team2, c.get()));
    setUpLines();
}

// Fills the lines, hides those that paid nothing, and schedules the appearance of everything on
// the screen. Salary and the match itself are marked as shown in every case; the others depend on
// the reward or the result.
void MyMatchResultView::setUpLines() {
    struct Line {
        bool shown;
        int coin = -1, exp = -1;  ///< -1: no such counter
        std::string desc;         ///< key of the description, with the count
        int count = 0;
    };
    const MatchReward& m = reward;
    const int g = result.playerGoals, a = result.playerAssist;
    // Matched to LINES by index, so entry 4 here is "bullEye" there. A new or moved line needs the
    // same change in LINES and in the labels, coins and exps tables of registerTemplate(). The
    // coins alone decide whether the goal and assist lines show, and their experience goes along.
    const Line lines[] = {
        {m.goalCoins != 0, m.goalCoins, m.goalExp, "goal", g},
        {m.assistCoins != 0, m.assistCoins, m.assistExp, "assist", a},
        {true, m.salary, -1, "", 0},
        {m.winBonus > 0, m.winBonus, -1, "", 0},
        {result.hitBullEye, -1, -1, "", 0},
        {true, -1, m.matchExp, "", 0},
        {m.passExp != 0, -1, m.passExp, "pass", result.passSucess},
        {m.dribbleExp != 0, -1, m.dribbleExp, "dribble", result.dribbleSucess},
        {m.manOfMatch, -1, m.manExp, "", 0},
    };
    // Counts the lines shown, while k walks through all of them. Position and delay follow i, so a
    // hidden line leaves neither a gap in the list nor a pause in the sequence. With just goal,
    // salary and match shown, they sit at -30, -88 and -146 and start at 1.0, 1.3 and 1.6 s.
    int i = 0;
    for (size_t k = 0; k < LINES.size(); ++k) {
        const std::string base = "Panel/content/" + LINES[k];
        Object* o = object().find(base);
        if (!o) continue;
        if (!lines[k].shown) {
            o->setActive(false);
            continue;
        }
        // Shown lines close up under each other.
        if (auto* rt = o->getComponent<RectTransform>())
            rt->setAnchoredPosition({0, -30.0f - 58.0f * static_cast<float>(i)});
        // Zero is a real amount and is still counted; just -1 means that the line has no such
        // counter.
        if (lines[k].coin >= 0) countUp(base + "/coin/Text", lines[k].coin, 0);
        // The bull's-eye has a fixed amount, written at once instead of counted, which is why its
        // entry above carries -1 for coins.
        if (LINES[k] == "bullEye")
            setText(object(), base + "/coin/Text", std::to_string(MatchRewardUtil::BULL_EYE_COINS));
        if (lines[k].exp >= 0) countUp(base + "/exp/Text", lines[k].exp, 0);
        if (!lines[k].desc.empty())
            setText(object(), base + "/descTxt", LM::getText(lines[k].desc) + " x " + std::to_string(lines[k].count));
        // The line appears: a fade and an out-back zoom after 1 + 0.3 i s, with a rising "dong".
        const float delay = 1.0f + 0.3f * static_cast<float>(i);
        // Alpha and scale are set now, not when the tween starts, so the line stays invisible
        // through its delay.
        auto* g2 = o->getOrAddComponent<CanvasGroup>();
        g2->alpha = 0;
        UITween::fade(*g2, 1.0f, 0.5f).setDelay(delay);
        o->transform().setLocalScale(Vec3(0.5f, 0.5f, 1));
        Weak<MyMatchResultView> self(this);
        Tweens::scale(o->transform(), Vec3(1, 1, 1), 0.5f).setEase(Ease::OutBack).setDelay(delay);
        Tweens::delayedCall(LifeRef(this), delay, [self] {
            if (MyMatchResultView* v = self.get())
                SoundManager::playSound(&SoundManager::dong, 0, 1, 1 + 0.02f * static_cast<float>(v->renderIndex));
        });
        ++i;
        ++renderIndex;
        // The slot after the last line: three lines leave 1.9 s here. The totals begin at that
        // moment, and decideAdOffer() is timed from it too.
        maxDelay = 1.0f + 0.3f * static_cast<float>(i);
    }
    // The totals.
    countUp("Panel/total/expBar/Text", totalExp, maxDelay);
    countUp("Panel/total/expBar/extra/extraTxt", extraExp, maxDelay);
    // The sound plays on steps 1, 5, 9 and so on during the first 40 percent of the count, so up
    // to 200 when counting from 0 to 500. A total that does not change reports progress 1 and
    // stays silent.
    countUp("Panel/total/coin/Text", totalCoin, maxDelay, [](int step, float t) {
        if (t <= 0.4f && step % 4 == 1)
            SoundManager::playSound(&SoundManager::woong, 0, 0.8f, 1 + 0.0001f * static_cast<float>(step));
    });
    countUp("Panel/total/coin/extra/extraTxt", extraCoin, maxDelay);
    styleExtra(object(), "Panel/total/expBar/extra", extraExp);
    styleExtra(object(), "Panel/total/coin/extra", extraCoin);
    // OK stays locked and the video button hidden until decideAdOffer() has run.
    if (Button* ok = closeBtn.get()) ok->interactable = false;
    if (Button* ad = adBtn.get()) ad->object().setActive(false);
    if (Object* energy = object().find("Panel/total/expBar/energy")) {
        auto* eg = energy->getOrAddComponent<CanvasGroup>();
        // Transparent unless the match brought free energy; the element itself stays active either
        // way.
        eg->alpha = 0;
        if (reward.freeEnergy) UITween::fade(*eg, 1.0f, 0.5f);
    }
    Weak<MyMatchResultView> self(this);
    // With three lines shown, maxDelay is 1.9, so the offer is decided at 2.1 s and OK opens at
    // 2.85 s.
    Tweens::delayedCall(LifeRef(this), maxDelay + 0.2f, [self] {
        if (MyMatchResultView* v = self.get()) v->decideAdOffer();
    });
}

// Runs once the totals have started. It shows the video button if one may be offered, and enables
// OK whether or not it was.
void MyMatchResultView::decideAdOffer() {
    const auto& c = CookieForLeague::currentLeagueData();
    const int weeks = c ? c->totalWeeks : 0;
    // A video watched in week 5 blocks the offer in weeks 5 and 6 (6 - 5 is not above 1) and
    // allows it again from week 7. The starting value of -2 lets even week 0 through, as 0 - (-2)
    // is 2. The week is static, so it carries over from one result screen to the next.
    if (Button* ad = adBtn.get(); ad && ShowAwardADCommand::haveRewardAds() && weeks - watchAdRound > 1) {
        ad->object().setActive(true);
        auto* g = ad->object().getOrAddComponent<CanvasGroup>();
        g->alpha = 0;
        UITween::fade(*g, 1.0f, 0.5f);
        ad->transform().setLocalScale(Vec3(0.2f, 0.3f, 0.3f));
        Tweens::scale(ad->transform(), Vec3(1, 1, 1), 0.5f).setEase(Ease::OutBack);
        AM::logEvent("matchAdsShow", "no_set_action", "", 0);
    }
    // Cleared for each match; finishing the video sets it again in watchAD().
    if (LeagueSession::hasInstance()) LeagueSession::instance().showAwardAD = false;
    Weak<MyMatchResultView> self(this);
    // The pause gives the offer time to fade in before OK can be tapped.
    Tweens::delayedCall(LifeRef(this), 0.75f, [self] {
        MyMatchResultView* v = self.get();
        if (!v) return;
        if (Button* ok = v->closeBtn.get()) ok->interactable = true;
        SoundManager::playSound(&SoundManager::btnLight);
    });
}

// The coins are granted in the callback, not on the tap, and just raise totalCoin: nothing reaches
// the career until onOk() pays. With no video available the player gets a notice and the button
// stays.
void MyMatchResultView::watchAD() {
    if (adShown) return;
    if (!ShowAwardADCommand::haveRewardAds()) {
        Alert::create(LM::getText("noAdsForNow"), nullptr, nullptr, false);
        return;
    }
    AM::logEvent("matchAdsClick", "no_set_action", "", 0);
    SoundManager::playSound(&SoundManager::btnClickSound);
    Weak<MyMatchResultView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            MyMatchResultView* v = self.get();
            // The video may end after the screen has gone or begun to go. The extra coins are then
            // dropped, since there is no payment left to add them to.
            if (!v || v->destroyed) return;
            v->totalCoin += watchAdAwardCoins;
            SoundManager::playSound(&SoundManager::woong);
            v->countUp("Panel/total/coin/Text", v->totalCoin, 0, [](int step, float t) {
                if (t <= 0.4f && step % 4 == 1)
                    SoundManager::playSound(&SoundManager::woong, 0, 0.8f, 1 + 0.0001f * static_cast<float>(step));
            });
            // From here on watchAD() returns at once, so one screen grants the coins a single
            // time.
            v->adShown = true;
            AM::logEvent("matchAdsFinish", "no_set_action", "", 0);
            if (LeagueSession::hasInstance()) LeagueSession::instance().showAwardAD = true;
            // Remembers the week for the gap check in decideAdOffer().
            if (const auto& c = CookieForLeague::currentLeagueData()) watchAdRound = c->totalWeeks;
        },
        0);
    // Hidden as soon as the video is requested, without waiting for its end, so a second tap
    // cannot ask for another.
    if (Button* ad = adBtn.get()) ad->object().setActive(false);
}

// Runs once per screen. Payment and the ageing of items both come before the save, so one write
// holds them together; the session is told of the new amounts after that.
void MyMatchResultView::onOk() {
    if (paid_ || destroyed) return;
    if (BackgroundSaver::busy()) return;  // a save is being written: the next tap pays
    // Set after the busy check: a tap that is turned away there must leave the reward open for the
    // next one.
    paid_ = true;
    const auto& career = CookieForLeague::currentLeagueData();
    // Pays from the view's fields, not from the sums inside reward, because just the fields
    // include a video. With 340 coins from the match, 100 from a video and 60 extra, 500 are paid.
    if (career) MatchRewardUtil::pay(*career, reward, totalCoin + extraCoin, totalExp + extraExp);
    result.usedGems = 0;
    // The order of the conditions matters. The items are aged whenever there is a career, even
    // without a session; the session is needed just for the notice that something expired.
    if (career &&
        !UpdateUsingItemCommand::excute(World::loaded(), *career, GMTTimer::nowLocalSeconds()).expired.empty() &&
        LeagueSession::hasInstance())
        LeagueSession::instance().onItemExpire();
    CookieForLeague::saveCurrentLeague();
    // Not bound to this view's life and captures nothing, since the view is on its way out before
    // the delay ends.
    DelayCall::call([] { screenLinks().roundResults(); }, NEXT_DELAY);
    // Blocks further taps on the screen while it zooms away.
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    if (LeagueSession::hasInstance()) {
        LeagueSession& s = LeagueSession::instance();
        s.onExpChange();
        s.onCoinChange();
        s.onGemChange();
    }
    AchievementTriggers::onMatchRewardsTaken(result.playerGoals, result.playerAssist, result.isManOfMatch());
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void MyMatchResultView::onClickExpBoost() {
    GameHint::create(LM::getText("needExpBoost"), Color::white());
}

void MyMatchResultView::onClickCoinBoost() {
    GameHint::create(LM::getText("needCoinBoost"), Color::white());
}

namespace {

/** A counter: a pill with an icon colour and a number "Text". */
Object* counter(Object* parent, const std::string& name, Color tint, Vec2 pos, Vec2 size) {
    // Callers pass 160 x 48, which gives an icon of 48 - 16 = 32, set 8 in from the left, with the
    // number kept clear of it. The number is named "Text" because setUpLines() looks for
    // "coin/Text" and "exp/Text".
    Image* pill = Style::image(parent, name, Palette::surfaceAlt, Style::pill());
    pill->getComponent<RectTransform>()->place({0, 0.5f}, pos, size, {0, 0.5f});
    pill->raycastTarget = false;
    Image* dot = Style::image(&pill->object(), "icon", tint, Style::circle());
    dot->getComponent<RectTransform>()->place({0, 0.5f}, {8, 0}, {size.y - 16, size.y - 16}, {0, 0.5f});
    dot->raycastTarget = false;
    Text* t = Style::text(&pill->object(), "Text", "0", TypeSize::body, Palette::text, TextAnchor::MiddleRight, true);
    t->getComponent<RectTransform>()->stretch(size.y, 0, 18, 0);
    t->raycastTarget = false;
    return &pill->object();
}

}  // namespace

// Builds the screen in code under the names the other methods look up. The buttons' handlers hold
// the view weakly and are tied to its life through LifeRef.
void MyMatchResultView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "MyMatchResultView", "matchResult", {660, 1120});
        // The popup's own close button would be a way out without payment, so it is hidden and OK
        // takes its place.
        p.closeBtn->object().setActive(false);
        auto* v = p.root->addComponent<MyMatchResultView>();
        Weak<MyMatchResultView> w(v);
        Text* score =
            Style::text(p.panel, "score", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
        score->getComponent<RectTransform>()->place({0.5f, 1}, {0, -160}, {600, 60}, {0.5f, 0.5f});
        score->bestFit = true;
        score->richText = false;
        // The reward lines: a description, then coins and experience.
        Object* content = Style::element("content", p.panel);
        content->getComponent<RectTransform>()->place({0.5f, 1}, {0, -200}, {600, 540}, {0.5f, 1});
        // Translation keys for the descriptions, by index in LINES. For goal, assist, pass and
        // dribble, setUpLines() replaces the text with one that carries the count.
        static const char* labels[] = {"goal",        "assist", "rewardSalary", "rewardWin", "rewardBullEye",
                                       "rewardMatch", "pass",   "dribble",      "rewardMan"};
        // Which counters each line gets, also by index. They have to fit the amounts in
        // setUpLines(): a number sent to a counter that was not built is dropped silently.
        // "bullEye" has a coin counter although its amount there is -1, because its fixed text
        // goes into it.
        static const bool coins[] = {true, true, true, true, true, false, false, false, false};
        static const bool exps[] = {true, true, false, false, false, true, true, true, true};
        int shownRow = 0;
        for (size_t k = 0; k < LINES.size(); ++k) {
            Object* line = Style::element(LINES[k], content);
            // Starting places with every line present; setUpLines() moves the lines again once it
            // knows which ones show.
            line->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30.0f - 58.0f * static_cast<float>(shownRow++)},
                                                       {600, 52}, {0.5f, 0.5f});
            line->addComponent<CanvasGroup>();
            Text* desc = MenuKit::keyedText(line, "descTxt", labels[k], TypeSize::caption, Palette::text,
                                            TextAnchor::MiddleLeft);
            desc->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {260, 52}, {0, 0.5f});
            desc->bestFit = true;
            if (coins[k]) counter(line, "coin", Palette::accent, {270, 0}, {160, 48});
            if (exps[k]) counter(line, "exp", Palette::info, {440, 0}, {160, 48});
        }
        // The totals: experience with its boost and the free energy; coins with theirs and the video.
        Image* total = Style::panel(p.panel, "total", Palette::surface);
        total->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {620, 230}, {0.5f, 0});
        Object* t = &total->object();
        // Both rows get the same child names, so the totals are addressed alike as "expBar/..."
        // and "coin/...".
        for (auto [name, y, tint, key] : {std::tuple{"expBar", -60.0f, Palette::info, "exp"},
                                          std::tuple{"coin", -160.0f, Palette::accent, "coin"}}) {
            Object* row = Style::element(name, t);
            row->getComponent<RectTransform>()->place({0.5f, 1}, {0, y}, {590, 70}, {0.5f, 0.5f});
            Text* label =
                MenuKit::keyedText(row, "label", key, TypeSize::body, Palette::textMuted, TextAnchor::MiddleLeft);
            label->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {136, 60}, {0, 0.5f});
            label->bestFit = true;  // "Monedas", "Esperienza"
            label->minFontSize = 22;
            Text* sum = Style::text(row, "Text", "0", TypeSize::title, tint, TextAnchor::MiddleRight, true);
            sum->getComponent<RectTransform>()->place({0, 0.5f}, {136, 0}, {154, 64}, {0, 0.5f});
            Image* extra = Style::image(row, "extra", Color::white(), Style::pill());
            extra->getComponent<RectTransform>()->place({0, 0.5f}, {310, 0}, {120, 48}, {0, 0.5f});
            Text* et = Style::text(&extra->object(), "extraTxt", "0", TypeSize::body, Palette::textDark,
                                   TextAnchor::MiddleCenter, true);
            et->getComponent<RectTransform>()->stretch(8, 0, 8, 0);
            Text* plus = Style::text(&extra->object(), "plus", "+", TypeSize::body, Palette::textDark,
                                     TextAnchor::MiddleLeft, true);
            plus->getComponent<RectTransform>()->stretch(12, 0, 8, 0);
            plus->raycastTarget = false;
            // A tap on the extra tells which boost pays it.
            Button* tip = extra->object().addComponent<Button>();
            const bool isExp = std::string(name) == "expBar";
            tip->onClick.add(
                [w, isExp] {
                    if (MyMatchResultView* x = w.get()) isExp ? x->onClickExpBoost() : x->onClickCoinBoost();
                },
                LifeRef(v));
        }
        // Looks up a row made by the loop above, so it has to come after it; the same goes for the
        // video button in the "coin" row.
        Image* energy = Style::image(t->find("expBar"), "energy", Palette::primary, Style::circle());
        energy->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {56, 56}, {1, 0.5f});
        Text* plusOne = Style::text(&energy->object(), "Text", "+1", TypeSize::caption, Palette::textDark,
                                    TextAnchor::MiddleCenter, true);
        plusOne->getComponent<RectTransform>()->stretch();
        Button* ad = MenuKit::keyedButton(t->find("coin"), "adBtn", "rewardVideo", ButtonKind::Accent, {140, 60});
        ad->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {140, 60}, {1, 0.5f});
        ad->onClick.add(
            [w] {
                if (MyMatchResultView* x = w.get()) x->watchAD();
            },
            LifeRef(v));
        v->adBtn = ad;
        Object* bottom = Style::element("bottom", p.panel);
        bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {600, 90}, {0.5f, 0});
        Button* ok = MenuKit::keyedButton(bottom, "closeBtn", "ok", ButtonKind::Primary, {320, 88});
        ok->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {320, 88});
        ok->onClick.add(
            [w] {
                if (MyMatchResultView* x = w.get()) x->onOk();
            },
            LifeRef(v));
        ok->interactable = false;  // until the lines and totals have counted up
        v->closeBtn = ok;
        return p.root;
    });
    // These repeat the element names used above, so a renamed element has to be changed here as
    // well as where it is looked up.
    std::vector<std::string> paths = {"Panel",
                                      "Panel/score",
                                      "Panel/total/expBar/Text",
                                      "Panel/total/expBar/extra",
                                      "Panel/total/expBar/extra/extraTxt",
                                      "Panel/total/expBar/energy",
                                      "Panel/total/coin/Text",
                                      "Panel/total/coin/extra",
                                      "Panel/total/coin/extra/extraTxt",
                                      "Panel/total/coin/adBtn",
                                      "Panel/bottom/closeBtn"};
    for (const std::string& l : LINES) paths.push_back("Panel/content/" + l + "/descTxt");
    ViewPaths::declare(TEMPLATE, paths);
}
