// Kits: the clash rules and that their swaps make sense to the eye, the kit
// dresser's choice by side, replay and keeper and its part-by-part dressing,
// the next match's kits panel, the picker and the icons.
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include "KickFixture.h"
#include "ai/scene/APlayer.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/Alert.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/ClipLibrary.h"
#include "kickscene/kits/KitDesign.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/KitLibrary.h"
#include "kickscene/scene/Mannequin.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/kits/ChooseKitView.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "kickscene/scene/kits/LeagueKitsView.h"
#include "replay/ui/ReplayManager.h"

#include <cmath>

using eng::Color;

namespace {

int separated(int mine, int theirs, bool national) {
    LeagueKitsView::separateKits(mine, theirs, national);
    return theirs;
}

/** How different two kits look: half the colour difference averaged point by point over the shirt
 *  (the pattern), half the difference of the shirts' average colours (the colour seen from afar);
 *  the shorts weigh a quarter. */
float apart(int a, int b) {
    const KitDesign* x = KitDesign::find(a);
    const KitDesign* y = KitDesign::find(b);
    auto diff = [](Color p, Color q) {
        return std::sqrt((p.r - q.r) * (p.r - q.r) + (p.g - q.g) * (p.g - q.g) + (p.b - q.b) * (p.b - q.b));
    };
    const int N = 40;
    float sum = 0;
    Color mx(0, 0, 0, 1), my(0, 0, 0, 1);
    const float n = static_cast<float>(N * N);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            const float u = (static_cast<float>(i) + 0.5f) / N, v = (static_cast<float>(j) + 0.5f) / N;
            const Color p = x->shirtAt(u, v), q = y->shirtAt(u, v);
            sum += diff(p, q);
            mx = {mx.r + p.r / n, mx.g + p.g / n, mx.b + p.b / n, 1};
            my = {my.r + q.r / n, my.g + q.g / n, my.b + q.b / n, 1};
        }
    return 0.75f * (0.5f * sum / n + 0.5f * diff(mx, my)) + 0.25f * diff(x->shorts, y->shorts);
}

/** Kits the clash lists put in two colour families at once (their looks can match only one). */
bool inTwoFamilies(int k) {
    for (int x : {2, 3, 9, 10, 13, 16, 109})
        if (x == k) return true;
    return false;
}

std::string kitTeam(int id, int kit) {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id, "</name><ability>70</ability>",
                    "<abilityOrder>1</abilityOrder><kit>", kit, "</kit><leagueIndex>",
                    id > 9999 ? std::to_string(id) : std::string("1_1"),
                    "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>A|B",
                    "</playersAttack><playersMiddle>C|D|E</playersMiddle></Team>");
}

}  // namespace

TEST(KitRules, ClashesSeparateTheOpponentsKit) {
    struct Case {
        int mine, theirs;
        bool national;
        int expected;
    } cases[] = {
        {8, 8, false, 14},      // equal kits, the user in the usual alternative
        {5, 5, false, 8},       // equal kits
        {12, 5, false, 5},      // 5 is not in {12, 19, 22}
        {2, 9, false, 10},      // only {2, 9, 13} holds both
        {2, 13, false, 14},     // {2, 13} first; 14 then meets no group with 2
        {1, 6, false, 8},       // the reds
        {3, 16, false, 14},     // the golds
        {7, 16, false, 8},      // orange against amber
        {29, 32, false, 1},     // the whites
        {32, 32, false, 1},     // equal whites: 8 first, then the whites' red
        {101, 109, true, 108},  // national whites
        {108, 108, true, 114},  // equal, the user in the usual alternative
        {103, 103, true, 108}, {102, 120, true, 114}, {105, 116, true, 114}, {112, 101, true, 101},
    };
    for (const Case& c : cases)
        EXPECT_EQ(separated(c.mine, c.theirs, c.national), c.expected) << c.mine << " v " << c.theirs;
}

