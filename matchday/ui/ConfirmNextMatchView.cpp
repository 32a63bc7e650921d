/*
 * Builds and drives the pop-up shown before a match. refreshView() takes the encounter from
 * LeagueSession into evo_ and fills in teams, score line and items; refreshItems() redoes just the
 * boosts and shoes, and runs again when the item shop closes. The start button leads to an energy
 * check for league and cup matches or a gem charge for events. Both paths queue the match view,
 * close the pop-up and then run StartMatchCommand. onClose() sets _hiding, which the start and
 * cancel handlers test, so a second press during the closing animation has no effect.
 */
#include "matchday/ui/ConfirmNextMatchView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/ItemViewWatch.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/FirstLeg.h"
#include "matchday/ui/MatchNames.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/TeamStarBar.h"
#include "progression/EnergyControler.h"
#include "progression/StartMatchCommand.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/StartMatchItemRender.h"
#include "services/GemsUtil.h"

using eng::Object;
using eng::ui::Text;

using viewparts::part;
using viewparts::show;

namespace {

/** The first boost in use of a kind (coin or experience), or none. */
BoostVOPtr boostInUse(bool coin) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return nullptr;
    const World world = World::loaded();
    // Items whose id has no boost entry are passed over, and so are boosts of the other kind. If
    // several of the same kind are in use, the first in the list's order is returned.
    for (BoughtItemVO* item : c->getUsingItems(world, ItemVO::BOOST))
        if (BoostVOPtr b = world.boosts.getItemVOByID(item->itemID); b && b->isBoostCoin() == coin) return b;
    return nullptr;
}

// Without a loaded career the energy counts as 0, which makes startLeagueOrCupMatch() open the
// energy pop-up instead of starting.
int careerEnergy() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? EnergyControler::currentEnergy(*c) : 0;
}

}  // namespace

// Returns null when the template or its component cannot be had. The price is stored for
// startEventMatch(), the one place that charges it; league and cup matches ignore it.
ConfirmNextMatchView* ConfirmNextMatchView::create(int costGems) {
    Object* o = eng::Templates::instantiate(TEMPLATE);
    ConfirmNextMatchView* v = o ? o->getComponent<ConfirmNextMatchView>() : nullptr;
    if (v) v->costGems = costGems;
    return v;
}

void ConfirmNextMatchView::start() {
    // The callbacks below can outlive the pop-up, so they capture a weak handle and do nothing
    // once it is gone.
    eng::Weak<ConfirmNextMatchView> self(this);
    ItemViewWatch::watch(
        *this,
        [self] {
            if (ConfirmNextMatchView* v = self.get()) v->onItemViewShow();
        },
        [self] {
            if (ConfirmNextMatchView* v = self.get()) v->onItemViewHide();
        });
    MessageTable::listen(*this, StartMatchItemRender::CLICK_MESSAGE, [self](const std::any&) {
        if (ConfirmNextMatchView* v = self.get()) v->onClickItemRender();
    });
    refreshView();
}

// Gives an empty string when there is no career, no first leg for this encounter or no goals to
// show; refreshView() then keeps the line hidden. Goals of 2 and 1 give "2  agg  1", with the
// middle word taken from the language table.
std::string ConfirmNextMatchView::aggText(const EncounterVO& evo) {
    const auto& career = CookieForLeague::currentLeagueData();
    std::optional<SimpleRoundRecords> leg = career ? FirstLeg::of(World::loaded(), *career, evo) : std::nullopt;
    if (!leg) return {};
    // The opponent is the team that mySide() did not return. With team1 = 7, team2 = 12 and 12 as
    // the player's side, the comparison fails and team1, 7, is the opponent.
    const int opponent = MatchNames::mySide(evo) == evo.team1 ? evo.team2 : evo.team1;
    std::optional<std::pair<int, int>> goals = FirstLeg::legGoals(*leg, evo, opponent);
    if (!goals) return {};
    return std::to_string(goals->first) + "  " + LM::getText("agg") + "  " + std::to_string(goals->second);
}

