/*
 * Draws one event as a list row and turns a press on a side's button into a fixture. refreshView()
 * fills the row from its bound data, then either shows the recorded score or starts countDown(),
 * which rewrites the remaining time and removes the row once the event has expired. Whether an
 * event is done is looked up in the current career's finished events rather than stored in the
 * row. startMatch() builds the fixture and hands it to the enclosing EventView. The second half
 * builds the template whose objects these methods fill.
 */
#include "modes/ui/EventRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/RowEffects.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "matchday/ui/TeamStarBar.h"
#include "modes/EventUtil.h"
#include "modes/ui/EventView.h"
#include "services/GMTTimer.h"

#include <cmath>

using namespace eng::ui;
using eng::Color;
using eng::Object;
using eng::Vec2;

// Null when the row has no data of this type bound. The shared pointer returned keeps the event
// alive for the caller even if the row is rebound meanwhile.
EventVOPtr EventRender::event() const {
    const EventVOPtr* e = dataAs<EventVOPtr>();
    return e ? *e : nullptr;
}

// Found by event id among the career's finished events; null means not done, or no event or
// career. The pointer refers to an element of that list, so use it at once and do not keep it
// across a change to the list.
const EventMatchResultVO* EventRender::result() const {
    const EventVOPtr e = event();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!e || !career) return nullptr;
    for (const EventMatchResultVO& r : career->finishedEvents)
        if (r.id == e->id) return &r;
    return nullptr;
}

bool EventRender::isDone() const {
    return result() != nullptr;
}

bool EventRender::isOutDate() const {
    const EventVOPtr e = event();
    // A row without an event is not out of date, so callers have to test for the event separately.
    return e && EventUtil::isOutDate(*e);
}

// Every widget is optional. An unknown team clears the name, shows 0 stars and hides the flag, so
// a reused row keeps nothing of the team it showed before.
void EventRender::showTeam(int team, Text* name, Image* icon, TeamStarBar* star, const LeagueStatusVO* career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, career);
    if (name) name->setText(t ? t->name : std::string());
    if (star) star->setStar(t ? t->star : 0);
    if (icon) {
        const bool national = t && t->isNationalTeam();
        // Club sides have no flag here: the icon is hidden and its old sprite is left as it was.
        icon->object().setActive(national);
        if (national) icon->sprite = KitIcons::flag(team);
    }
}

void EventRender::refreshView() {
    ARender::refreshView();
    // Stops the loop of the previous binding first. Otherwise two loops could write the same
    // label, or an old one could overwrite the "done" text set below.
    stopRoutine(countDown_);
    const EventVOPtr e = event();
    if (!e) return;
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    showTeam(e->team1, team1Txt.get(), team1Icon.get(), team1Star.get(), career);
    showTeam(e->team2, team2Txt.get(), team2Icon.get(), team2Star.get(), career);
    if (Text* t = awardTxt.get()) t->setText(std::to_string(e->awardCoins));
    if (Text* t = titleTxt.get()) t->setText(e->name);
    if (Text* t = expTxt.get()) t->setText(std::to_string(e->exp));
    int side = 1;
    for (Button* b : {btn1.get(), btn2.get()}) {
        // The side advances before the null check, so a missing first button does not make the
        // second one show the first team.
        const int team = side++ == 1 ? e->team1 : e->team2;
        if (!b) continue;
        // Both buttons show the same price, as it belongs to the event and not to the side.
        if (Object* c = b->object().find("cost/Text"))
            if (Text* t = c->getComponent<Text>()) t->setText("-" + std::to_string(e->costGems));
        if (Object* l = b->object().find("Text"))
            if (Text* t = l->getComponent<Text>()) {
                TeamVOPtr vo = TeamsConfigProxy::instance().getTeamVOByID(team, career);
                t->setText(LM::getText("playFor_", {vo ? vo->name : std::string()}));
            }
    }
    const EventMatchResultVO* done = result();
    // The done badge and the buttons share one place in the card, so exactly one of them is
    // switched on.
    if (Object* o = doneObj.get()) o->setActive(done != nullptr);
    if (Object* o = btnsObj.get()) o->setActive(done == nullptr);
    if (done) {
        // Goals are printed in the order team1, team2, which matches the left and right columns
        // whichever side the player took.
        if (Text* t = pointTxt.get())
            t->setText(std::to_string(done->team1Goals) + "  :  " + std::to_string(done->team2Goals));
        if (Text* t = timeTxt.get()) t->setText(LM::getText("eventDone"));
        // A finished event gets no count-down, so its row is not removed when the event's end time
        // passes.
        return;
    }
    if (Text* t = pointTxt.get()) t->setText("-");
    countDown_ = startRoutine(countDown());
}

