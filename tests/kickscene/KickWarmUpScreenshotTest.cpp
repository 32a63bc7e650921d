// The start page warms up the draw states of the kick scene (core::kickSceneDrawStates) so the first
// kick does not wait for the GL driver: the table must hold every state the scene draws, and a kick
// scene drawn after the warm-up is the picture drawn without it. Skipped when no GL context can be made.
#include "engine/render/FrameGrab.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include "GLScene.h"
#include "app/Game.h"
#include "core/ui/CoreScenes.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/LevelData.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace eng;

namespace {

struct Drawn {
    bool ok = false;
    size_t warmLeft = 0;           ///< warm-up states not drawn when the kick was asked for
    std::vector<DrawState> start;  ///< the states the start page drew
    std::vector<DrawState> kick;   ///< those the kick scene drew besides (both sorted)
    std::vector<uint8_t> frame;    ///< the kick scene's last frame
};

/** The start page for a few frames (warming up or not), then the kick scene for a second. */
Drawn startPageThenKick(bool warmUp) {
    Drawn d;
    GLScene s;
    if (!s.ok()) return d;
    game::registerGame();
    auto level = std::make_shared<LevelData>();
    level->kickType = KickType::NORMAL;
    level->ballPos = {0, 0, 0.8f};
    AttemptSession::current().league.current = level;
    s.h->loadScene("StartScene");
    RenderSystem* r = RenderSystem::get();
    if (!warmUp) r->warmUp({});
    s.h->step(12);
    d.warmLeft = r->warmUpLeft();
    d.start = r->drawStates();
    s.h->loadScene("KickScene");
    s.h->step(60);
    d.kick.assign(r->drawStates().begin() + static_cast<std::ptrdiff_t>(d.start.size()), r->drawStates().end());
    d.frame = FrameGrab::grab()->pixels();
    // Draws are sorted by material address among others: the order states first show in may change.
    std::sort(d.start.begin(), d.start.end());
    std::sort(d.kick.begin(), d.kick.end());
    d.ok = true;
    return d;
}

}  // namespace

TEST(KickWarmUpScreenshot, TheStartPageWarmsEveryStateTheKickDrawsAndThePictureStaysTheSame) {
    const Drawn cold = startPageThenKick(false);
    if (!cold.ok) GTEST_SKIP() << "no GL context on this machine";
    const Drawn warm = startPageThenKick(true);
    ASSERT_TRUE(warm.ok);
    EXPECT_EQ(warm.warmLeft, 0u) << "the start page's frames did not finish the warm-up";
    const std::vector<DrawState> table = core::kickSceneDrawStates();
    ASSERT_FALSE(cold.kick.empty());
    for (size_t i = 0; i < cold.kick.size(); ++i)
        EXPECT_NE(std::find(table.begin(), table.end(), cold.kick[i]), table.end())
            << "kickSceneDrawStates lacks the kick scene's state " << i << " (sorted)";
    EXPECT_EQ(warm.start, cold.start);
    EXPECT_EQ(warm.kick, cold.kick);
    EXPECT_TRUE(warm.frame == cold.frame) << "the kick scene drew another picture after the warm-up";
}
