/*
 * Draws one cup group as a table card. The template lays out a heading and a fixed set of team
 * lines with named cells, and refreshView() finds those cells by name and fills them from
 * CupSimulator. A row's data is only the cup id; renderOrder selects the group, so all rows of a
 * list can carry the same value. Heading, cells and values share one column order, which has to
 * stay the same in all three places.
 */
#include "matchday/ui/CupGroupRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/CupGroupSubRender.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/CupSimulator.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {
constexpr float TITLE_H = 52, LINE_H = 56, LINE_GAP = 6, PAD = 10;
// Cell names in column order. The values in refreshView() and the heading keys in
// registerTemplate() are matched to them by index, so a column must be moved in all three lists.
const char* const NUMS[] = {"pTxt", "wTxt", "dTxt", "lTxt", "gfTxt", "gaTxt"};

}  // namespace

void CupGroupRender::refreshView() {
    ARender::refreshView();
    const int* cupID = dataAs<int>();
    if (!cupID) return;
    const auto& career = CookieForLeague::currentLeagueData();
    const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(*cupID, *career) : nullptr;
    const World world = World::loaded();
    CupVOPtr info = s ? s->info(world) : nullptr;
    // A status is only looked up when a career exists, so past this check the career can be
    // dereferenced without another test. On any missing piece the row keeps what it showed before.
    if (!s || !info) return;
    const int g = renderOrder;
    const int me = CupSimulator::getMyTeamByCup(world, *s, *career);
    // An index outside the known group names gives a caption without a letter instead of reading
    // past the end.
    const std::string letter =
        g >= 0 && g < static_cast<int>(CupSimulator::teamGroupNames.size()) ? CupSimulator::teamGroupNames[g] : "";
    ListKit::setText(object(), "Panel/title/Text", LM::getText("group_", letter));
    // One count serves every team of the group. With 3 group rounds, round 3 gives 2 played; round
    // 6, well into the later stage, gives 3 because knockout rounds do not count here.
    const int played = std::min(s->round - 1, info->totalRoundsInGroupStage());
    const std::vector<TeamStatusVO> teams = CupSimulator::getGroupStageTeams(world, g, s, true, *career);
    for (size_t i = 0; i < teams.size(); ++i) {
        Object* line = object().find("Panel/t" + std::to_string(i));
        // The template has only LINES lines, so a team beyond the fourth finds no element and is
        // skipped.
        if (!line) continue;
        const TeamStatusVO& t = teams[i];
        TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id, career.get());
        // A team that cannot be found is treated like a club: no flag and an empty name. Both
        // kinds set alignment, width, flag and padding, so a refresh with another team leaves no
        // layout from the previous one.
        const bool national = team && team->isNationalTeam();
        if (Object* n = line->find("info/Panel/nameTxt"))
            if (Text* txt = n->getComponent<Text>()) {
                txt->setText(team ? team->name : std::string());
                txt->alignment = national ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
                // A national side's name gets 300 - 50 - 60 = 190 units, where 60 covers the 48
                // wide flag and the spacing of 12. A club's name gets 280.
                if (auto* rt = n->getComponent<RectTransform>())
                    rt->setSizeDelta({national ? NAME_W - FLAG_INSET - 60 : NAME_W - 20, LINE_H});
            }
        if (Object* flag = line->find("info/Panel/flag")) {
            flag->setActive(national);
            if (Image* img = flag->getComponent<Image>(); img && national) img->sprite = KitIcons::flag(team->id);
        }
        if (Object* p = line->find("info/Panel"))
            if (auto* row = p->getComponent<HorizontalLayoutGroup>()) {
                row->childAlignment = national ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
                row->padding.left = national ? FLAG_INSET : 0;
            }
        ListKit::setText(*line, "ptsTxt", std::to_string(t.points()));
        const int nums[] = {played, t.win, t.draw, t.lose, t.goals, t.beGoals};
        for (int k = 0; k < 6; ++k) ListKit::setText(*line, NUMS[k], std::to_string(nums[k]));
        if (Image* img = line->getComponent<Image>())
            img->color = t.id == me ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW;
        if (auto* sub = line->getComponent<CupGroupSubRender>()) sub->setData(team);
    }
}