void ConfirmNextMatchView::refreshView() {
    // evo_ is kept for refreshItems() and isHardForNextMatch(), which read it later. With no
    // encounter in the session there is nothing to show, so the pop-up removes itself before any
    // part is filled.
    evo_ = LeagueSession::instance().evo();
    if (!evo_) {
        Object::destroy(&object());
        return;
    }
    const auto& career = CookieForLeague::currentLeagueData();
    // The energy badge disappears only for a career that has the unlimited energy item; with no
    // career loaded it stays visible.
    show(object(), "Panel/energy", !(career && career->haveNoLimitEnergyItem));
    for (int side = 1; side <= 2; ++side) {
        // The career is passed along with the id and may be null here. A team that cannot be found
        // leaves an empty name and no stars, rather than the values of an earlier refresh.
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(side == 1 ? evo_->team1 : evo_->team2, career.get());
        const std::string n = std::to_string(side);
        if (Text* name = part<Text>(object(), "Panel/team" + n + "Txt")) name->setText(t ? t->name : std::string());
        if (auto* bar = part<TeamStarBar>(object(), "Panel/bar" + n)) bar->setStar(t ? t->star : 0);
    }
    show(object(), "Panel/hint", evo_->isEvent());
    // Hidden first and shown again only for a cup match with a line to print, so a repeated
    // refresh cannot leave an old score on view.
    show(object(), "Panel/agg", false);
    if (Text* title = part<Text>(object(), "Panel/titleTxt")) title->setText(MatchNames::title(*evo_));
    if (evo_->isCup()) {
        const std::string line = aggText(*evo_);
        if (!line.empty()) {
            if (Text* t = part<Text>(object(), "Panel/agg/Text")) t->setText(line);
            show(object(), "Panel/agg", true);
        }
    }
    refreshItems();
}

std::vector<std::any> ConfirmNextMatchView::shoeSlots() {
    std::vector<std::any> slots;
    const World world = World::loaded();
    const auto& c = CookieForLeague::currentLeagueData();
    // Each entry is a copy of the bought item, so a later change to the career shows up only after
    // the list is built again.
    if (c)
        for (BoughtItemVO* item : c->getUsingItems(world, ItemVO::SHOES)) slots.emplace_back(*item);
    // An empty std::any stands for the free slot. With 2 pairs worn and 5 in the catalogue the
    // list has 3 entries; with all 5 worn it has 5 and no free slot.
    if (slots.size() < world.shoes.itemList().size()) slots.emplace_back();
    return slots;
}

bool ConfirmNextMatchView::isHardForNextMatch() const {
    if (!evo_) return false;
    const auto& career = CookieForLeague::currentLeagueData();
    const int opponent = MatchNames::mySide(*evo_) == evo_->team1 ? evo_->team2 : evo_->team1;
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(opponent, career.get());
    // Without a career the level counts as 1, which is below HARD_BELOW_LEVEL, so the opponent's
    // ability alone decides. For a level 25 player an opponent of ability 75 is hard; at level 26
    // the same opponent is not.
    const int level = career ? ExpUtil::currentLevel(*career) : 1;
    return t && t->ability >= HARD_ABILITY && level < HARD_BELOW_LEVEL;
}

void ConfirmNextMatchView::refreshItems() {
    const bool event = evo_ && evo_->isEvent();
    // The first pass fills the coin slot and the second the experience slot. The slot names must
    // match those given to the buttons in registerTemplate().
    for (int i = 0; i < 2; ++i) {
        const bool coin = i == 0;
        const std::string slot = coin ? "Panel/boosts/agentRender" : "Panel/boosts/coachRender";
        BoostVOPtr b = boostInUse(coin);
        if (auto* icon = part<eng::ui::Image>(object(), slot + "/icon")) {
            // An event match greys the icon only; the slot's button stays active and still answers
            // a tap.
            icon->color = event ? eng::Color(0.5f, 0.5f, 0.5f, 1) : eng::Color::white();
            icon->sprite = MatchDayArt::boost(coin);
        }
        if (Text* none = part<Text>(object(), slot + "/noItem/Text")) none->setText(LM::getText(coin ? "coin" : "exp"));
        // Exactly one of the two is visible: the plus sign with its label while the slot is free,
        // or the icon while a boost is in use.
        show(object(), slot + "/noItem", !b);
        show(object(), slot + "/icon", b != nullptr);
    }
    std::vector<std::any> slots = shoeSlots();
    if (auto* list = part<SimpleVList>(object(), "Panel/shoes/listTrans"))
        list->setDataProvider(std::make_shared<std::vector<std::any>>(slots));
    // The count includes the free slot. With 3 pairs worn plus a free slot it is 4, so the hint
    // shows before a hard match; with 4 worn plus a free slot it is 5 and the hint stays hidden.
    show(object(), "Panel/equipHint", static_cast<int>(slots.size()) < FULL_SHOE_LIST && isHardForNextMatch());
}

// While an experience boost is in use a tap just shows its name; the shop opens only when the slot
// is free.
void ConfirmNextMatchView::onAddCoach() {
    if (BoostVOPtr b = boostInUse(false)) {
        GameHint::create(b->name(), eng::Color::white());
        return;
    }
    if (ItemView* shop = ItemView::create(ItemView::BOOSTS_TAB, false, false))
        shop->isBackToConfirmStartMatchView = true;
}

