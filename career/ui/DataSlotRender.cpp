/*
 * Shows one save slot and turns a tap into a load or a save. setSlot reads the slot's state and
 * career and hands the career to setData, and refreshView draws from those two. onClickRender
 * picks the action, but the work is done by the ChooseDataSlotView found up the parent chain,
 * through onLoad and onSave. build creates the children that the other methods look up by their
 * "Panel/..." paths.
 */
#include "career/ui/DataSlotRender.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/WizardKit.h"
#include "core/LM.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ViewParts.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

namespace {

// The nearest picker above the row wins. Outside a picker the result is null, and confirmLoad and
// confirmSave then do nothing.
ChooseDataSlotView* pickerOf(Object& row) {
    for (Object* o = row.parent(); o; o = o->parent())
        if (auto* v = o->getComponent<ChooseDataSlotView>()) return v;
    return nullptr;
}

}  // namespace

// Kept before a press can tint the card, because onMouseUp restores this colour.
void DataSlotRender::awake() {
    if (auto* img = viewparts::part<Image>(object(), "Panel")) orgColor = img->color;
}

void DataSlotRender::setSlot(int dex, bool forLoad) {
    slotDex = dex;
    isForLoad = forLoad;
    state = CookieForLeague::getSlotState(dex);
    std::shared_ptr<LeagueStatusVO> c;
    if (state == CookieForLeague::SlotState::Career)
        c = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(dex));
    // A slot reported as a career but yielding no data is downgraded, so that the row shows the
    // damaged text and saving there asks first.
    if (!c && state == CookieForLeague::SlotState::Career) state = CookieForLeague::SlotState::Damaged;
    setData(c);
    refreshView();
}

void DataSlotRender::refreshView() {
    ARender::refreshView();
    const std::shared_ptr<LeagueStatusVO>* p = career();
    // There are two ways to have no career: no data set at all, or a null shared_ptr, which
    // setSlot passes for empty and damaged slots. Both end as a null c.
    const LeagueStatusVO* c = p ? p->get() : nullptr;
    show(object(), "Panel/icon", c != nullptr);
    show(object(), "Panel/noDataLabel", c == nullptr);
    if (!c) {
        setText(object(), "Panel/nameTxt", "");
        setText(object(), "Panel/timeTxt", "");
        setText(object(), "Panel/roundTxt", "");
        setText(object(), "Panel/noDataLabel",
                LM::getText(state == CookieForLeague::SlotState::Empty ? "noCareerInSlot" : "slotDamaged"));
        return;
    }
    setText(object(), "Panel/nameTxt", c->myPlayerName);
    setText(object(), "Panel/timeTxt", c->date);
    if (c->retired) {
        setText(object(), "Panel/roundTxt", LM::getText("retired"));
    } else {
        const TeamStatusVO* me = c->myTeamStatus();
        LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(me ? me->leagueIndex : c->myLeagueIndex);
        // The shown round never exceeds the league's total: a stored round of 39 in a league of 38
        // reads 38. If the league is not found, the stored number is shown as it is.
        const int round = l ? std::min(c->round, l->totalRounds) : c->round;
        setText(object(), "Panel/roundTxt", LM::getText("roundAndSeasonInfo", c->season, round));
    }
}

void DataSlotRender::onMouseDown() {
    if (auto* img = viewparts::part<Image>(object(), "Panel")) img->color = PRESSED;
}

void DataSlotRender::onMouseUp() {
    if (auto* img = viewparts::part<Image>(object(), "Panel")) img->color = orgColor;
}

void DataSlotRender::onClickRender() {
    SoundManager::playSound(&SoundManager::selectSomething);
    const std::shared_ptr<LeagueStatusVO>* p = career();
    // A damaged slot has no career but still counts as used, so its file is not replaced without a
    // question.
    const bool used = (p && *p) || state != CookieForLeague::SlotState::Empty;
    if (isForLoad) {
        Log::info("load data " + std::to_string(slotDex));
        // In load mode a tap on an empty or damaged slot ends here, with just the sound and the
        // log line.
        if (p && *p) confirmLoad();
        return;
    }
    if (!used) {
        confirmSave();
        return;
    }
    // Something is in the slot (a career, or a file that cannot be read): ask before it goes.
    Weak<DataSlotRender> self(this);
    // The row may be gone when the answer comes, so the callback holds it weakly.
    Alert::create(
        LM::getText("saveAlert"),
        [self] {
            if (DataSlotRender* r = self.get()) r->confirmSave();
        },
        nullptr, true);
}

// The row changes only after the picker reports a successful save; otherwise it keeps showing the
// old content. It then takes the running career from memory and does not read the slot again.
void DataSlotRender::confirmSave() {
    ChooseDataSlotView* v = pickerOf(object());
    if (!v || !v->onSave(slotDex)) return;
    state = CookieForLeague::SlotState::Career;
    setData(CookieForLeague::currentLeagueData());
    refreshView();
}

void DataSlotRender::confirmLoad() {
    if (ChooseDataSlotView* v = pickerOf(object())) v->onLoad(slotDex);
}

void DataSlotRender::build(Object* parent, const std::string& name) {
    Image* card = WizardKit::row(parent, name, 150);
    Object* row = card->object().parent();
    Object* p = &card->object();
    Image* icon = Style::image(p, "icon", Palette::primary, Style::circle());
    icon->getComponent<RectTransform>()->place({0, 0.5f}, {26, 0}, {72, 72}, {0, 0.5f});
    icon->raycastTarget = false;
    Text* name1 = Style::text(p, "nameTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleLeft, true);
    name1->getComponent<RectTransform>()->place({0, 1}, {120, -18}, {440, 50}, {0, 1});
    name1->bestFit = true;
    // The name is typed by the player, so markup in it must appear as plain characters.
    name1->richText = false;
    Text* time = Style::text(p, "timeTxt", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleLeft);
    time->getComponent<RectTransform>()->place({0, 0}, {120, 56}, {440, 34}, {0, 0});
    Text* round = Style::text(p, "roundTxt", "", TypeSize::caption, Palette::accent, TextAnchor::MiddleLeft);
    round->getComponent<RectTransform>()->place({0, 0}, {120, 18}, {440, 34}, {0, 0});
    Text* none = Style::text(p, "noDataLabel", "", TypeSize::heading, Palette::textMuted, TextAnchor::MiddleCenter);
    none->getComponent<RectTransform>()->stretch();
    // The labels let touches through, so that a press lands on the card behind them.
    for (Text* t : {time, round, none}) t->raycastTarget = false;
    name1->raycastTarget = false;
    row->addComponent<DataSlotRender>();
}
