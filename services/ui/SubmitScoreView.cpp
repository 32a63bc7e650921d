/*
 * Shows the career's goals, assists and market value, and sends the chosen one to its leaderboard.
 * careerTotals gathers the numbers afresh for the display and again for a press on a score button.
 * A press passes readyOrAsk, which either lets it through or opens the connect alert; submit then
 * shows the loading text until the service answers and the board opens. Callbacks hold weak
 * handles, and destroyed marks a card that is closing, so late answers are dropped.
 */
#include "services/ui/SubmitScoreView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "career/CareerStatistics.h"
#include "core/LM.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/GameHint.h"
#include "services/ui/AchievementUtil.h"
#include "services/ui/ConnectGPlayAlert.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

SubmitScoreView* SubmitScoreView::create() {
    Object* o = Templates::instantiate("ui/league/SubmitScoreView");
    return o ? o->getComponent<SubmitScoreView>() : nullptr;
}

// Adds up past seasons from the history, league rounds and cups alike, and then the running
// season. Without a career the totals keep their defaults.
SubmitScoreView::Totals SubmitScoreView::careerTotals() {
    Totals t;
    const auto& r = CookieForLeague::currentLeagueData();
    if (!r) return t;
    auto add = [&t](const std::vector<RoundRecords>& rounds) {
        for (const RoundRecords& m : rounds) {
            t.goals += m.playerGoals;
            t.assists += m.assist;
        }
    };
    for (const HistroyVO& h : CookieForHistory::getHistory(r.get(), r->saveSlotID).value_or(std::vector<HistroyVO>{})) {
        add(h.roundRecords);
        for (const CupHistoryVO& c : h.cupRecords) {
            t.goals += c.playerGoals;
            t.assists += c.playerAssists;
        }
    }
    // A retired career counts through its history alone; its current records are left out.
    if (!r->retired) {
        add(r->records);
        for (const CupStatusVO& c : r->cupStatus) add(c.records);
    }
    t.marketValue = CareerStatistics::getMarketValue(World::loaded(), *r);
    return t;
}

// Puts a comma wherever the number of digits still to come is a multiple of three: 1234567 has 6
// left after the 1 and 3 after the 4, giving 1,234,567. A minus sign goes between the currency
// sign and the digits.
std::string SubmitScoreView::formatValue(int euros) {
    std::string digits = std::to_string(euros < 0 ? -euros : euros), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return std::string("\xE2\x82\xAC") + (euros < 0 ? "-" : "") + out;
}

void SubmitScoreView::start() {
    // build leaves the loading text active, so it has to be hidden before the first use.
    showLoading(false);
    const Totals t = careerTotals();
    if (Text* g = goalTxt.get()) g->setText(std::to_string(t.goals));
    if (Text* a = assistTxt.get()) a->setText(std::to_string(t.assists));
    if (Text* v = valueTxt.get()) v->setText(t.marketValue ? formatValue(*t.marketValue) : "-");
    // The market value can be missing; its button then disappears instead of offering a score that
    // does not exist.
    if (Object* b = object().find("Panel/btns/valueBtn")) b->setActive(t.marketValue.has_value());
}

void SubmitScoreView::showLoading(bool on) {
    if (Object* l = object().find("Panel/loading")) l->setActive(on);
}

// Answers true only when the service is ready now. After the connect alert the press is not
// resumed: a successful connection shows a hint, and the player presses again.
bool SubmitScoreView::readyOrAsk() {
    GPlayService* g = GPlayService::instance.get();
    if (!g) {
        Log::warn("no board: the games service does not exist");
        return false;
    }
    if (g->isReady()) return true;
    ConnectGPlayAlert::create();
    // Drops the listener of an earlier press first, so repeated presses while unconnected do not
    // stack up several success hints.
    g->OnConnectSuccessHandler.remove(connectedId_);
    Weak<SubmitScoreView> self(this);
    connectedId_ = g->OnConnectSuccessHandler.add(
        [self] {
            SubmitScoreView* v = self.get();
            if (!v) return;
            if (GPlayService* s = GPlayService::instance.get()) s->OnConnectSuccessHandler.remove(v->connectedId_);
            v->connectedId_ = 0;
            GameHint::create(LM::getText("connectGPSuccess"), Palette::primary);
        },
        this);
    return false;
}

void SubmitScoreView::submit(const std::string& board, int score) {
    if (!readyOrAsk()) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    showLoading(true);
    Weak<SubmitScoreView> self(this);
    GPlayService::instance->SubmitScore(board, score, [self, board](bool) {
        // Kept or not, the board opens, unless the card went meanwhile.
        SubmitScoreView* v = self.get();
        // The card may be closing yet still reachable through the weak handle, which is why
        // destroyed is tested as well.
        if (!v || v->destroyed) return;
        if (GPlayService* g = GPlayService::instance.get()) g->ShowLeaderBoard(board);
        v->showLoading(false);
    });
}

