// The replay library: its rows, title and hint, deleting a row, the library
// without a career, play one and play all in a loop (back to the career hub
// each time), and the title following a slot purchase.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "ReplayFixture.h"
#include "TestScenes.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/Alert.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "replay/ui/ReplayRender.h"

namespace {

class ReplayLibrary : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        career = std::make_shared<LeagueStatusVO>();
        career->saveSlotID = 1;
        career->careerID = "lib";
        CookieForLeague::setCurrentLeagueData(career);
        testscenes::loadServicesScene(h);
    }
    /** A real career in slot 1 with the same id, its hub open in the career scene (where the library
     *  opens from and where playing from it returns to). Before any replay file: making it clears the
     *  slot's replays. */
    void inCareer() {
        newCareer_.emplace(1);
        ASSERT_TRUE(newCareer_->record);
        career = newCareer_->record;
        career->careerID = "lib";
        ASSERT_NE(testscenes::openHub(h), nullptr);
    }
    std::shared_ptr<LeagueStatusVO> career;
    std::optional<testscenes::NewCareer> newCareer_;

    /** A playable replay file of the slot, with a record of frames frames. */
    void replay(const std::string& name, int frames = 40) {
        ReplayData r = *synthetic(frames);
        r.careerID = career ? career->careerID : "";
        writeFile(name, encode(r, name));
    }
    ReplayView* open() {
        ReplayView* v = ReplayView::create(false);
        h.runFor(1.0f);
        return v;
    }
    static std::string text(ReplayView& v, const std::string& path) {
        eng::Object* o = v.object().find(path);
        auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static std::vector<ReplayRender*> rows(ReplayView& v) {
        std::vector<ReplayRender*> out;
        for (ReplayRender* r : v.object().getComponentsInChildren<ReplayRender>())
            if (r->alive()) out.push_back(r);
        return out;
    }
    static bool hint(ReplayView& v) { return v.object().find("Panel/hint")->activeSelf(); }
    /** Confirms the alert that is open. */
    void confirm() {
        ASSERT_TRUE(h.runUntil([] { return Alert::instance.get() != nullptr; }, 1));
        h.runFor(0.7f);
        d.tapUI(Alert::instance->object().find("Panel/btns/okBtn"));
        h.step(2);
    }
};

}  // namespace

TEST_F(ReplayLibrary, RowsShowTheDateAndTeamsAndCoverOlderFiles) {
    const TeamVOPtr home = TeamsConfigProxy::instance().getTeamVOByID(1, career.get()),
                    away = TeamsConfigProxy::instance().getTeamVOByID(2, career.get());
    ASSERT_TRUE(home && away);
    replay("R_1_123_0_1_2_1.rp0");
    replay("R_1_86400_33_1_99999_1.rp0");
    writeFile("R_0_200_0_1_2_1.rp0", {'o', 'l', 'd'});  // an older version's file
    ReplayView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->num, 3);
    EXPECT_EQ(text(*v, "Panel/top"), LM::getText("replays") + "(3/5)");
    EXPECT_FALSE(hint(*v));
    std::vector<ReplayRender*> list = rows(*v);
    ASSERT_EQ(list.size(), 3u);
    int covered = 0;
    for (ReplayRender* r : list) {
        const ReplaySimpleData* d = r->dataAs<ReplaySimpleData>();
        ASSERT_NE(d, nullptr);
        eng::Object& row = r->object();
        const std::string teams = row.find("Panel/leagueInfo/Text")->getComponent<eng::ui::Text>()->text();
        const float playAlpha = row.find("Panel/control/playBtn")->getComponent<eng::ui::Image>()->color.a;
        if (d->name == "R_1_123_0_1_2_1.rp0") {
            EXPECT_EQ(row.find("Panel/timeTxt")->getComponent<eng::ui::Text>()->text(), "01/2015/01 00:02:03");
            EXPECT_EQ(teams, home->name + " - " + away->name);
        }
        if (d->name == "R_1_86400_33_1_99999_1.rp0") {
            EXPECT_EQ(teams, home->name + " - -");  // no team has that id
        }
        const bool old = !d->avialiable();
        covered += old;
        EXPECT_EQ(row.find("Panel/bg")->activeSelf(), old);
        EXPECT_EQ(playAlpha, old ? 0.5f : 1.0f);
    }
    EXPECT_EQ(covered, 1);
    // A tap on the old file's row offers its deletion instead of playing it.
    for (ReplayRender* r : list)
        if (!r->dataAs<ReplaySimpleData>()->avialiable()) r->play();
    confirm();  // "oldReplay": OK asks for the deletion
    confirm();  // "confirmDelReplay": OK deletes
    EXPECT_FALSE(eng::Paths::exists(CookieForReplay::folderPath() + "R_0_200_0_1_2_1.rp0"));
    EXPECT_FALSE(ReplayAllControler::instance);
}

TEST_F(ReplayLibrary, DeletingTheLastRowLeavesZeroAndTheHint) {
    replay("R_1_123_0_1_2_1.rp0");
    ReplayView* v = open();
    std::vector<ReplayRender*> list = rows(*v);
    ASSERT_EQ(list.size(), 1u);
    eng::Weak<ReplayRender> row(list[0]);
    d.tapUI(row->object().find("Panel/control/deleteBtn"));
    confirm();
    EXPECT_TRUE(row->_isDeleting);
    EXPECT_FALSE(eng::Paths::exists(CookieForReplay::folderPath() + "R_1_123_0_1_2_1.rp0"));
    EXPECT_EQ(v->num, 0);
    EXPECT_EQ(text(*v, "Panel/top"), LM::getText("replays") + "(0/5)");
    EXPECT_TRUE(hint(*v));
    // A second confirmation of the same row deletes nothing more; the count never goes below 0.
    row->confirmDelete();
    v->onDeleteReplay();
    EXPECT_EQ(v->num, 0);
    // The row collapses after 0.45 s, over eleven frames, then goes.
    h.runFor(ReplayRender::COLLAPSE_DELAY - 0.1f);
    ASSERT_TRUE(row);
    EXPECT_TRUE(h.runUntil([&] { return !row; }, 0.5f));
}

