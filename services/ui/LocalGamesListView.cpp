/*
 * Shows the local profile's data in a scrolling popup, either one board's scores or the
 * achievements. showBoard and showAchievements both go through open, which instantiates the
 * template, sets the title and picks the row template; then they turn their data into rows and
 * hand these to the SimpleVList under the scroll content. build creates the tree that the lookups
 * by path rely on, so names there and paths here belong together.
 */
#include "services/ui/LocalGamesListView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/SimpleVList.h"
#include "services/AchievementIDS.h"
#include "services/FBScoreVO.h"
#include "services/ServiceSettings.h"
#include "services/ui/LocalAchievementRender.h"
#include "services/ui/ViewKit.h"

#include <any>
#include <vector>

using namespace eng;
using namespace eng::ui;

std::string LocalGamesListView::boardTitleKey(const std::string& id) {
    if (id == ServiceSettings::BOARD_TOTAL_GOALS) return "boardGoals";
    if (id == ServiceSettings::BOARD_TOTAL_ASSISTS) return "boardAssists";
    if (id == ServiceSettings::BOARD_COIN_KICK) return "boardTraining";
    if (id == ServiceSettings::BOARD_MARKET_VALUE) return "boardValue";
    return "boardOther";
}

// Sets the row template before the callers hand over their data, so that the rows can be made from
// it. Gives null when the template cannot be instantiated, and both callers pass that on.
LocalGamesListView* LocalGamesListView::open(const std::string& title, const std::string& rowTemplate) {
    Object* o = Templates::instantiate("ui/league/LocalGamesListView");
    if (!o) return nullptr;
    svc::setText(*o, "Panel/title", title);
    if (Object* list = o->find("Panel/list/Viewport/Content"))
        if (auto* v = list->getComponent<SimpleVList>()) v->renderPrefab = rowTemplate;
    return o->getComponent<LocalGamesListView>();
}

// Keeps the order of board.scores and does not sort, so the scores must come best first, as
// LocalGamesProfile::insertScore leaves them. Place and rank are the index plus one: scores 50,
// 50, 40 are ranked 1, 2, 3, with no shared rank for the equal ones.
LocalGamesListView* LocalGamesListView::showBoard(const std::string& boardId, const LocalBoardVO& board) {
    LocalGamesListView* v = open(LM::getText(boardTitleKey(boardId)), "ui/league/FBScoreRender");
    if (!v) return nullptr;
    std::vector<FBScoreVO> rows;
    for (size_t i = 0; i < board.scores.size(); ++i) {
        FBScoreVO r;
        r.isFBAccount = false;
        r.name = board.scores[i].name;
        r.score = board.scores[i].score;
        r.date = board.scores[i].date;
        r.order = static_cast<int>(i) + 1;
        r.rank = r.order;
        rows.push_back(r);
    }
    if (Object* list = v->object().find("Panel/list/Viewport/Content"))
        list->getComponent<SimpleVList>()->setDataProvider(DataProviderUtil::getDataProvier(rows));
    if (Object* empty = v->object().find("Panel/emptyTxt")) empty->setActive(rows.empty());
    return v;
}

LocalGamesListView* LocalGamesListView::showAchievements(const LocalGamesProfileVO& profile) {
    LocalGamesListView* v = open(LM::getText("achievementsTitle"), "ui/league/LocalAchievementRender");
    if (!v) return nullptr;
    std::vector<LocalAchievementRow> rows;
    // The id catalogue decides which rows appear, not the profile. An id the profile has no entry
    // for becomes a locked row with 0 steps, and a stored entry whose id is not in the catalogue
    // is not shown.
    for (const std::string& id : AchievementIDS::all()) {
        LocalAchievementRow r;
        r.number = AchievementIDS::number(id);
        r.stepsNeeded = AchievementIDS::stepsNeeded(id);
        for (const LocalAchievementVO& a : profile.achievements)
            if (a.id == id) {
                r.unlocked = a.unlocked;
                r.steps = a.steps;
            }
        rows.push_back(r);
    }
    if (Object* list = v->object().find("Panel/list/Viewport/Content"))
        list->getComponent<SimpleVList>()->setDataProvider(DataProviderUtil::getDataProvier(rows));
    // The note is worded for boards ("boardEmpty"), so it is hidden here whatever the rows are.
    if (Object* empty = v->object().find("Panel/emptyTxt")) empty->setActive(false);
    return v;
}

// Reached from the close button and from ESC. closing_ keeps a second call during the zoom from
// playing the sound and starting the zoom again.
void LocalGamesListView::onClose() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    svc::zoomOut(object());
}

Object* LocalGamesListView::build(Object* parent) {
    svc::Popup p = svc::popup(parent, "LocalGamesListView", "", {680, 1040}, svc::POPUP_ORDER + 10);
    // Stays empty until open fills it through the path "Panel/title".
    Text* title = Style::text(p.panel, "title", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -64}, {480, 70}, {0.5f, 0.5f});
    title->bestFit = true;
    title->minFontSize = 22;
    svc::keyedText(p.panel, "noteTxt", "localListNote", TypeSize::small, Palette::textMuted)
        ->getComponent<RectTransform>()
        ->place({0.5f, 1}, {0, -122}, {600, 40}, {0.5f, 0.5f});
    ScrollRect* scroll = Style::scrollView(p.panel, "list");
    scroll->getComponent<RectTransform>()->stretch(40, 40, 40, 150);
    RectTransform* content = scroll->content();
    if (auto* col = content->object().getComponent<VerticalLayoutGroup>()) col->spacing = 12;
    content->object().addComponent<SimpleVList>();
    Text* empty = svc::keyedText(p.panel, "emptyTxt", "boardEmpty", TypeSize::body, Palette::textMuted);
    empty->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {560, 120});
    auto* v = p.root->addComponent<LocalGamesListView>();
    svc::wire(p.closeBtn, v, &LocalGamesListView::onClose);
    // The ESC callback holds a weak handle, so a call that comes after the view is gone finds null
    // and does nothing.
    Weak<LocalGamesListView> w(v);
    p.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (LocalGamesListView* l = w.get()) l->onClose();
    };
    return p.root;
}