eng::Routine EventRender::countDown() {
    for (;;) {
        // Read afresh on each turn, because the row's data may have changed during the wait.
        const EventVOPtr e = event();
        if (!e) co_return;
        if (EventUtil::isOutDate(*e)) {
            // The list is told before the row is destroyed, while the row can still reach it
            // through its parents.
            if (EventView* list = getComponentInParent<EventView>()) list->onEventOutOfDate();
            Object::destroy(&object());
            // The loop has to end here: the code below would go on working with a row that has
            // just been destroyed.
            co_return;
        }
        // Time left is measured on the server clock. The fraction is dropped for display, so 90.7
        // seconds reads as 90.
        const double left = e->endSeconds - GMTTimer::nowServerSeconds();
        if (Text* t = timeTxt.get())
            t->setText(LM::getText("eventEndTime_", {TimeUtil::GetTimeString(static_cast<int64_t>(std::floor(left)))}));
        co_await eng::WaitSeconds{TICK_SECONDS};
    }
}

void EventRender::startMatch(bool homeTeam) {
    SoundManager::playSound(&SoundManager::btnClickSound);
    const EventVOPtr e = event();
    // Checked again at the press, because the event may have expired since the last tick while the
    // button was still showing.
    if (!e || isDone() || isOutDate()) return;
    auto evo = std::make_shared<EncounterVO>();
    evo->team1 = e->team1;
    evo->team2 = e->team2;
    evo->eventVO = e;
    // The fixture keeps the event's order of teams and records the player's choice apart from it.
    // For teams 3 and 9, the second button leaves team1 as 3 and team2 as 9 and sets myEventTeam
    // to 9.
    evo->myEventTeam = homeTeam ? e->team1 : e->team2;
    // No gems are taken here; the event is passed along with the fixture. A row outside an
    // EventView starts nothing.
    if (EventView* list = getComponentInParent<EventView>()) list->startEventMatch(evo, *e);
}

// ---------------------------------------------------------------- template

