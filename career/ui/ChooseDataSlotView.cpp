/*
 * Shows three save slots and, depending on forLoad, either loads the chosen one or writes the
 * wizard's new career into it. A choice or a cancel slides the view out, schedules its destruction
 * and opens what comes next from a DelayCall of the same length, so those callbacks capture copies
 * and not the view. Once hide has set closing_, later presses do nothing. The wizard session is
 * shared with ChooseFirstContractView, so going back keeps the choices made so far.
 */
#include "career/ui/ChooseDataSlotView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/CareerSeason.h"
#include "career/HandleMailCommand.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/DataSlotRender.h"
#include "career/ui/WizardKit.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/StartPageView.h"
#include "services/ui/ConnectGPlayView.h"

using namespace eng;

ChooseDataSlotView* ChooseDataSlotView::create(bool forLoad, InitLeagueSessionPtr wizard) {
    Object* o = Templates::instantiate(TEMPLATE);
    ChooseDataSlotView* v = o ? o->getComponent<ChooseDataSlotView>() : nullptr;
    if (v) {
        v->forLoad = forLoad;
        // onSave reads the wizard without a check, so create leaves none null; a fresh session
        // stands in when loading or when no choices are handed over.
        v->wizard = wizard ? std::move(wizard) : std::make_shared<InitLeagueSession>();
    }
    return v;
}

void ChooseDataSlotView::start() {
    viewparts::setText(object(), "Panel/top/Text", LM::getText(forLoad ? "forLoad" : "forSave"));
    for (int i = 0; i < 3; ++i)
        if (auto* r = viewparts::part<DataSlotRender>(object(), "Panel/slots/slot" + std::to_string(i)))
            r->setSlot(i, forLoad);
}

void ChooseDataSlotView::hide(int direction) {
    closing_ = true;
    if (auto* c = getComponent<ui::Canvas>()) c->inputEnabled = false;
    // An element whose showEffect is bottomToTop leaves with that same value whatever direction
    // was asked for; the others take the direction.
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true))
        s->hide(s->showEffect == SlideDirection::bottomToTop ? SlideDirection::bottomToTop
                                                             : static_cast<SlideDirection>(direction),
                false);
    Object::destroy(&object(), hideDuration);
}

bool ChooseDataSlotView::onSave(int slotDex) {
    if (closing_) return false;
    // The write comes before hide: when it fails, closing_ is still false and input still enabled,
    // so the player can press a slot again.
    if (!CareerSeason::writeNewCareer(
            CareerSeason::initLeague(World::loaded(), slotDex, wizard->teamID, wizard->myNation, wizard->playerName))) {
        // Not written (the player was told): no career is current, the picker stays for another try.
        CookieForLeague::clearCurrentLeagueData();
        return false;
    }
    // The record initLeague installed is the current career (the slot is not read back).
    CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(slotDex);
    hide(static_cast<int>(SlideDirection::leftToRight));
    DelayCall::call(
        [] {
            ConnectGPlayView::create();
            // The slot was first written before the season-start mail was handled, so a second
            // save is needed to keep what the command changes in the record.
            if (const auto& career = CookieForLeague::currentLeagueData()) {
                HandleMailCommand(HandleMailCommand::Occasion::SEASON_START).excute(World::loaded(), *career);
                CookieForLeague::saveCurrentLeague(true);
            }
        },
        hideDuration);
    return true;
}

void ChooseDataSlotView::onLoad(int slotDex) {
    if (closing_) return;
    hide(static_cast<int>(SlideDirection::leftToRight));
    DelayCall::call(
        [slotDex] {
            // The slot is made current before the scene is asked for, so that the career scene
            // starts with the chosen career.
            CookieForLeague::setCurrentLeauge(slotDex);
            Engine::get().scenes().loadScene("LeagueScene");
        },
        hideDuration);
}

void ChooseDataSlotView::onCancel() {
    if (closing_) return;
    hide(static_cast<int>(SlideDirection::rightToLeft));
    const bool load = forLoad;
    // The copied w keeps the session alive once the view is gone. The clubs stored in it are used
    // again, so the reopened list shows the same clubs, though offerOf generates each contract
    // anew.
    DelayCall::call(
        [load, w = wizard] {
            if (load) {
                StartPageView::create();
            } else if (ChooseFirstContractView* list = ChooseFirstContractView::create(w)) {
                if (auto* s = viewparts::part<UISlideEffect>(list->object(), "Panel"))
                    s->showEffect = SlideDirection::leftToRight;
            }
        },
        hideDuration);
}

void ChooseDataSlotView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "ChooseDataSlotView", "", 680);
        Object* slots = ui::Style::element("slots", s.panel);
        slots->getComponent<ui::RectTransform>()->stretch(30, 40, 30, 140);
        auto* col = slots->addComponent<ui::VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->spacing = 20;
        // start looks the rows up by these names, slot0 to slot2, and skips one it cannot find, so
        // a rename has to be made there and in the declared paths too.
        for (int i = 0; i < 3; ++i) DataSlotRender::build(slots, "slot" + std::to_string(i));
        auto* view = s.root->addComponent<ChooseDataSlotView>();
        Weak<ChooseDataSlotView> wv(view);
        auto cancel = [wv] {
            if (ChooseDataSlotView* v = wv.get()) v->onCancel();
        };
        s.backBtn->onClick.add(cancel, LifeRef(view));
        s.root->addComponent<BackWhenClickESC>()->callBack = cancel;
        return s.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/top/Text", "Panel/slots/slot0", "Panel/slots/slot1",
                                      "Panel/slots/slot2", "backBtn"});
}
