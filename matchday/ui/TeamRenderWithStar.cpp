/*
 * Shows a club in a picker and decides whether the player may choose it. New data leads to
 * refreshView, which works out the table place, the arrows and the required level from the career
 * in memory. A tap then goes one of two ways: too low a level shakes the requirement and stops
 * there, otherwise an alert asks first and its OK leads to confirmChoose. The chosen id goes to
 * the nearest IChooseLeagueOrTeam that the row finds above itself, so the row does not need to
 * know which picker holds it.
 */
#include "matchday/ui/TeamRenderWithStar.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/IChooseLeagueOrTeam.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/data/TeamVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/TeamStarBar.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Gives nullptr both for a row without data and for one holding an empty team pointer. The team
// stays owned by the row's data, so the result must not be kept beyond it.
const TeamVO* teamOf(const ARender& r) {
    const TeamVOPtr* t = r.dataAs<TeamVOPtr>();
    return t && *t ? t->get() : nullptr;
}

/** The level of the career in memory (1 without a career). */
int playerLevel() {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? ExpUtil::currentLevel(*c) : 1;
}
}  // namespace

// The template builds the marker visible, so it is hidden here until a tap on the row brings up
// the confirmation.
void TeamRenderWithStar::start() {
    if (Object* s = object().find("Panel/selected")) s->setActive(false);
}

// Without a career the row still works: both arrows are hidden, the place reads 1 and the player's
// level counts as 1. A row without a team keeps what it showed before.
void TeamRenderWithStar::refreshView() {
    ARender::refreshView();
    const TeamVO* team = teamOf(*this);
    if (!team) return;
    Object& row = object();
    Object* status = row.find("Panel/statusTxt");
    // Remembers where the text rests, so that onClickRender can put it back before it starts a
    // shake.
    if (status)
        if (auto* rt = status->getComponent<RectTransform>()) txtOrgPos = rt->anchoredPosition();
    const auto& career = CookieForLeague::currentLeagueData();
    // The team's league is sorted once here, and the list is handed to the two arrow checks and
    // the place lookup below.
    const std::vector<TeamStatusVO> sorted =
        career ? StatisticsUtil::getSortedTeams(*career,
                                                WorldSimulator::getTeamLeagueIndex(World::loaded(), team->id, *career))
               : std::vector<TeamStatusVO>{};
    if (Object* up = row.find("Panel/Panel/up"))
        up->setActive(career && StatisticsUtil::isInUpgrade(World::loaded(), *career, team->id, &sorted));
    if (Object* down = row.find("Panel/Panel/down"))
        down->setActive(career && StatisticsUtil::isInDegrade(World::loaded(), *career, team->id, &sorted));
    if (Object* n = row.find("Panel/Panel/Text"))
        if (Text* t = n->getComponent<Text>())
            t->setText(
                team->name + " (" +
                std::to_string(career ? StatisticsUtil::getTeamOrder(World::loaded(), *career, team->id, &sorted) : 1) +
                ")");
    if (status)
        if (Text* t = status->getComponent<Text>()) {
            // Uses the same comparison as onClickRender, so the colour tells beforehand how a tap
            // will end. If the club needs level 5, a player at level 4 sees badColor and is
            // refused, while one at level 5 sees goodColor and may go on.
            t->setText(LM::getText("needLV", team->needPlayerLevel(World::loaded())));
            t->color = playerLevel() < team->needPlayerLevel(World::loaded()) ? badColor : goodColor;
        }
    if (TeamStarBar* bar = row.getComponentInChildren<TeamStarBar>(true)) bar->setStar(team->star);
}