TEST_F(ReplayLibrary, WithoutACareerTheLibraryIsEmptyHasNoSlotShopAndLeadsBackToTheStartPage) {
    CookieForLeague::clearCurrentLeagueData();
    career.reset();
    h.loadScene("StartScene");
    h.runFor(0.5f);
    if (StartPageView* p = StartPageView::instance.get()) eng::Object::destroy(&p->object());
    replay("R_1_123_0_1_2_0.rp0");
    ReplayView* v = ReplayView::create(true);  // even asked to, no slot shop without a career
    h.runFor(1.0f);
    EXPECT_EQ(v->num, 0);
    EXPECT_TRUE(hint(*v));
    EXPECT_EQ(eng::Object::findObjectOfType<AddReplaySlotsView>(), nullptr);
    v->addMoreSlots();
    EXPECT_EQ(eng::Object::findObjectOfType<AddReplaySlotsView>(), nullptr);
    v->playAll();
    EXPECT_FALSE(ReplayAllControler::instance);
    v->onClose();
    EXPECT_TRUE(h.runUntil([] { return StartPageView::instance.get() != nullptr; }, 2));
    EXPECT_FALSE(ReplayView::instance);
}

TEST_F(ReplayLibrary, OnlyOlderFilesAreCountedShowTheHintAndPlayAllReturnsToTheCareer) {
    inCareer();
    writeFile("R_0_200_0_1_2_1.rp0", {'o'});
    writeFile("R_0_300_0_1_2_1.rp0", {'o'});
    ReplayView* v = open();
    EXPECT_EQ(v->num, 2);
    EXPECT_TRUE(hint(*v));
    int loads = 0;
    const int handler = h.engine().scenes().sceneLoaded.add([&](const std::string& s) { loads += s == "LeagueScene"; });
    d.tapUI(v->object().find("Panel/btns/playAllBtn"));
    h.step(3);
    h.engine().scenes().sceneLoaded.remove(handler);
    // A play list with no entries: straight back to the career scene, where the library stays.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_FALSE(ReplayAllControler::instance);
    ASSERT_TRUE(ReplayView::instance);
    h.runFor(0.5f);
    expectBackInTheCareerScene(*v);
}

TEST_F(ReplayLibrary, PlayOneLoopsItAndPlayAllGoesRoundTheSlotInOrder) {
    inCareer();
    replay("R_1_100_0_1_2_1.rp0", 40);
    replay("R_1_200_0_1_2_1.rp0", 40);
    replay("R_1_300_0_1_2_1.rp0", 40);
    ReplayView* v = open();
    // The order the library lists them in is the order they play.
    std::vector<std::string> order;
    for (const ReplaySimpleData& s : CookieForReplay::replayListOf(*career)) order.push_back(s.name);
    std::vector<std::string> played;
    const int handler = h.engine().scenes().sceneLoaded.add([&](const std::string& s) {
        if (s == "KickScene") played.push_back(ReplayManager::replayName);
    });
    v->playSingle(order[1]);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::REPLAY);
    EXPECT_TRUE(AttemptSession::current().isReplay);
    h.runFor(3.0f);  // four loops of a 40-frame record
    EXPECT_EQ(played, std::vector<std::string>{order[1]});
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled());  // hidden under the kick scene
    // Closing the replay goes back to the career, where the library shows again.
    ReplayUI* ui = eng::Object::findObjectOfType<ReplayUI>();
    ASSERT_NE(ui, nullptr);
    ui->onClose();
    ASSERT_TRUE(h.runUntil([&] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 1));
    EXPECT_TRUE(v->getComponent<eng::ui::Canvas>()->enabled());

    played.clear();
    h.runFor(0.6f);
    expectBackInTheCareerScene(*v);
    d.tapUI(v->object().find("Panel/btns/playAllBtn"));
    ASSERT_TRUE(h.runUntil([&] { return played.size() >= 4; }, 6));
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 4),
              (std::vector<std::string>{order[0], order[1], order[2], order[0]}));
    h.engine().scenes().sceneLoaded.remove(handler);
}

TEST_F(ReplayLibrary, TheTitleOfAnOpenLibraryFollowsASlotPurchase) {
    LeagueSession::instance();
    career->coin = 6000;
    replay("R_1_100_0_1_2_1.rp0");
    ReplayView* v = open();
    EXPECT_EQ(text(*v, "Panel/top"), LM::getText("replays") + "(1/5)");
    d.tapUI(v->object().find("Panel/btns/addBtn"));
    h.runFor(1.0f);
    AddReplaySlotsView* shop = eng::Object::findObjectOfType<AddReplaySlotsView>();
    ASSERT_NE(shop, nullptr);
    shop->add5();
    EXPECT_EQ(text(*v, "Panel/top"), LM::getText("replays") + "(1/10)");
    // Closing the library after its rows slide out leaves the kick scene in career mode.
    AttemptSession::current().mode = GameMode::REPLAY;
    eng::Object::destroy(&shop->object());
    h.step();
    v->onClose();
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->inputEnabled);
    EXPECT_FLOAT_EQ(v->hideDuration(), ReplayView::MIN_HIDE);
    EXPECT_TRUE(h.runUntil([] { return !ReplayView::instance; }, 1.5f));
    EXPECT_EQ(AttemptSession::current().mode, GameMode::LEAGUE);
}