TEST(KitRules, EveryKitExistsAndEverySwapEndsInAKitThatReadsApart) {
    for (int id = 1; id <= 32; ++id) ASSERT_NE(KitDesign::find(id), nullptr) << id;
    for (int id = 101; id <= 120; ++id) ASSERT_NE(KitDesign::find(id), nullptr) << id;
    EXPECT_NE(KitDesign::find(0), nullptr);  // the keeper's
    EXPECT_EQ(KitDesign::find(33), nullptr);
    // Every pair the rules change ends in two kits far apart, and kits the rules call a clash
    // really do look alike (closer than the swap that separates them).
    for (bool national : {false, true}) {
        const int lo = national ? 101 : 1, hi = national ? 120 : 32;
        for (int a = lo; a <= hi; ++a)
            for (int b = lo; b <= hi; ++b) {
                const int r = separated(a, b, national);
                if (r == b) continue;
                EXPECT_NE(r, a);
                EXPECT_GT(apart(a, r), 0.3f) << a << " v " << b << " -> " << r;
                if (a != b && !inTwoFamilies(a) && !inTwoFamilies(b)) {
                    EXPECT_LT(apart(a, b), apart(a, r)) << a << " v " << b << " -> " << r;
                }
            }
    }
}

TEST(KitIcons, IconsAreDrawnFromTheDesigns) {
    auto s = KitIcons::sprite("kits/12");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, KitIcons::sprite(12));
    ASSERT_EQ(s->texture->width(), KitIcons::SIZE);
    // The chest's centre shows the shirt's colour (green), the legs the shorts' (white).
    Color chest = s->texture->getPixel(64, 128 - 60);
    Color shorts = s->texture->getPixel(45, 128 - 110);
    Color green = KitDesign::find(12)->shirt;
    EXPECT_NEAR(chest.g / std::max(chest.r, 0.01f), green.g / green.r, 1.5f);
    EXPECT_GT(chest.g, chest.r + 0.2f);
    EXPECT_GT(shorts.r, 0.8f);
    EXPECT_EQ(KitIcons::sprite("flags/12"), nullptr);
    EXPECT_EQ(KitIcons::sprite("kits/x1"), nullptr);
    EXPECT_EQ(KitIcons::sprite("kits/"), nullptr);
    EXPECT_NE(KitIcons::sprite(77), nullptr);  // an id without a design still gets an outline
}

// The atlas's tiles are painted off the main thread: whenever a kit is asked for (before the atlas was
// first read or after it was drawn), its colours are where uvFor points the next time the atlas is read,
// and a tile asked for after a read gives the atlas a new version (so a drawn atlas is uploaded again).
TEST(KitAtlas, ATileIsInTheAtlasAtTheNextReadWhenEverItWasAskedFor) {
    const auto& atlas = KitLibrary::atlas();
    auto at = [&](eng::Vec2 uv) {
        return atlas->getPixel(static_cast<int>(uv.x * KitLibrary::ATLAS_SIZE),
                               static_cast<int>(uv.y * KitLibrary::ATLAS_SIZE));
    };
    auto expectNear = [](Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, 1.0f / 255) << what;
        EXPECT_NEAR(got.g, want.g, 1.0f / 255) << what;
        EXPECT_NEAR(got.b, want.b, 1.0f / 255) << what;
        EXPECT_EQ(got.a, 1.0f) << what;
    };
    const eng::Vec2 first = KitLibrary::uvFor(12, "upArm", {0, 0});
    expectNear(at(first), KitDesign::find(12)->sleeve, "a kit asked for before the first read");
    const uint64_t read = atlas->version();
    const eng::Vec2 later = KitLibrary::uvFor(27, "upLeg", {0, 0});
    EXPECT_NE(atlas->version(), read);
    expectNear(at(later), KitDesign::find(27)->shorts, "a kit asked for after a read");
    expectNear(at(first), KitDesign::find(12)->sleeve, "the first kit, kept");
    expectNear(at({0.999f, 0.999f}), Color::white(), "a tile no kit has");
}

// ---- Dressing the bodies.

