/*
 * Opens a pop-up list of teams and passes the picked row's string to a callback. create() stores
 * the teams on the new view and start() feeds them to the list. Picking and cancelling both go
 * through close(), where the closing_ flag lets just the first of them take effect.
 */
#include "matchday/ui/ChooseTeamView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/PopupKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/MenuKit.h"

using namespace eng;

ChooseTeamView* ChooseTeamView::create(CallBack callBack, std::vector<TeamVOPtr> teams) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ChooseTeamView>() : nullptr;
    if (!v) return nullptr;
    v->callBack = std::move(callBack);
    v->teams = std::move(teams);
    return v;
}

void ChooseTeamView::start() {
    if (Object* l = object().find("Panel/mask/list"))
        if (auto* list = l->getComponent<SimpleVList>()) list->setDataProvider(DataProviderUtil::getDataProvier(teams));
}

void ChooseTeamView::onSelectTeamOrLeague(const std::string& v) {
    // Once closing has begun a further tap is dropped, so the callback runs at most once from
    // here, and not at all after a cancel.
    if (closing_) return;
    value = v;
    SoundManager::playSound(&SoundManager::selectSomething);
    close();
    if (callBack) callBack(value);
}

void ChooseTeamView::close() {
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
}

void ChooseTeamView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseTeamView", "chooseTeamTitle", {620, 1060});
        ListKit::list(p.panel, "ui/league/TextRender", 36, 36, 36, 150);
        auto* view = p.root->addComponent<ChooseTeamView>();
        // The close button and the back key share one handler. It holds a weak handle, so an input
        // that arrives after the view is gone does nothing.
        Weak<ChooseTeamView> wv(view);
        auto cancel = [wv] {
            if (ChooseTeamView* v = wv.get()) v->close();
        };
        p.closeBtn->onClick.add(cancel, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = cancel;
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/closeBtn", "Panel/mask/list"});
}
