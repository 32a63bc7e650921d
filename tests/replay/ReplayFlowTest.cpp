// Whole roads through the replays, headless through real input: a won career
// chance watched at once, saved, found in the library, played from it and
// closed back to the library; and a damaged file played from the library
// opened over the career hub.
#include "engine/ui/Canvas.h"

#include "ReplayFixture.h"
#include "TestScenes.h"
#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/ReplayRender.h"

namespace {

class ReplayFlow : public ReplayFixture {
protected:
    static ReplayUI* screen() {
        for (ReplayUI* u : eng::Object::findObjectsOfType<ReplayUI>())
            if (u->alive()) return u;
        return nullptr;
    }
    static bool toast(const std::string& key) {
        for (GameHint* g : eng::Object::findObjectsOfType<GameHint>())
            if (g->alive() && g->desc == LM::getText(key)) return true;
        return false;
    }
    static std::vector<ReplayRender*> rows(ReplayView& v) {
        std::vector<ReplayRender*> out;
        for (ReplayRender* r : v.object().getComponentsInChildren<ReplayRender>())
            if (r->alive()) out.push_back(r);
        return out;
    }
    bool inScene(const char* name) {
        return h.runUntil([&] { return h.engine().scenes().activeSceneName() == name; }, 3);
    }
};

}  // namespace

TEST_F(ReplayFlow, AWonChanceIsWatchedSavedListedPlayedFromTheLibraryAndClosedBackToIt) {
    // The chance, and the instant-replay prompt that follows the goal.
    ASSERT_TRUE(playScriptTo(false, true));
    TouchToContinue* cont = eng::Object::findObjectOfType<TouchToContinue>();
    ASSERT_NE(cont, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return cont->ui && cont->ui->activeSelf(); }, 2));
    h.runFor(0.4f);
    d.tapUI(cont->ui->find("Panel"));
    ASSERT_TRUE(h.runUntil(
        [] {
            return AttemptSession::current().isReplay && screen() && ReplayManager::instance &&
                   ReplayManager::instance->_replaying;
        },
        2));
    const std::shared_ptr<ReplayData> record = ReplayManager::data;
    ASSERT_GT(record->frames.size(), 30u);
    EXPECT_FALSE(ReplayManager::instance->_isPlayingLocalReplay);

    // Saved from the replay screen, then closed: the chance goes back to the match.
    h.runFor(0.5f);
    d.tapUI(&screen()->saveBtn->object());
    ASSERT_TRUE(h.runUntil([] { return toast("saveSucess"); }, 1));
    d.tapUI(screen()->object().find("Panel/closeBtn"));
    ASSERT_TRUE(inScene("LeagueScene"));
    ASSERT_TRUE(MatchSimulator::instance);
    ASSERT_EQ(MatchSimulator::instance->replays.size(), 1u);
    EXPECT_EQ(MatchSimulator::instance->replays[0].replay, record);

    // The library (as the career hub's replay button opens it) lists it.
    ReplayView* library = ReplayView::create(false);
    h.runFor(1.0f);
    std::vector<ReplayRender*> list = rows(*library);
    ASSERT_EQ(list.size(), 1u);
    const std::string name = list[0]->dataAs<ReplaySimpleData>()->name;
    EXPECT_EQ(ReplaySimpleData(name).slot, 1);
    EXPECT_EQ(ReplaySimpleData(name).team1, 5);

    // A tap on its row plays it from its file, in a loop, with the library hidden.
    d.tapUI(list[0]->object().find("Panel"));
    ASSERT_TRUE(inScene("KickScene"));
    ASSERT_TRUE(
        h.runUntil([] { return screen() && ReplayManager::instance && ReplayManager::instance->_replaying; }, 2));
    EXPECT_EQ(ReplayManager::replayName, name);
    EXPECT_TRUE(ReplayManager::instance->_isPlayingLocalReplay);
    EXPECT_EQ(ReplayManager::data->frames.size(), record->frames.size());
    EXPECT_FALSE(library->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_FALSE(screen()->saveBtn->object().activeSelf());

    // Closed: back to the career scene, where the library shows again with the same row.
    h.runFor(0.5f);
    d.tapUI(screen()->object().find("Panel/closeBtn"));
    ASSERT_TRUE(inScene("LeagueScene"));
    h.runFor(0.6f);
    ASSERT_TRUE(ReplayView::instance);
    EXPECT_TRUE(library->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_EQ(rows(*library).size(), 1u);
    EXPECT_FALSE(ReplayAllControler::instance);
}

TEST_F(ReplayFlow, ADamagedFileInTheLibraryPlaysAsBrokenAndLeavesTheLibraryStanding) {
    testscenes::NewCareer career(2);
    ASSERT_TRUE(career.record);
    ASSERT_NE(testscenes::openHub(h), nullptr);
    std::vector<uint8_t> cut = encode(*synthetic(60), "R_1_500_0_1_2_2.rp0");
    cut.resize(cut.size() / 3);
    writeFile("R_1_500_0_1_2_2.rp0", cut);
    ReplayView* library = ReplayView::create(false);
    h.runFor(1.0f);
    std::vector<ReplayRender*> list = rows(*library);
    ASSERT_EQ(list.size(), 1u);
    eng::Log::Capture log;
    d.tapUI(list[0]->object().find("Panel/control/playBtn"));
    ASSERT_TRUE(h.runUntil([] { return toast(ReplayAllControler::BROKEN_TEXT); }, 2));
    EXPECT_TRUE(log.hasWarning("refused"));
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_FALSE(ReplayAllControler::instance);
    EXPECT_FALSE(AttemptSession::current().isReplay);
    EXPECT_FALSE(StageLoading::instance);
    EXPECT_TRUE(ReplayView::instance);
    EXPECT_TRUE(library->getComponent<eng::ui::Canvas>()->enabled());
    // The career scene was loaded again to leave the play list: its hub opens again, under the library.
    h.runFor(LeagueSceneInit::HUB_DELAY + 0.2f);
    expectBackInTheCareerScene(*library);
}