class Dressing : public KickFixture {
protected:
    void TearDown() override {
        ReplayManager::data.reset();
        KickFixture::TearDown();
    }
    /** A body in the kick scene, team-mate or opponent, with its first pose made. */
    eng::Object* body(bool mate, bool keeper = false) {
        eng::Object* o = Mannequin::buildBody(mate ? "mate" : "rival", keeper);
        if (auto* p = o->getComponent<APlayer>()) p->setIsFriend(mate);
        if (auto* a = o->find("body")->getComponent<SimpleAni>()) a->playAni("stand1", true);
        h.step(1);
        return o;
    }
    static ClothManager* cloth(eng::Object* o) {
        auto all = o->getComponentsInChildren<ClothManager>(false);
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(Dressing, SidesReplayAndKeeperPickTheKit) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    LeagueSession::instance().kits.mine = 12;
    LeagueSession::instance().kits.theirs = 27;
    eng::Object* mate = body(true);
    eng::Object* rival = body(false);
    eng::Object* keeper = body(false, true);
    EXPECT_EQ(cloth(mate)->clothID, 12);
    EXPECT_EQ(cloth(rival)->clothID, 27);
    EXPECT_EQ(cloth(keeper)->clothID, ClothManager::KEEPER_KIT);
    // Not chosen (cleared after a match): the sides still differ.
    LeagueSession::clearKits();
    cloth(mate)->refreshView();
    cloth(rival)->refreshView();
    EXPECT_EQ(cloth(mate)->clothID, ClothManager::UNCHOSEN_FRIEND_KIT);
    EXPECT_EQ(cloth(rival)->clothID, ClothManager::UNCHOSEN_ENEMY_KIT);
    // A replay wears the recording's kits.
    ReplayManager::data = std::make_shared<ReplayData>();
    ReplayManager::data->kit1 = 105;
    ReplayManager::data->kit2 = 112;
    AttemptSession::current().isReplay = true;
    cloth(mate)->refreshView();
    cloth(rival)->refreshView();
    AttemptSession::current().isReplay = false;
    EXPECT_EQ(cloth(mate)->clothID, 105);
    EXPECT_EQ(cloth(rival)->clothID, 112);
}

TEST_F(Dressing, PartsAreDressedInOrderUpToTheFirstMissingOne) {
    h.loadScene("KickScene");
    h.step(1);
    eng::Object* root = eng::Object::create("figure");
    const ClipDef* def = ClipLibrary::find("stand1");
    eng::Object* pose = Mannequin::buildPose(root, def->keys.front().pose, "pose");
    ClothManager* c = pose->getComponent<ClothManager>();
    c->forceSetclothID(9);
    for (int k : c->partKits()) EXPECT_EQ(k, 9);
    eng::Object::destroy(pose->find("downArmLeft"));
    h.step(1);
    c->forceSetclothID(12);
    const auto& k = c->partKits();
    EXPECT_EQ(k[0], 12);  // head
    EXPECT_EQ(k[1], 12);  // body
    EXPECT_EQ(k[2], 12);  // upArmLeft
    for (size_t i = 3; i < k.size(); ++i) EXPECT_EQ(k[i], 9) << ClothManager::parts()[i];
    // A kit id without a design wears the default skin everywhere it dresses.
    c->forceSetclothID(55);
    EXPECT_EQ(k[0], KitLibrary::DEFAULT_SKIN);
    EXPECT_EQ(k[2], KitLibrary::DEFAULT_SKIN);
    EXPECT_EQ(pose->getComponent<eng::MeshRenderer>()->material, KitLibrary::bodyMaterial());
}

// ---- The next match's kits.

class MatchKits : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        TeamsConfigProxy::loadFromText("<Teams>" + kitTeam(7, 2) + kitTeam(8, 9) + kitTeam(9, 8) + kitTeam(10, 8) +
                                       kitTeam(10001, 101) + kitTeam(10002, 109) + "</Teams>");
        record = std::make_shared<LeagueStatusVO>();
        record->myTeam = 7;
        CookieForLeague::setCurrentLeagueData(record);
    }
    void TearDown() override {
        if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
        TeamsConfigProxy::reset();
        KickFixture::TearDown();
    }
    void fixture(int home, int away, bool league = true) {
        auto evo = std::make_shared<EncounterVO>();
        evo->team1 = home;
        evo->team2 = away;
        if (league)
            evo->leagueIndex = "1_1";
        else
            evo->cupID = 3;
        LeagueSession::instance().setEvo(evo);
    }
    LeagueKitsView* panel() {
        eng::Object* o = eng::Templates::instantiate("ui/league/LeagueKitsView");
        return o ? o->getComponent<LeagueKitsView>() : nullptr;
    }
    std::shared_ptr<LeagueStatusVO> record;
};