void TeamRenderWithStar::onClickRender() {
    ARender::onClickRender();
    const TeamVO* team = teamOf(*this);
    if (!team) return;
    if (playerLevel() < team->needPlayerLevel(World::loaded())) {
        if (Object* status = object().find("Panel/statusTxt")) {
            // The text returns to its resting place and its running tweens are killed before the
            // new shake, so quick repeated taps do not pile one shake on another.
            if (auto* rt = status->getComponent<RectTransform>()) rt->setAnchoredPosition(txtOrgPos);
            Tweens::killTweensOf(&status->transform(), true);
            Tweens::shakePosition(status->transform(), SHAKE_SECONDS, {SHAKE_STRENGTH, SHAKE_STRENGTH, 0},
                                  SHAKE_VIBRATO);
        }
        SoundManager::playSound(&SoundManager::error, 0, ERROR_VOLUME);
        return;
    }
    // A row with no picker above it asks nothing and only plays the selection sound.
    if (IChooseLeagueOrTeam::above(object())) {
        if (Object* s = object().find("Panel/selected")) s->setActive(true);
        // The alert can outlive the row, for instance when the list is rebuilt, so its callbacks
        // hold the row weakly and do nothing once it is gone.
        Weak<TeamRenderWithStar> self(this);
        Alert::create(
            LM::getText("confirmSetTeam", team->name),
            [self] {
                if (TeamRenderWithStar* r = self.get()) r->confirmChoose();
            },
            [self] {
                // Backing out takes the marker away again. After OK it stays on while the picker
                // handles the choice.
                if (TeamRenderWithStar* r = self.get())
                    if (Object* s = r->object().find("Panel/selected")) s->setActive(false);
            },
            true);
    }
    SoundManager::playSound(&SoundManager::selectSomething);
}

// Team and picker are looked up again rather than carried over from the tap, because time passes
// while the alert is open. If either is missing, nothing is sent.
void TeamRenderWithStar::confirmChoose() {
    const TeamVO* team = teamOf(*this);
    IChooseLeagueOrTeam* picker = IChooseLeagueOrTeam::above(object());
    if (team && picker) picker->onSelectTeamOrLeague(std::to_string(team->id));
}

void TeamRenderWithStar::registerTemplate() {
    Templates::add("ui/league/TeamRenderWithStar", [](Object* parent) {
        Image* card = ListKit::row(parent, "TeamRenderWithStar", 104);
        // The row component sits on the card's parent, which is why the paths used above start
        // with "Panel".
        Object* row = card->object().parent();
        Object* panel = &card->object();
        Image* sel = Style::image(panel, "selected", Palette::accent, Style::roundedSmall());
        sel->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {12, 104}, {0, 0.5f});
        sel->raycastTarget = false;
        // A second "Panel" inside the card, hence paths such as "Panel/Panel/up". It leaves the
        // lowest 48 units free for the requirement text, which sits 8 units up and is 40 high.
        Object* line = Style::element("Panel", panel);
        line->getComponent<RectTransform>()->stretch(0, 48, 0, 0);
        ListKit::icon(line, "up", StandingsArt::icon(StandingsIcon::Up), 36, 22);
        ListKit::icon(line, "down", StandingsArt::icon(StandingsIcon::Down), 36, 22);
        ListKit::cell(line, "Text", 60, 360, TypeSize::body, StandingsColors::INK, TextAnchor::MiddleLeft, true);
        Text* status =
            Style::text(panel, "statusTxt", "", TypeSize::small, StandingsColors::WIN, TextAnchor::MiddleLeft);
        status->getComponent<RectTransform>()->place({0, 0}, {60, 8}, {360, 40}, {0, 0});
        status->bestFit = true;
        status->minFontSize = 14;
        TeamStarBar* bar = TeamStarBar::build(panel, "stars", 34);
        bar->getComponent<RectTransform>()->place({1, 0.5f}, {-24, 0}, {170, 34}, {1, 0.5f});
        auto* r = row->addComponent<TeamRenderWithStar>();
        r->goodColor = StandingsColors::WIN;
        r->badColor = StandingsColors::LOSE;
        return row;
    });
    ViewPaths::declare("ui/league/TeamRenderWithStar",
                       {"Panel/selected", "Panel/Panel/up", "Panel/Panel/down", "Panel/Panel/Text", "Panel/statusTxt"});
}