void CupGroupRender::registerTemplate() {
    Templates::add("ui/cup/CupGroupRender", [](Object* parent) {
        using K = StandingsKit;
        // Comes to 10 + 52 + 4 * (56 + 6) + 10 = 320 units, counting the gap after the last line
        // too.
        const float h = PAD + TITLE_H + LINES * (LINE_H + LINE_GAP) + PAD;
        Image* card = ListKit::row(parent, "CupGroupRender", h);
        card->color = Palette::surface;
        // The card's parent is the root of the row. It takes the component and is returned, so the
        // paths in refreshView() start one level above the card.
        Object* row = card->object().parent();
        Object* panel = &card->object();
        Object* title = Style::element("title", panel);
        title->getComponent<RectTransform>()->place({0, 1}, {PAD, -PAD}, {720 - 2 * K::SIDE - 2 * PAD, TITLE_H},
                                                    {0, 1});
        ListKit::cell(title, "Text", 12, NAME_W - 12, TypeSize::body, Palette::accent, TextAnchor::MiddleLeft, true);
        const Color muted = Palette::textMuted;
        ListKit::keyedText(title, "thPoints", "thPoints", PTS_X, PTS_W, TypeSize::small, muted);
        const char* keys[] = {"thPlayed", "thWon", "thDrawn", "thLost", "thFor", "thAgainst"};
        // Columns start at 362 and are 52 apart, so the sixth runs from 622 to 674. The team cells
        // below use the same formula, and heading and lines have the same left edge, which keeps
        // them aligned.
        for (int k = 0; k < 6; ++k)
            ListKit::keyedText(title, keys[k], keys[k], NUM_X + NUM_W * static_cast<float>(k), NUM_W, TypeSize::small,
                               muted);
        for (int i = 0; i < LINES; ++i) {
            Image* line =
                Style::image(panel, "t" + std::to_string(i), StandingsColors::OTHER_ROW, Style::roundedSmall());
            line->getComponent<RectTransform>()->place(
                {0, 1}, {PAD, -(PAD + TITLE_H + static_cast<float>(i) * (LINE_H + LINE_GAP))},
                {720 - 2 * K::SIDE - 2 * PAD, LINE_H}, {0, 1});
            Object* info = Style::element("info", &line->object());
            info->getComponent<RectTransform>()->stretch();
            Object* namePanel = Style::element("Panel", info);
            namePanel->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {NAME_W, LINE_H}, {0, 0.5f});
            auto* hl = namePanel->addComponent<HorizontalLayoutGroup>();
            hl->spacing = 12;
            hl->childAlignment = TextAnchor::MiddleCenter;
            Image* flag = Style::image(namePanel, "flag", Color::white());
            flag->getComponent<RectTransform>()->setSizeDelta({48, 32});
            flag->raycastTarget = false;
            // Hidden until refreshView() finds a national side for this line.
            flag->object().setActive(false);
            Text* name = Style::text(namePanel, "nameTxt", "", TypeSize::caption, StandingsColors::INK,
                                     TextAnchor::MiddleLeft, true);
            name->getComponent<RectTransform>()->setSizeDelta({NAME_W - 110, LINE_H});
            name->bestFit = true;
            name->minFontSize = 14;
            name->horizontalOverflow = HorizontalWrap::Overflow;
            ListKit::cell(&line->object(), "ptsTxt", PTS_X, PTS_W, TypeSize::caption, StandingsColors::INK,
                          TextAnchor::MiddleCenter, true);
            for (int k = 0; k < 6; ++k)
                ListKit::cell(&line->object(), NUMS[k], NUM_X + NUM_W * static_cast<float>(k), NUM_W, TypeSize::caption,
                              StandingsColors::INK);
            line->object().addComponent<CupGroupSubRender>();
        }
        // The row as a whole takes no clicks; each line has its own CupGroupSubRender, which
        // receives the team.
        row->addComponent<CupGroupRender>()->canClick = false;
        return row;
    });
    // t3 is the last line for LINES = 4, so a smaller LINES would need another path here.
    ViewPaths::declare("ui/cup/CupGroupRender", {"Panel/title/Text", "Panel/t0", "Panel/t0/info/Panel/nameTxt",
                                                 "Panel/t0/info/Panel/flag", "Panel/t0/ptsTxt", "Panel/t3/gaTxt"});
}