TEST_F(MatchKits, PanelPicksSeparatesAndShowsHomeOnTheLeft) {
    fixture(8, 7);  // away at the claret and sky club
    LeagueKitsView* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->object().find("k1")->activeSelf());  // hidden until the kits are known
    h.step(3);                                           // the panel picks on its second frame
    EXPECT_EQ(LeagueSession::currentKits().mine, 2);
    EXPECT_EQ(LeagueSession::currentKits().theirs, 10);  // 2 v 9 reads alike: the gold stripes
    auto* k1 = p->object().find("k1")->getComponent<eng::ui::Image>();
    auto* k2 = p->object().find("k2")->getComponent<eng::ui::Image>();
    EXPECT_EQ(k1->sprite, KitIcons::sprite(10));  // the home side wears the opponent's kit
    EXPECT_EQ(k2->sprite, KitIcons::sprite(2));
    // Kits chosen in the picker are separated again on the next pick; chosen kits are kept.
    LeagueSession::instance().kits.theirs = 2;
    p->setKit();
    EXPECT_EQ(LeagueSession::currentKits().theirs, 8);
    LeagueSession::instance().kits.theirs = 23;
    p->setKit();
    EXPECT_EQ(LeagueSession::currentKits().theirs, 23);
}

TEST_F(MatchKits, CustomKitAndNationalTeams) {
    record->customTeamVO.teamID = 7;
    record->customTeamVO.kit = 8;
    fixture(7, 10);  // the opponent wears 8 as well
    LeagueKitsView* p = panel();
    p->setKit();
    EXPECT_EQ(LeagueSession::currentKits().mine, 8);
    EXPECT_EQ(LeagueSession::currentKits().theirs, 14);
    LeagueSession::clearKits();
    record->myNationalTeam = 10001;
    fixture(10001, 10002, false);
    p->setKit();
    EXPECT_EQ(LeagueSession::currentKits().mine, 101);
    EXPECT_EQ(LeagueSession::currentKits().theirs, 108);  // the national whites clash
}

TEST_F(MatchKits, PickerSetsTheSidesRefusesEqualKitsAndStoresTheCustomKit) {
    eng::Log::Capture cap;
    ChooseKitView* v = ChooseKitView::create(ChooseKitViewType::NEXT_MATCH_LEAGUE);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ChooseKitView::instance.get(), v);
    h.step(4);
    LeagueSession::instance().kits.mine = 3;
    LeagueSession::instance().kits.theirs = 4;
    v->onSelectKit(19);
    EXPECT_EQ(LeagueSession::currentKits().mine, 19);
    EXPECT_TRUE(cap.hasWarning("set friend kit for league 19"));
    v->onEnemy();
    v->onSelectKit(19);
    EXPECT_EQ(LeagueSession::currentKits().theirs, 19);
    // The players on the pop-up wear what was picked.
    ClothManager* rivalCloth = nullptr;
    for (ClothManager* c : v->avatarEnemy->getComponentsInChildren<ClothManager>(false)) rivalCloth = c;
    ASSERT_NE(rivalCloth, nullptr);
    EXPECT_EQ(rivalCloth->clothID, 19);
    v->close();  // equal kits: an alert and the picker stays
    h.step(1);
    EXPECT_NE(Alert::instance.get(), nullptr);
    EXPECT_EQ(ChooseKitView::instance.get(), v);
    // Back leaves the kits as picked and goes after 1.05 s, telling who opened it.
    bool closed = false;
    v->onClose = [&closed] { closed = true; };
    v->onBack();
    h.runFor(1.2f);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ChooseKitView::instance.get(), nullptr);
    EXPECT_EQ(LeagueSession::currentKits().theirs, 19);
    // The custom club's own kit.
    ChooseKitView* c = ChooseKitView::create(ChooseKitViewType::CUSTOME_LEAGUE);
    h.step(4);
    EXPECT_EQ(c->_myKit, 2);  // no custom kit yet: the club's own
    c->onEnemy();             // only one side in this form
    EXPECT_TRUE(c->chooseFriendKit());
    c->onSelectKit(26);
    c->close();
    EXPECT_EQ(record->customTeamVO.kit, 26);
    EXPECT_EQ(LeagueSession::currentKits().mine, 19);  // the next match's kits are untouched
}