// The coin counterpart of onAddCoach(): a running coin boost shows its name, and a free slot opens
// the shop's boost tab.
void ConfirmNextMatchView::onAddAgent() {
    if (BoostVOPtr b = boostInUse(true)) {
        GameHint::create(b->name(), eng::Color::white());
        return;
    }
    if (ItemView* shop = ItemView::create(ItemView::BOOSTS_TAB, false, true))
        shop->isBackToConfirmStartMatchView = true;
}

void ConfirmNextMatchView::onClickItemRender() {
    if (ItemView* shop = ItemView::create(ItemView::SHOES_TAB, false, true)) {
        shop->showUnBoughtItemFirst = true;
        shop->isBackToConfirmStartMatchView = true;
    }
}

void ConfirmNextMatchView::onItemViewShow() {
    // The canvas is switched off while the shop is up and must be switched on again in
    // onItemViewHide(), or the pop-up would stay invisible.
    if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(false);
    // Set through the shared instance as well, so a shop opened by something other than this
    // pop-up's own buttons carries the flag too.
    if (ItemView* shop = ItemView::instance.get()) shop->isBackToConfirmStartMatchView = true;
}

void ConfirmNextMatchView::onItemViewHide() {
    if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(true);
    if (auto* g = part<eng::ui::CanvasGroup>(object(), "Panel")) {
        // The opacity drops to 0 first so that the fade starts from invisible; otherwise the panel
        // would appear at full strength as soon as the canvas is enabled.
        g->alpha = 0;
        eng::ui::UITween::fade(*g, 1, SHOW_AGAIN_FADE);
    }
    // The player may have bought or put on something in the shop, so the boosts, shoes and equip
    // hint are read again. Teams and title do not depend on it and are left alone.
    refreshItems();
}

void ConfirmNextMatchView::confirmStartNextMatch() {
    const auto& evo = LeagueSession::instance().evo();
    if (evo && evo->isEvent())
        startEventMatch();
    else
        startLeagueOrCupMatch();
}

void ConfirmNextMatchView::startLeagueOrCupMatch() {
    // Held by value, so the encounter stays alive for the delayed call even if the session moves
    // on to another one.
    const std::shared_ptr<EncounterVO> evo = LeagueSession::instance().evo();
    if (_hiding || !evo) return;
    const auto& career = CookieForLeague::currentLeagueData();
    SoundManager::playSound(&SoundManager::btnClickSound);
    // Running out of energy opens the refill pop-up and returns before onClose(), so this pop-up
    // stays open and Start can be pressed again afterwards.
    if (careerEnergy() <= 0 && !(career && career->haveNoLimitEnergyItem)) {
        AddEnergyView::create();
        return;
    }
    // The delayed call captures the encounter and not this view, because the pop-up may be
    // destroyed before the 0.85 seconds are over.
    DelayCall::call([evo] { MatchSimulateView::create(*evo); }, MATCH_DELAY);
    onClose();
    // The career is written only when the command reports success.
    if (career && StartMatchCommand::excute(World::loaded(), *career)) CookieForLeague::saveCurrentLeague();
}

void ConfirmNextMatchView::startEventMatch() {
    if (_hiding) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const std::shared_ptr<EncounterVO> evo = LeagueSession::instance().evo();
    const auto& career = CookieForLeague::currentLeagueData();
    // A missing career counts as 0 gems, so it can start only a free event. With a price of 20, a
    // balance of 15 stops here with the pop-up still open, while exactly 20 is enough.
    if (!evo || (career ? GemsUtil::gems(*career) : 0) < costGems) return;
    if (costGems > 0) {
        if (career) {
            GemsUtil::changeGems(*career, -costGems);
            // Saved right after the charge, because the save at the end of this method happens
            // only if StartMatchCommand returns true.
            CookieForLeague::saveCurrentLeague();
        }
        LeagueSession::instance().onGemChange();
    }
    DelayCall::call([evo] { MatchSimulateView::create(*evo); }, MATCH_DELAY);
    onClose();
    if (career && StartMatchCommand::excute(World::loaded(), *career)) CookieForLeague::saveCurrentLeague();
}

