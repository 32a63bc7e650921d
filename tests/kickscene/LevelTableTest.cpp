// The situation record, the level table reader and the authored challenge table.
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include "KickFixture.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/LevelManager.h"

#include <set>

using namespace eng;

namespace {

// Checks level data from a single record up to the loaded scene: first the record's defaults and
// derived values, then how the reader treats hand-written XML, then the authored table, and last
// the camera view each level gives. The tests share two singletons, LevelManager with its table
// and AttemptSession with its mode and level, so a test that replaces the table or switches the
// mode has to put it back.
class LevelTableTest : public KickFixture {};

// Builds a complete entry, so a test varies one field while the rest stay valid. The extra text
// goes in unescaped as the last children, which lets a caller add opponents, team-mates or
// useModel.
std::string entry(const std::string& level, const std::string& extra = "", const std::string& cam = "0",
                  const std::string& wind = "0", const std::string& fcam = "0", const std::string& kick = "3") {
    return "<LevelDataNode><level>" + level +
           "</level><haveKeeper>1</haveKeeper><ballUnmove>1</ballUnmove>"
           "<ballPos>0.1|0|0.5</ballPos><ballComeTime>0</ballComeTime><camType>" +
           cam +
           "</camType>"
           "<forwardCamType>" +
           fcam + "</forwardCamType><wind>" + wind +
           "</wind><playerWallNum>3</playerWallNum>"
           "<keeperDis>2.5</keeperDis><kickType>" +
           kick + "</kickType><tuto>0</tuto>" + extra + "</LevelDataNode>";
}

TEST_F(LevelTableTest, RecordDefaultsAndDerivedValues) {
    LevelData d;
    EXPECT_EQ(d.kickType, KickType::CORNOR);
    EXPECT_EQ(d.groundID, 1);
    EXPECT_FLOAT_EQ(d.keeperDis, 3);
    struct Case {
        int level, page;
    } pages[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {50, 10}};
    // Pages hold five levels and count from 1: level 5 still belongs to page 1 and level 6 opens
    // page 2. Level 0 falls on page 0, outside the playable pages.
    for (const Case& c : pages) {
        d.level = c.level;
        EXPECT_EQ(d.page(), c.page) << c.level;
    }
    d.kickType = KickType::PENALTY;
    EXPECT_TRUE(d.isBallStatic());
    d.kickType = KickType::NORMAL;
    // For a normal kick with ballNoDribble set, the ball's arrival time decides: 0.5 s means it is
    // still coming, 0 means it lies still.
    d.ballNoDribble = true;
    d.ballComeTime = 0.5f;
    EXPECT_FALSE(d.isBallStatic());
    d.ballComeTime = 0;
    EXPECT_TRUE(d.isBallStatic());
}

TEST_F(LevelTableTest, ReaderRulesForWindCamerasKindsAndBadEntries) {
    LevelManager& m = LevelManager::instance();
    // The capture has to exist before the text is read, because the warning about the skipped
    // entry is logged during reading.
    Log::Capture log;
    std::string xml = "<LevelData>" +
                      entry("1", "<enemey>0.2|0|0.3</enemey><enemey>-0.2|0|0.3</enemey><friend>0|0|0.2</friend>") +
                      entry("2", "", "1", "0.8") +                         // corner: no wind
                      entry("3", "", "3", "0") +                           // side, no wind
                      entry("4", "", "0", "0.5", "3") +                    // forward variant 3 reads as MIDDLE
                      entry("5", "", "0", "0", "0", "9") +                 // unknown kind keeps CORNOR
                      entry("0") +                                         // level 0 lands on page 0
                      entry("6", "<useModel></useModel>") +                // empty useModel
                      "<LevelDataNode><level>7</level></LevelDataNode>" +  // lacks fields: skipped
                      entry("1", "<useModel>1</useModel>") +               // a repeated level replaces the first record
                      "</LevelData>";
    m.setSourceText(xml);
    // Counts the records kept, not the highest level number: nine entries less the skipped level 7
    // give 8, though the highest level kept is 6.
    EXPECT_EQ(m.maxLevels, 8);
    EXPECT_TRUE(log.hasWarning("level table entry 7"));
    LevelData* l1 = m.getDataByLevel(1);
    ASSERT_NE(l1, nullptr);
    EXPECT_TRUE(l1->useModel);
    EXPECT_EQ(m.getDataByPage(1).size(), 6u);  // levels 1..5 and the repeated 1
    // A repeated level replaces the first record only for lookup by level. The page list keeps
    // both in reading order, so its front is still the first level 1, with two opponents and one
    // team-mate.
    EXPECT_EQ(m.getDataByPage(1).front()->enemeys.size(), 2u);
    EXPECT_EQ(m.getDataByPage(1).front()->friends.size(), 1u);
    EXPECT_EQ(m.getDataByLevel(2)->wind, 0);
    EXPECT_EQ(m.getDataByLevel(2)->windVel, Vec3());
    // Zero wind has to give a zero vector; the 0.2 base speed is added only when there is wind.
    EXPECT_EQ(m.getDataByLevel(3)->windVel, Vec3());
    EXPECT_EQ(m.getDataByLevel(4)->forwardCamType, ForwardCamType::MIDDLE);
    // Wind 0.5 gives a speed of 0.5 * 0.8 + 0.2 = 0.6. Only the length is checked, not the
    // direction.
    EXPECT_NEAR(m.getDataByLevel(4)->windVel.magnitude(), 0.5f * 0.8f + 0.2f, 1e-5f);
    EXPECT_EQ(m.getDataByLevel(5)->kickType, KickType::CORNOR);
    EXPECT_EQ(m.getDataByLevel(0)->page(), 0);
    EXPECT_FALSE(m.getDataByLevel(6)->useModel);
    EXPECT_EQ(m.getDataByLevel(6)->groundID, 3);
    EXPECT_EQ(m.getDataByLevel(7), nullptr);
    EXPECT_TRUE(m.getDataByPage(9).empty());
    EXPECT_TRUE(m.isLastLevelInPage(5));
    EXPECT_FALSE(m.isLastLevelInPage(4));
    // Too few parts or a part that is no number rejects the whole vector instead of filling the
    // gap with zero.
    EXPECT_EQ(LevelManager::stringToVec3("1|2"), std::nullopt);
    EXPECT_EQ(LevelManager::stringToVec3("1.5|x|2"), std::nullopt);
    // In LEAGUE mode every level number gives the generated situation.
    auto gen = std::make_shared<LevelData>();
    AttemptSession::current().league.current = gen;
    AttemptSession::current().mode = GameMode::LEAGUE;
    // Level 7 gave null above; now the mode alone decides, and the table is not consulted.
    EXPECT_EQ(m.getDataByLevel(7), gen.get());
    AttemptSession::current().mode = GameMode::CHALLANGE;
    // Drops the test's XML so that later tests get the authored table again; the camera view test
    // reads it without a reset of its own.
    m.reset();
}

TEST_F(LevelTableTest, AuthoredTableCoversEveryKindAndCameraWithTheTutorialFirst) {
    LevelManager& m = LevelManager::instance();
    m.reset();
    ASSERT_GE(m.getDataByPage(10).size(), 5u);
    EXPECT_GE(m.maxLevels, 50);
    for (int page = 1; page <= 10; ++page) EXPECT_EQ(m.getDataByPage(page).size(), 5u) << page;
    for (int l = 1; l <= 5; ++l) EXPECT_EQ(m.getDataByLevel(l)->tuto, l);
    EXPECT_EQ(m.getDataByLevel(5)->kickType, KickType::DRIBBLE);
    ASSERT_NE(m.getDataByLevel(21), nullptr);
    ASSERT_NE(m.getDataByLevel(36), nullptr);
    std::set<int> kinds, cams;
    // Since maxLevels is a count, this also proves the numbering has no gaps: a duplicate or a
    // level 0 would leave some number up to the count without a record.
    for (int l = 1; l <= m.maxLevels; ++l) {
        LevelData* d = m.getDataByLevel(l);
        ASSERT_NE(d, nullptr) << l;
        kinds.insert(static_cast<int>(d->kickType));
        cams.insert(static_cast<int>(d->camType));
        if (l > 5) {
            EXPECT_EQ(d->tuto, 0) << l;
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(cams.size(), 5u);
}

TEST_F(LevelTableTest, EveryLevelPutsItsBallInsideItsCamerasView) {
    LevelManager& m = LevelManager::instance();
    AttemptSession::current().canUseForceLevel = false;  // as after a launch: the scene's own level 1 is not used
    for (int l = 1; l <= m.maxLevels; ++l) {
        // Mode and level must be set before the load, since the scene picks its situation from
        // them.
        AttemptSession::current().mode = GameMode::CHALLANGE;
        AttemptSession::current().level = l;
        h.loadScene("KickScene");
        h.step(2);
        InitScene* init = InitScene::instance.get();
        ASSERT_NE(init, nullptr);
        ACam* cam = init->enableCam.get();
        ASSERT_NE(cam, nullptr) << l;
        // Makes sure the scene kept the requested level; otherwise the checks below would compare
        // one level's ball with another's data.
        ASSERT_EQ(AttemptSession::current().level, l);
        Vec3 b = ballObj().transform().position();
        Vec3 vp = cam->cam()->worldToViewportPoint(b);
        // Viewport coordinates run from 0 to 1 across the picture, so the ball must keep 2% clear
        // of each edge. Team-mates below only have to be inside.
        EXPECT_TRUE(vp.x > 0.02f && vp.x < 0.98f && vp.y > 0.02f && vp.y < 0.98f)
            << "level " << l << " at " << vp.x << ", " << vp.y;
        // Pass levels also need a team-mate near the ball, who comes with the people's placement.
        if (!m.getDataByLevel(l)->isPass()) {
            EXPECT_FALSE(CheckIsGameOver::isBallOutOfCamera(b)) << "level " << l;
        }
        // Team-mates are stored as ratios relative to the camera, so the level's own camera has to
        // turn them into world positions before they are projected back.
        for (const Vec3& r : m.getDataByLevel(l)->friends) {
            Vec3 p = cam->cam()->worldToViewportPoint(cam->ratioToPos(r));
            EXPECT_TRUE(p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1) << "team-mate of level " << l;
        }
    }
}

}  // namespace