namespace {

constexpr float ROW_H = 390, ROW_W = 696, SIDE_W = 250;
const Vec2 TOP{0.5f, 1}, CENTRE{0.5f, 0.5f};

/** A label placed by its centre; it shrinks to one line when its text is too long. */
Text* placedText(Text* t, Vec2 anchor, Vec2 pos, Vec2 size) {
    t->getComponent<RectTransform>()->place(anchor, pos, size, CENTRE);
    t->raycastTarget = false;
    // Overflow keeps the text from wrapping, and best fit then shrinks it, down to size 14 at the
    // least.
    t->horizontalOverflow = eng::HorizontalWrap::Overflow;
    t->bestFit = true;
    t->minFontSize = 14;
    return t;
}

/** One side: its flag (national teams), name and stars, centred in a column. */
void sideColumn(Object* card, int n, float x, EventRender* row) {
    // The number becomes part of the object names, such as "team1/team1Txt", which must agree with
    // the declared paths.
    const std::string s = std::to_string(n);
    Object* col = Style::element("team" + s, card);
    // With centres at -210 and 210 and a width of 250, the columns cover -335 to -85 and 85 to
    // 335. That fits the 696 wide row and leaves the middle free for the 120 wide score.
    col->getComponent<RectTransform>()->place(TOP, {x, -172}, {SIDE_W, 140}, CENTRE);
    Image* icon = Style::image(col, "team" + s + "Icon", Color::white());
    icon->getComponent<RectTransform>()->place(CENTRE, {0, 44}, {72, 48}, CENTRE);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Text* name = placedText(
        Style::text(col, "team" + s + "Txt", "", TypeSize::body, Palette::text, eng::TextAnchor::MiddleCenter, true),
        CENTRE, {0, -2}, {SIDE_W, 44});
    TeamStarBar* star = TeamStarBar::build(col, "team" + s + "Star", 28);
    star->getComponent<RectTransform>()->place(CENTRE, {0, -44}, {140, 28}, CENTRE);
    (n == 1 ? row->team1Txt : row->team2Txt) = name;
    (n == 1 ? row->team1Icon : row->team2Icon) = icon;
    (n == 1 ? row->team1Star : row->team2Star) = star;
}

/** A reward chip: an icon or a short label, then the amount. */
Text* rewardChip(Object* card, const std::string& name, float x, const std::shared_ptr<Sprite>& sprite,
                 const std::string& labelKey) {
    Image* chip = Style::image(card, name, Palette::surfaceAlt, Style::pill());
    // Two chips 200 wide at -110 and 110 leave a gap of 20 between them.
    chip->getComponent<RectTransform>()->place(TOP, {x, -268}, {200, 52}, CENTRE);
    chip->raycastTarget = false;
    Object* c = &chip->object();
    if (sprite) {
        Image* icon = Style::image(c, "icon", Color::white(), sprite);
        icon->getComponent<RectTransform>()->place({0, 0.5f}, {34, 0}, {40, 40}, CENTRE);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    } else {
        placedText(MenuKit::keyedText(c, "icon", labelKey, TypeSize::small, Palette::info,
                                      eng::TextAnchor::MiddleCenter, true),
                   {0, 0.5f}, {40, 0}, {64, 40});
    }
    // Centred 130 from the left edge and 110 wide, the amount covers 75 to 185. The widest label
    // ends at 72, so the two do not meet.
    return placedText(Style::text(c, "Text", "", TypeSize::body, Palette::accent, eng::TextAnchor::MiddleCenter, true),
                      {0, 0.5f}, {130, 0}, {110, 44});
}

/** A side's play button: "Play for ..." and its gem price in a chip at the right. */
Button* playButton(Object* parent, const std::string& name, float x) {
    // Created with an empty label, because refreshView() writes the team's name into it.
    Button* b = Style::button(parent, name, "", ButtonKind::Primary, {330, 80});
    b->getComponent<RectTransform>()->place(CENTRE, {x, 0}, {330, 80}, CENTRE);
    if (Object* label = b->object().find("Text")) {
        // The 104 inset keeps the label off the price chip, which covers 8 to 96 measured from the
        // right edge.
        label->getComponent<RectTransform>()->stretch(20, 4, 104, 4);
        if (Text* t = label->getComponent<Text>()) {
            t->fontSize = TypeSize::caption;
            t->horizontalOverflow = eng::HorizontalWrap::Overflow;
        }
    }
    Image* cost = Style::image(&b->object(), "cost", Palette::primaryDark, Style::pill());
    cost->getComponent<RectTransform>()->place({1, 0.5f}, {-52, 0}, {88, 54}, CENTRE);
    cost->raycastTarget = false;
    Image* gem = Style::image(&cost->object(), "icon", Color::white(), MatchDayArt::gem());
    gem->getComponent<RectTransform>()->place({0, 0.5f}, {24, 0}, {30, 30}, CENTRE);
    gem->preserveAspect = true;
    gem->raycastTarget = false;
    placedText(
        Style::text(&cost->object(), "Text", "", TypeSize::caption, Palette::text, eng::TextAnchor::MiddleCenter, true),
        CENTRE, {14, 0}, {50, 40});
    return b;
}

Object* buildRow(Object* parent) {
    Object* root = Style::element("EventRender", parent);
    root->getComponent<RectTransform>()->setSizeDelta({ROW_W, ROW_H});
    // The preferred height lets a layout group that stacks the rows give each one its full size.
    root->addComponent<LayoutElement>()->preferredHeight = ROW_H;
    auto* row = root->addComponent<EventRender>();
    Image* card = Style::image(root, "Panel", Palette::surface, Style::roundedPanel());
    card->getComponent<RectTransform>()->stretch(0, 0, 0, 0);
    card->raycastTarget = false;
    card->object().addComponent<FBSocreRenderEffect>();
    Object* p = &card->object();

    row->titleTxt = placedText(
        Style::text(p, "titleTxt", "", TypeSize::heading, Palette::accent, eng::TextAnchor::MiddleCenter, true), TOP,
        {0, -42}, {640, 48});
    row->timeTxt =
        placedText(Style::text(p, "timeTxt", "", TypeSize::caption, Palette::textMuted), TOP, {0, -84}, {640, 32});
    sideColumn(p, 1, -210, row);
    sideColumn(p, 2, 210, row);
    row->pointTxt =
        placedText(Style::text(p, "pointTxt", "-", TypeSize::title, Palette::text, eng::TextAnchor::MiddleCenter, true),
                   TOP, {0, -172}, {120, 70});
    row->awardTxt = rewardChip(p, "award", -110, MatchDayArt::coin(), "");
    row->expTxt = rewardChip(p, "exp", 110, nullptr, "exp");

    Object* btns = Style::element("btnsObj", p);
    btns->getComponent<RectTransform>()->place(TOP, {0, -338}, {ROW_W, 84}, CENTRE);
    Button* b1 = playButton(btns, "btn1", -172);
    Button* b2 = playButton(btns, "btn2", 172);
    row->btn1 = b1;
    row->btn2 = b2;
    row->btnsObj = btns;
    // The handlers hold the row weakly, because countDown() can destroy it while the list stays
    // open.
    eng::Weak<EventRender> w(row);
    b1->onClick.add(
        [w] {
            // True means the player takes team1, the side in the left column.
            if (EventRender* r = w.get()) r->startMatch(true);
        },
        eng::LifeRef(row));
    b2->onClick.add(
        [w] {
            if (EventRender* r = w.get()) r->startMatch(false);
        },
        eng::LifeRef(row));

    // Placed at the same height as the buttons, since refreshView() shows one or the other.
    Image* done = Style::image(p, "doneObj", Palette::primaryDark, Style::pill());
    done->getComponent<RectTransform>()->place(TOP, {0, -338}, {340, 76}, CENTRE);
    done->raycastTarget = false;
    Image* check = Style::image(&done->object(), "icon", Color::white(), StartArt::icon(MenuIcon::Check));
    check->getComponent<RectTransform>()->place({0, 0.5f}, {48, 0}, {44, 44}, CENTRE);
    check->raycastTarget = false;
    placedText(MenuKit::keyedText(&done->object(), "Text", "win", TypeSize::body, Palette::text,
                                  eng::TextAnchor::MiddleCenter, true),
               CENTRE, {26, 0}, {240, 56});
    row->doneObj = &done->object();
    return root;
}

}  // namespace

void EventRender::registerTemplate() {
    eng::Templates::add(TEMPLATE, buildRow);
    // The paths mirror the names given in buildRow() and its helpers. refreshView() also finds
    // "cost/Text" and "Text" under each button by name, so a rename has to be made in all of these
    // places.
    ViewPaths::declare(
        TEMPLATE, {"Panel/titleTxt", "Panel/timeTxt", "Panel/pointTxt", "Panel/team1/team1Txt", "Panel/team2/team2Txt",
                   "Panel/team1/team1Icon", "Panel/team2/team2Icon", "Panel/team1/team1Star", "Panel/team2/team2Star",
                   "Panel/award/Text", "Panel/exp/Text", "Panel/btnsObj/btn1/cost/Text", "Panel/btnsObj/btn1/Text",
                   "Panel/btnsObj/btn2/cost/Text", "Panel/btnsObj/btn2/Text", "Panel/doneObj"});
}