void SubmitScoreView::onGoals() {
    submit(GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS, careerTotals().goals);
}
void SubmitScoreView::onAssists() {
    submit(GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS, careerTotals().assists);
}

void SubmitScoreView::onValue() {
    const Totals t = careerTotals();
    // Tests the value again because the totals are computed anew on the press.
    if (t.marketValue) submit(GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE, *t.marketValue);
}

void SubmitScoreView::onAchievements() {
    if (!readyOrAsk()) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    AchievementUtil::show();
}

void SubmitScoreView::onClose() {
    if (destroyed) return;
    // Set before the destroy call, so a second close or a late score answer finds the card already
    // finished.
    destroyed = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

// Covers a card removed without onClose, and takes the connect listener off a service that may
// outlive it.
void SubmitScoreView::onDestroy() {
    destroyed = true;
    if (GPlayService* g = GPlayService::instance.get()) g->OnConnectSuccessHandler.remove(connectedId_);
}

Object* SubmitScoreView::build(Object* parent) {
    svc::Popup p = svc::popup(parent, "SubmitScoreView", "leaderboardsTitle", {640, 900}, svc::POPUP_ORDER);
    auto* v = p.root->addComponent<SubmitScoreView>();
    Object* btns = Style::element("btns", p.panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {560, 680}, {0.5f, 0});
    // One row of the score list: its button, its label key, the handler for a press and the member
    // that will hold its value text. Pointers to members let the loop fill in and wire the three
    // rows alike.
    struct Line {
        const char* name;
        const char* key;
        void (SubmitScoreView::*fn)();
        Weak<Text> SubmitScoreView::*txt;
    };
    const Line lines[] = {{"goalsBtn", "boardGoals", &SubmitScoreView::onGoals, &SubmitScoreView::goalTxt},
                          {"assistsBtn", "boardAssists", &SubmitScoreView::onAssists, &SubmitScoreView::assistTxt},
                          {"valueBtn", "boardValue", &SubmitScoreView::onValue, &SubmitScoreView::valueTxt}};
    // Rows are placed from the bottom edge: y runs 540, 390, 240, and 130 high buttons at steps of
    // 150 leave gaps of 20. The achievements button goes below them at 20.
    float y = 540;
    for (const Line& l : lines) {
        Button* b = Style::button(btns, l.name, "", ButtonKind::Secondary, {560, 130});
        b->getComponent<RectTransform>()->place({0.5f, 0}, {0, y}, {560, 130}, {0.5f, 0});
        // The button's own label is switched off because the row draws three texts of its own.
        if (Object* label = b->object().find("Text")) label->setActive(false);
        Text* name = svc::keyedText(&b->object(), "nameTxt", l.key, TypeSize::caption, Palette::textMuted,
                                    TextAnchor::MiddleLeft);
        svc::place(&name->object(), {0, 0.5f}, {30, 24}, {330, 40});
        name->bestFit = true;  // long board names (Spanish, Portuguese) shrink a little, never below readable
        name->minFontSize = 19;
        Text* value =
            Style::text(&b->object(), "valueTxt", "", TypeSize::title, Palette::text, TextAnchor::MiddleLeft, true);
        svc::place(&value->object(), {0, 0.5f}, {30, -22}, {380, 56});
        // The value text lies over the button and must not catch the press meant for it.
        value->raycastTarget = false;
        svc::keyedText(&b->object(), "goTxt", "submitScore", TypeSize::caption, Palette::primary,
                       TextAnchor::MiddleRight, true)
            ->getComponent<RectTransform>()
            ->place({1, 0.5f}, {-30, 0}, {160, 50}, {1, 0.5f});
        v->*(l.txt) = value;
        svc::wire(b, v, l.fn);
        y -= 150;
    }
    Button* ach = svc::keyedButton(btns, "achievementsBtn", "achievementsTitle", ButtonKind::Primary,
                                   {560, Metrics::buttonHeight});
    ach->getComponent<RectTransform>()->place({0.5f, 0}, {0, 20}, {560, Metrics::buttonHeight}, {0.5f, 0});
    svc::wire(ach, v, &SubmitScoreView::onAchievements);
    Text* loading = svc::keyedText(p.panel, "loading", "loading", TypeSize::caption, Palette::accent);
    loading->getComponent<RectTransform>()->place({0.5f, 1}, {0, -130}, {400, 40}, {0.5f, 0.5f});
    svc::wire(p.closeBtn, v, &SubmitScoreView::onClose);
    // The back key closes the pop-up itself, never the screen under it.
    Weak<SubmitScoreView> w(v);
    p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (SubmitScoreView* x = w.get()) x->onClose();
    };
    return p.root;
}
