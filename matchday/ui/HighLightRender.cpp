/*
 * Fills a highlight row from its LeagueReplayData and takes a tap through to the kick scene.
 * onClickRender puts up the loading overlay and schedules goKickScene, which hides the surrounding
 * HighLightsView, hands the recording to ReplayManager and loads the scene. The view outlives that
 * load and switches its own canvas on again when the career scene returns.
 */
#include "matchday/ui/HighLightRender.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ui/ListKit.h"
#include "core/ui/StageLoading.h"
#include "kickscene/scene/GameSession.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/HighLightsView.h"
#include "matchday/ui/StandingsArt.h"
#include "replay/ui/ReplayManager.h"
#include "simulation/LeagueReplayData.h"

using namespace eng;
using namespace eng::ui;

std::string HighLightRender::statusText(int status) {
    return LM::getText(status == 0 ? "miss" : status == 1 ? "goal" : "assist");
}

void HighLightRender::refreshView() {
    ARender::refreshView();
    const LeagueReplayData* d = dataAs<LeagueReplayData>();
    if (!d) return;
    // A row without a recording shows minute 0' and is still drawn; only the tap refuses it.
    if (Object* o = object().find("Panel/timeTxt"))
        if (Text* t = o->getComponent<Text>()) t->setText(std::to_string(d->replay ? d->replay->time : 0) + "'");
    if (Object* o = object().find("Panel/statusTxt"))
        if (Text* t = o->getComponent<Text>()) {
            t->setText(statusText(d->status));
            t->color = d->status == 1 ? StandingsColors::WIN : StandingsColors::INK;
        }
    if (Object* o = object().find("Panel/icon")) o->setActive(d->status == 1);
}

void HighLightRender::onClickRender() {
    ARender::onClickRender();
    const LeagueReplayData* d = dataAs<LeagueReplayData>();
    if (!d || !d->replay) {
        Log::warn("highlight without a recording");
        return;
    }
    StageLoading::create("");
    // The row may be destroyed before the delay ends, so the callback holds a weak handle and does
    // nothing once the row is gone.
    Weak<HighLightRender> self(this);
    DelayCall::call(
        [self] {
            if (HighLightRender* r = self.get()) r->goKickScene();
        },
        LOAD_DELAY);
}

void HighLightRender::goKickScene() {
    const LeagueReplayData* d = dataAs<LeagueReplayData>();
    // The data is read again because the row may have been given other data, or none, since the
    // tap.
    if (!d || !d->replay) return;
    if (HighLightsView* v = getComponentInParent<HighLightsView>()) {
        // Only the canvas is switched off: the object stays active and keeps its scene handler,
        // which shows the view again later.
        if (Canvas* c = v->getComponent<Canvas>()) c->setEnabled(false);
        v->object().dontDestroyOnLoad();
    }
    // The recording and the replay flag are set before the load, so they are already in place when
    // the kick scene starts.
    ReplayManager::data = d->replay;
    GameSession::isReplay = true;
    Engine::get().scenes().loadScene("KickScene");
}

void HighLightRender::registerTemplate() {
    Templates::add("ui/league/HighLightRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "HighLightRender", 80);
        // The row is the card's parent. The component goes on the row, which is why refreshView
        // looks up its texts under "Panel/".
        Object* row = card->object().parent();
        Object* panel = &card->object();
        ListKit::cell(panel, "timeTxt", 20, 110, TypeSize::body, StandingsColors::INK, TextAnchor::MiddleLeft, true);
        ListKit::cell(panel, "statusTxt", 140, 300, TypeSize::body, StandingsColors::INK, TextAnchor::MiddleLeft, true);
        Image* ball = ListKit::icon(panel, "icon", StandingsArt::icon(StandingsIcon::Ball), 470, 40);
        ball->color = StandingsColors::WIN;
        Image* play = Style::image(panel, "play", Palette::primary, Style::circle());
        play->getComponent<RectTransform>()->place({1, 0.5f}, {-18, 0}, {56, 56}, {1, 0.5f});
        // The play mark is only a picture; with raycasts off it does not catch the tap meant for
        // the row.
        play->raycastTarget = false;
        Text* tri =
            Style::text(&play->object(), "Text", "\u25B6", TypeSize::caption, Palette::text, TextAnchor::MiddleCenter);
        tri->getComponent<RectTransform>()->stretch(4, 0, 0, 0);
        row->addComponent<HighLightRender>();
        return row;
    });
    ViewPaths::declare("ui/league/HighLightRender", {"Panel/timeTxt", "Panel/statusTxt"});
}
