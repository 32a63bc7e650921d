/*
 * Shows one headline in a pop-up card and then hands control on to the next career screen. At
 * start the card asks the news config for a headline and either fills itself or removes itself at
 * once. Closing by hand hides the card first and moves on after a delay. Both routes end in the
 * same static step, so the flow goes on with or without news.
 */
#include "career/ui/LeagueNewsView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/NewsLangConfig.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "core/ui/TText.h"
#include "core/ui/ViewParts.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "services/ui/AdPacing.h"

using namespace eng;
using namespace eng::ui;

LeagueNewsView* LeagueNewsView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueNewsView>() : nullptr;
}

void LeagueNewsView::nextStep() {
    SimpleLeaderboardView::nextStep();
}

void LeagueNewsView::start() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Without a career the result is the same as having no news, so a filled headline also proves
    // that c can be dereferenced below.
    const std::optional<std::string> news =
        c ? NewsLangConfig::instance().getEnableNews(World::loaded(), *c) : std::nullopt;
    // An empty string counts as no news. Nothing was shown, so the next step runs at once instead
    // of after NEXT_DELAY.
    if (!news || news->empty()) {
        Log::warn("NO NEWS !");
        Object::destroy(&object());
        nextStep();
        return;
    }
    viewparts::setText(object(), "Panel/Text", *news);
    SoundManager::playSound(&SoundManager::slide);
    if (c->round == 1) viewparts::show(object(), "Panel/bottom", false);
}

void LeagueNewsView::close() {
    // A second press during the closing would otherwise schedule the next step twice.
    if (_hiding) return;
    _hiding = true;
    PopupKit::close(object());
    // The lambda captures nothing and nextStep is static, so it does not depend on this card still
    // existing after 0.8 seconds.
    DelayCall::call([] { nextStep(); }, NEXT_DELAY);
    AdPacing::onRoundScreenClosed();  // the first-contract achievement of round 1 and the video pacing
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

void LeagueNewsView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "LeagueNewsView", "newsTitle", "continue", {620, 520});
        // Renamed so that the path "Panel/Text", which start() fills, finds the pop-up's body.
        p.body->object().name = "Text";
        p.body->fontSize = TypeSize::heading;
        p.body->bestFit = true;
        Text* bottom =
            Style::text(p.panel, "bottom", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleCenter);
        bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {560, 40}, {0.5f, 0.5f});
        bottom->object().addComponent<TText>("newsByline");
        auto* v = p.root->addComponent<LeagueNewsView>();
        Weak<LeagueNewsView> w(v);
        PopupKit::onCloseAll(p, v, [w] {
            if (LeagueNewsView* x = w.get()) x->close();
        });
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/bottom", "Panel/okBtn"});
}
