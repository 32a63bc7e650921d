/*
 * Fills and shows a two-icon kit panel whose state lives in LeagueSession rather than in the
 * component. setKit takes the fixture from currentEVO, fills in the session's missing kits, lets
 * separateKits alter the opponent's and ends in refreshView, which reads the session again to
 * draw. A tap blocks the canvas, opens the picker and, once that closes, redraws from the session
 * without running the clash rules again. awake hides both icons, so they stay hidden until a
 * refreshView has a fixture.
 */
#include "kickscene/scene/kits/LeagueKitsView.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BaseCanvas.h"
#include "kickscene/scene/kits/ChooseKitView.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "simulation/AllEncounterUtil.h"

#include <initializer_list>
#include <vector>

using namespace eng::ui;

namespace {

// One rule: when both sides wear a kit from the list, the opponent changes to the replacement.
struct ClashGroup {
    std::vector<int> kits;
    int replacement;
};

// Order matters, as a replacement is tested against the groups after it. Kits 2 and 13 meet in the
// third group and give 14, so the fourth, which also lists both, no longer matches; 2 and 9 meet
// only in the fourth and give 10.
const std::vector<ClashGroup>& clubGroups() {
    static const std::vector<ClashGroup> g = {
        {{3, 4, 10, 16, 18, 20}, 14},
        {{1, 6, 9, 11, 14, 15, 17, 25, 27}, 8},
        {{2, 13}, 14},
        {{2, 9, 13}, 10},
        {{7, 16}, 8},
        {{12, 19, 22}, 14},
        {{3, 10}, 8},
        {{8, 29, 32}, 1},
    };
    return g;
}

// The same kind of rules for national kits, numbered from 101: with the user in 109 and the
// opponent in 114, the first group gives 108.
const std::vector<ClashGroup>& nationGroups() {
    static const std::vector<ClashGroup> g = {
        {{101, 106, 109, 114, 115, 117}, 108},
        {{102, 109, 113, 111, 120}, 114},
        {{104, 110, 118}, 114},
        {{105, 108, 116}, 114},
        {{112, 119}, 114},
    };
    return g;
}

bool holds(const std::vector<int>& v, int k) {
    for (int x : v)
        if (x == k) return true;
    return false;
}

// Kits and nations are the same under any names the user gave his club: no career is needed.
bool isNational(int team) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, nullptr);
    return t && t->isNationalTeam();
}

// An unknown team gives 0, which setKit counts as not chosen yet, so a later call looks it up
// again.
int kitOf(int team) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, nullptr);
    return t ? t->kit : 0;
}

/** The flag of a national team's nation (a national team's id is its nation's). */
std::shared_ptr<Sprite> flagOf(int team) {
    NationVOPtr n = NationConfProxy::instance().getNationByID(team);
    return n ? KitIcons::flag(team) : nullptr;
}

}  // namespace

void LeagueKitsView::separateKits(int myKit, int& enemeyKit, bool national) {
    // Equal kits are settled before the groups so that the substitute is tested too. When both
    // wear 29, the opponent first gets 8, then the group of 8, 29 and 32 turns that into 1.
    if (myKit == enemeyKit) {
        if (national)
            enemeyKit = myKit == NATION_SAME_KIT ? NATION_SAME_KIT_ALT : NATION_SAME_KIT;
        else
            enemeyKit = myKit == CLUB_SAME_KIT ? CLUB_SAME_KIT_ALT : CLUB_SAME_KIT;
    }
    for (const ClashGroup& g : national ? nationGroups() : clubGroups())
        if (holds(g.kits, myKit) && holds(g.kits, enemeyKit)) enemeyKit = g.replacement;
}

int LeagueKitsView::myTeamOf(const EncounterVO& evo) {
    if (evo.isEvent()) return evo.myEventTeam;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return evo.team1;
    // 0 means the user has no national team. Having one is not enough: it must be one of the two
    // sides, otherwise the fixture counts as his club's.
    if (career->myNationalTeam != 0 && (evo.team1 == career->myNationalTeam || evo.team2 == career->myNationalTeam))
        return career->myNationalTeam;
    return career->myTeam;
}

std::shared_ptr<EncounterVO> LeagueKitsView::currentEVO() const {
    // hasInstance is asked first, so looking for a fixture doesn't touch a session that isn't
    // there.
    if (useLeagueSessionVO) return LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return nullptr;
    const TeamStatusVO* mine = career->myTeamStatus();
    return AllEncounterUtil::getEncounterVO(World::loaded(), *career, career->myTeam, career->round,
                                            mine ? mine->leagueIndex : std::string(), true);
}

