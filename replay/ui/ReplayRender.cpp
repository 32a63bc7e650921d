/*
 * Shows one replay as a library row and turns taps on it into playback or deletion. refreshView,
 * play and confirmDelete each fetch the row's ReplaySimpleData anew and stop when there is none.
 * Deletion goes from a dialog through deleteReplay and confirmDelete to the collapse routine,
 * which destroys the row. Once set, _isDeleting is not cleared here and blocks further play and
 * delete calls.
 */
#include "replay/ui/ReplayRender.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/RowEffects.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplaySimpleData.h"
#include "replay/ui/ReplayView.h"

using eng::Object;

namespace {

// An id without a team gives "-", so a match of two unknown teams reads "- - -".
std::string teamName(int id, const LeagueStatusVO* career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, career);
    return t ? t->name : "-";
}

}  // namespace

void ReplayRender::start() {
    refreshView();
}

void ReplayRender::refreshView() {
    ARender::refreshView();
    const ReplaySimpleData* d = dataAs<ReplaySimpleData>();
    if (!d) return;
    if (Object* o = object().find("Panel/timeTxt"))
        if (auto* t = o->getComponent<eng::ui::Text>()) t->setText(d->date());
    if (Object* o = object().find("Panel/leagueInfo/Text"))
        if (auto* t = o->getComponent<eng::ui::Text>()) {
            const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
            t->setText(teamName(d->team1, career) + " - " + teamName(d->team2, career));
        }
    if (Object* cover = object().find("Panel/bg")) cover->setActive(!d->avialiable());
    // The play button at full strength, or at half for a file it cannot play.
    if (Object* b = object().find("Panel/control/playBtn"))
        if (auto* img = b->getComponent<eng::ui::Image>()) {
            eng::Color c = PLAY_COLOR;
            c.a = d->avialiable() ? 1.0f : 0.5f;
            img->color = c;
        }
}

void ReplayRender::paint(eng::Color c) {
    if (Object* p = object().find("Panel"))
        if (auto* img = p->getComponent<eng::ui::Image>()) img->color = c;
}

void ReplayRender::onSelect() {
    paint(SELECTED);
}
void ReplayRender::onDisSelect() {
    paint(eng::Color::white());
}

void ReplayRender::onClickRender() {
    play();
}

void ReplayRender::play() {
    if (_isDeleting) return;
    const ReplaySimpleData* d = dataAs<ReplaySimpleData>();
    if (!d) return;
    if (d->avialiable()) {
        if (ReplayView* v = ReplayView::instance.get()) v->playSingle(d->name);
        SoundManager::playSound(&SoundManager::btnClickSound);
        return;
    }
    // The dialog can outlive the row, so its callback holds a weak handle and does nothing once
    // the row is gone.
    eng::Weak<ReplayRender> self(this);
    Alert::create(
        LM::getText("oldReplay"),
        [self] {
            // Leads to a second question, since deleteReplay asks for confirmation itself.
            if (ReplayRender* r = self.get()) r->deleteReplay();
        },
        {}, true);
}

void ReplayRender::deleteReplay() {
    if (_isDeleting) return;
    eng::Weak<ReplayRender> self(this);
    Alert::create(
        LM::getText("confirmDelReplay"),
        [self] {
            if (ReplayRender* r = self.get()) r->confirmDelete();
        },
        {}, true);
}

void ReplayRender::confirmDelete() {
    // Checked again because time passes between question and answer, and another open dialog may
    // already have confirmed this row.
    if (_isDeleting) return;
    const ReplaySimpleData* d = dataAs<ReplaySimpleData>();
    if (!d) return;
    _isDeleting = true;
    CookieForReplay::deleteReplay(d->name);
    if (auto* fx = object().getComponentInChildren<FBSocreRenderEffect>(true)) {
        fx->duration *= DELETE_SPEED;
        fx->hide();
    }
    canClick = false;
    // The canvas group takes the whole row, child buttons included, out of input while it slides
    // out and collapses.
    auto* group = object().getOrAddComponent<eng::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    SoundManager::playSound(&SoundManager::selectSomething);
    if (ReplayView* v = ReplayView::instance.get()) v->onDeleteReplay();
    startRoutine(collapse());
}

eng::Routine ReplayRender::collapse() {
    co_await eng::WaitSeconds{COLLAPSE_DELAY};
    auto* le = object().getOrAddComponent<eng::ui::LayoutElement>();
    const float h = le->preferredHeight;
    // Runs eleven frames for ten steps: a height of 100 goes 100, 90 and so on to exactly 0, so
    // the rows below close up gradually instead of jumping when the object is destroyed.
    for (int i = 0; i <= COLLAPSE_STEPS; ++i) {
        le->preferredHeight = h * static_cast<float>(COLLAPSE_STEPS - i) / COLLAPSE_STEPS;
        co_await eng::NextFrame{};
    }
    Object::destroy(&object());
}
