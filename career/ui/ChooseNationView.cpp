/*
 * Builds the nation picker, fills its list when it starts and, on a choice, hands over to the
 * contract offers. create gives the view a session object; onSelectTeam writes the chosen nation's
 * id into it and passes it on to the next screen. The view's destruction and the opening of that
 * screen both wait hideDuration.
 */
#include "career/ui/ChooseNationView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/NationRender.h"
#include "career/ui/WizardKit.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/data/NationConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"

#include <algorithm>

using namespace eng;

ChooseNationView* ChooseNationView::create(InitLeagueSessionPtr wizard) {
    Object* o = Templates::instantiate(TEMPLATE);
    ChooseNationView* v = o ? o->getComponent<ChooseNationView>() : nullptr;
    // onSelectTeam uses wizard without a null check, so a session is made here when the caller
    // passes none.
    if (v) v->wizard = wizard ? std::move(wizard) : std::make_shared<InitLeagueSession>();
    return v;
}

std::vector<NationVOPtr> ChooseNationView::sortedNations() {
    std::vector<NationVOPtr> list = NationConfProxy::instance().getNationList();
    // The stable sort keeps nations with an equal order value in the sequence the proxy gave them.
    std::stable_sort(list.begin(), list.end(),
                     [](const NationVOPtr& a, const NationVOPtr& b) { return a->order < b->order; });
    return list;
}

void ChooseNationView::start() {
    if (Object* l = object().find("Panel/mask/list"))
        if (auto* list = l->getComponent<SimpleVList>())
            list->setDataProvider(DataProviderUtil::getDataProvier(sortedNations()));
}

void ChooseNationView::onSelectTeam(const NationVOPtr& nation) {
    // hiding_ is never reset, so a second tap during the slide-out cannot open the offers twice.
    if (hiding_ || !nation) return;
    hiding_ = true;
    wizard->myNation = nation->id;
    SoundManager::playSound(&SoundManager::selectSomething);
    if (auto* c = getComponent<ui::Canvas>()) c->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true))
        s->hide(SlideDirection::leftToRight, false);
    Object::destroy(&object(), hideDuration);
    // The session is captured by value because the view may already be destroyed when this runs.
    DelayCall::call([w = wizard] { ChooseFirstContractView::create(w); }, hideDuration);
}

void ChooseNationView::registerTemplate() {
    NationRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        WizardKit::Screen s = WizardKit::screen(parent, "ChooseNationView", "chooseNation", 940);
        WizardKit::list(s.panel, NationRender::TEMPLATE, 140, 30);
        s.backBtn->object().setActive(false);  // the first step: the back key leads to the start page
        s.root->addComponent<ChooseNationView>();
        return s.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/top/Text", "Panel/mask/list"});
}