void LeagueKitsView::setKit() {
    std::shared_ptr<EncounterVO> evo = currentEVO();
    if (!evo) return;
    const int me = myTeamOf(*evo);
    const int other = evo->team1 == me ? evo->team2 : evo->team1;
    const bool national = isNational(me);
    // A reference, so the choices below, and the change separateKits makes to theirs, are written
    // straight into the session.
    LeagueSession::MatchKits& kits = LeagueSession::instance().kits;
    // Only a kit below 1 is filled in, so a kit already chosen survives another call. The custom
    // kit replaces the club's own only when it is above 0, and never for a national side.
    if (kits.mine < 1) {
        kits.mine = kitOf(me);
        const auto& career = CookieForLeague::currentLeagueData();
        if (!national && career && career->customTeamVO.kit > 0) kits.mine = career->customTeamVO.kit;
    }
    if (kits.theirs < 1) kits.theirs = kitOf(other);
    separateKits(kits.mine, kits.theirs, national);
    refreshView(evo);
}

void LeagueKitsView::refreshView(const std::shared_ptr<EncounterVO>& evo) {
    if (!evo) return;
    const int me = myTeamOf(*evo);
    // Flags replace kit icons only outside the session's fixture, and only when both sides are
    // national teams.
    const bool flags = !useLeagueSessionVO && isNational(evo->team1) && isNational(evo->team2);
    auto show = [&](const char* child, int team) {
        eng::Object* o = object().find(child);
        Image* img = o ? o->getComponent<Image>() : nullptr;
        if (!img) return;
        const LeagueSession::MatchKits kits = LeagueSession::currentKits();
        // The session stores kits as mine and theirs, while the icons follow team1 and team2, so
        // each side is matched to the user's team here. If he is team2, k2 gets his kit.
        const int kit = team == me ? kits.mine : kits.theirs;
        img->sprite = flags ? flagOf(team) : KitIcons::sprite("kits/" + std::to_string(kit));
        o->setActive(true);
    };
    show("k1", evo->team1);
    show("k2", evo->team2);
}

void LeagueKitsView::onChangeKit() {
    std::shared_ptr<EncounterVO> evo = currentEVO();
    if (!evo) return;
    Canvas* canvas = getComponentInParent<Canvas>();
    // Input goes off before the picker is made, so both ways out must turn it on again: at once if
    // there is no picker, otherwise in onClose.
    if (canvas) canvas->inputEnabled = false;
    ChooseKitView* picker = ChooseKitView::create(isNational(evo->team1) ? ChooseKitViewType::NEXT_MATCH_CUP
                                                                         : ChooseKitViewType::NEXT_MATCH_LEAGUE);
    if (!picker) {
        if (canvas) canvas->inputEnabled = true;
        return;
    }
    // The picker may outlive the panel, so the callback holds a weak handle and does nothing once
    // the panel is destroyed.
    eng::Weak<LeagueKitsView> self(this);
    picker->onClose = [self] {
        LeagueKitsView* v = self.get();
        if (!v || v->_destroyed) return;
        if (Canvas* c = v->getComponentInParent<Canvas>()) c->inputEnabled = true;
        if (auto* g = v->getComponent<CanvasGroup>()) {
            g->alpha = 0;
            UITween::fade(*g, 1.0f, FADE_IN);
        }
        SoundManager::playSound(&SoundManager::slide);
        v->refreshView(v->currentEVO());
    };
}

void LeagueKitsView::awake() {
    for (const char* k : {"k1", "k2"})
        if (eng::Object* o = object().find(k)) o->setActive(false);
}

void LeagueKitsView::start() {
    // With the flag off nothing starts here, and the caller has to run setKit or refreshView.
    if (useLeagueSessionVO) startRoutine(secondFrame());
}

eng::Routine LeagueKitsView::secondFrame() {
    co_await eng::NextFrame{};
    setKit();
}

void LeagueKitsView::onDestroy() {
    _destroyed = true;
}

eng::Object* LeagueKitsView::build(eng::Object* parent) {
    eng::Object* root = Style::element("LeagueKitsView", parent);
    root->getComponent<RectTransform>()->setSizeDelta({300, 130});
    // onClose fades the panel in through this group; without it the fade is skipped.
    root->addComponent<CanvasGroup>();
    Image* card = Style::image(root, "bg", Palette::surface, Style::roundedSmall());
    card->getComponent<RectTransform>()->stretch();
    auto* btn = root->addComponent<Button>();
    btn->setTargetGraphic(card);
    for (const char* k : {"k1", "k2"}) {
        Image* img = Style::image(root, k, eng::Color::white());
        img->preserveAspect = true;
        // The icons ignore touches so that a tap on them reaches the button behind.
        img->raycastTarget = false;
        // Either side of the "VS" between them, whatever width the card is given.
        img->getComponent<RectTransform>()->place({0.5f, 0.5f}, {k[1] == '1' ? -96.0f : 96.0f, 0}, {104, 104});
    }
    Text* vs =
        Style::text(root, "vs", "VS", TypeSize::caption, Palette::textMuted, eng::TextAnchor::MiddleCenter, true);
    vs->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {80, 50});
    vs->raycastTarget = false;
    auto* v = root->addComponent<LeagueKitsView>();
    eng::Weak<LeagueKitsView> wv(v);
    btn->onClick.add(
        [wv] {
            if (LeagueKitsView* p = wv.get()) p->onChangeKit();
        },
        eng::LifeRef(v));
    return root;
}