void ConfirmNextMatchView::onClose() {
    // Input is cut and _hiding set before any animation starts, so no button can start or cancel a
    // second time while the pop-up is leaving.
    if (auto* c = getComponent<eng::ui::Canvas>()) c->inputEnabled = false;
    _hiding = true;
    LeagueSession::instance().slidingUI();
    // A template without a zoom effect has no closing animation to play here, so the pop-up is
    // destroyed directly.
    if (auto* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    if (auto* s = object().getComponentInChildren<UISlideEffect>(true)) s->hide(false);
}

void ConfirmNextMatchView::onCancel() {
    if (_hiding) return;
    // The encounter's kind chooses the next screen: the event list for an event, the career hub
    // otherwise, also when there is no encounter. The delayed calls capture nothing, so they do
    // not need the pop-up to survive.
    const std::shared_ptr<EncounterVO> evo = LeagueSession::instance().evo();
    onClose();
    if (evo && evo->isEvent())
        DelayCall::call([] { screenLinks().eventList(); }, BACK_DELAY);
    else
        DelayCall::call([] { screenLinks().careerHub(); }, BACK_DELAY);
    SoundManager::playSound(&SoundManager::btnClickSound);
}

// ---------------------------------------------------------------- template

void ConfirmNextMatchView::registerTemplate() {
    using namespace eng::ui;
    eng::Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ConfirmNextMatchView", "nextMatch", {660, 1080});
        Object* panel = p.panel;
        auto* v = p.root->addComponent<ConfirmNextMatchView>();
        eng::Weak<ConfirmNextMatchView> w(v);
        // Ties a button to a member function. The handler copies the weak handle and the function
        // pointer, so it does not depend on the locals of this builder, which are gone by the time
        // of a click.
        auto wire = [&](Button* b, void (ConfirmNextMatchView::*fn)()) {
            b->onClick.add(
                [w, fn] {
                    if (ConfirmNextMatchView* x = w.get()) (x->*fn)();
                },
                eng::LifeRef(v));
        };
        wire(p.closeBtn, &ConfirmNextMatchView::onCancel);
        Text* title =
            Style::text(panel, "titleTxt", "", TypeSize::body, Palette::accent, eng::TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -160}, {600, 50}, {0.5f, 0.5f});
        title->bestFit = true;
        // Side 1 stands 165 units left of the centre and side 2 the same distance right. The
        // number in each name is how refreshView() finds the side again.
        for (int side = 1; side <= 2; ++side) {
            const float x = side == 1 ? -165.0f : 165.0f;
            const std::string n = std::to_string(side);
            Text* name = Style::text(panel, "team" + n + "Txt", "", TypeSize::heading, Palette::text,
                                     eng::TextAnchor::MiddleCenter, true);
            name->getComponent<RectTransform>()->place({0.5f, 1}, {x, -250}, {250, 64}, {0.5f, 0.5f});
            name->bestFit = true;
            TeamStarBar* bar = TeamStarBar::build(panel, "bar" + n, 36);
            bar->getComponent<RectTransform>()->place({0.5f, 1}, {x, -305}, {180, 36}, {0.5f, 0.5f});
        }
        Text* vs = MenuKit::keyedText(panel, "vs", "versus", TypeSize::heading, Palette::textMuted);
        vs->getComponent<RectTransform>()->place({0.5f, 1}, {0, -250}, {80, 64}, {0.5f, 0.5f});
        Image* agg = Style::image(panel, "agg", Palette::surface, Style::pill());
        agg->getComponent<RectTransform>()->place({0.5f, 1}, {0, -370}, {320, 52}, {0.5f, 0.5f});
        Text* aggLine = Style::text(&agg->object(), "Text", "", TypeSize::body, Palette::accent);
        aggLine->getComponent<RectTransform>()->stretch();
        // Occupies the same spot as the score pill above; refreshView() decides which of them is
        // visible.
        Text* hint = MenuKit::keyedText(panel, "hint", "eventMatchHint", TypeSize::caption, Palette::textMuted);
        hint->getComponent<RectTransform>()->place({0.5f, 1}, {0, -370}, {580, 52}, {0.5f, 0.5f});
        hint->bestFit = true;
        // The two boost slots: the coin agent and the experience coach.
        Object* boosts = Style::element("boosts", panel);
        boosts->getComponent<RectTransform>()->place({0.5f, 1}, {0, -500}, {600, 130}, {0.5f, 0.5f});
        // Pairs each slot name with its handler. refreshItems() treats agentRender as the coin
        // slot, so the name and the handler have to change together.
        const std::pair<const char*, void (ConfirmNextMatchView::*)()> slots[] = {
            {"agentRender", &ConfirmNextMatchView::onAddAgent}, {"coachRender", &ConfirmNextMatchView::onAddCoach}};
        for (int i = 0; i < 2; ++i) {
            Button* slot = Style::button(boosts, slots[i].first, "", ButtonKind::Secondary, {280, 120});
            slot->getComponent<RectTransform>()->place({0.5f, 0.5f}, {i == 0 ? -150.0f : 150.0f, 0}, {280, 120});
            // The button's own label is switched off because the slot draws its own text inside
            // noItem.
            if (Object* label = slot->object().find("Text")) label->setActive(false);
            Image* icon = Style::image(&slot->object(), "icon", eng::Color::white());
            icon->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {96, 96});
            icon->raycastTarget = false;
            Object* none = Style::element("noItem", &slot->object());
            none->getComponent<RectTransform>()->stretch();
            Image* plus = Style::image(none, "plus", Palette::primary, MatchDayArt::plus());
            plus->getComponent<RectTransform>()->place({0, 0.5f}, {34, 0}, {44, 44}, {0, 0.5f});
            plus->raycastTarget = false;
            Text* label =
                Style::text(none, "Text", "", TypeSize::body, Palette::text, eng::TextAnchor::MiddleLeft, true);
            // The plus sign spans 34 to 78 units from the left edge, so an inset of 92 leaves a
            // gap of 14 before the text.
            label->getComponent<RectTransform>()->stretch(92, 0, 16, 0);
            label->bestFit = true;
            wire(slot, slots[i].second);
        }
        Text* shoesTitle = MenuKit::keyedText(panel, "shoesTitle", "shoesWorn", TypeSize::caption, Palette::textMuted);
        shoesTitle->getComponent<RectTransform>()->place({0.5f, 1}, {0, -610}, {560, 40}, {0.5f, 0.5f});
        Object* shoes = Style::element("shoes", panel);
        shoes->getComponent<RectTransform>()->place({0.5f, 1}, {0, -700}, {600, 110}, {0.5f, 0.5f});
        Object* list = Style::element("listTrans", shoes);
        list->getComponent<RectTransform>()->stretch();
        auto* row = list->addComponent<HorizontalLayoutGroup>();
        row->spacing = Metrics::gap;
        row->childAlignment = eng::TextAnchor::MiddleCenter;
        list->addComponent<SimpleVList>()->renderPrefab = StartMatchItemRender::TEMPLATE;
        Text* equip = MenuKit::keyedText(panel, "equipHint", "equipMoreShoes", TypeSize::caption, Palette::accent);
        equip->getComponent<RectTransform>()->place({0.5f, 1}, {0, -790}, {580, 50}, {0.5f, 0.5f});
        equip->bestFit = true;
        Button* startBtn =
            MenuKit::keyedButton(panel, "startBtn", "startMatch", ButtonKind::Primary, {400, Metrics::buttonHeight});
        startBtn->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {400, Metrics::buttonHeight}, {0.5f, 0});
        wire(startBtn, &ConfirmNextMatchView::confirmStartNextMatch);
        // The energy a league or cup match costs, beside the start button.
        Image* energy = Style::image(panel, "energy", Palette::surface, Style::pill());
        // The start button is 400 wide and centred, so it ends 200 right of the middle. This 100
        // wide badge, centred at 262, begins at 212 and leaves a gap of 12.
        energy->getComponent<RectTransform>()->place({0.5f, 0}, {262, 166}, {100, 56}, {0.5f, 0});
        energy->raycastTarget = false;
        Image* bolt = Style::image(&energy->object(), "icon", Palette::accent, MatchDayArt::energy());
        bolt->getComponent<RectTransform>()->place({0, 0.5f}, {8, 0}, {40, 40}, {0, 0.5f});
        Text* cost = Style::text(&energy->object(), "Text", "-1", TypeSize::body, Palette::text,
                                 eng::TextAnchor::MiddleLeft, true);
        cost->getComponent<RectTransform>()->stretch(50, 0, 6, 0);
        Button* back =
            MenuKit::keyedButton(panel, "backBtn", "back", ButtonKind::Secondary, {400, Metrics::buttonHeight});
        back->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {400, Metrics::buttonHeight}, {0.5f, 0});
        wire(back, &ConfirmNextMatchView::onCancel);
        return p.root;
    });
    // These paths repeat the element names used above. Renaming an element means changing it here
    // and in the refresh methods that look it up.
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/titleTxt", "Panel/team1Txt", "Panel/team2Txt", "Panel/bar1",
                                  "Panel/bar2", "Panel/agg/Text", "Panel/hint", "Panel/energy",
                                  "Panel/boosts/agentRender/icon", "Panel/boosts/agentRender/noItem/Text",
                                  "Panel/boosts/coachRender/icon", "Panel/boosts/coachRender/noItem/Text",
                                  "Panel/shoes/listTrans", "Panel/equipHint", "Panel/startBtn", "Panel/backBtn"});
}
