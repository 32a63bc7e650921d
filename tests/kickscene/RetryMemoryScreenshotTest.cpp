// Retrying a level with the real renderer returns what the last attempt held on the GPU: from the
// second reload of the kick scene on, the renderer's own count of textures, meshes, render targets
// and bytes stays the same.
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "GLScene.h"
#include "app/Game.h"
#include "kickscene/AttemptSession.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
std::string describe(const GpuStats& g) {
    return std::to_string(g.textures) + " textures, " + std::to_string(g.meshes) + " meshes, " +
           std::to_string(g.renderTargets) + " render targets, " + std::to_string(g.bytes) + " bytes";
}
}  // namespace

TEST(RetryMemoryScreenshot, RetriesOfALevelKeepTheRenderersObjectsAndBytesLevel) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 6));
    std::vector<GpuStats> after;
    for (int attempt = 0; attempt < 5; ++attempt) {
        AttemptSession::current().level = 6;  // a free kick with a wall: bodies, kits, the stadium
        Random::seed(5);                      // each attempt plays out alike, so it shows the same poses
        s.h->loadScene("KickScene");
        s.h->step(3);
        Templates::instantiate("prefabs/TouchBallPanel");  // the close-up ball and its render target
        s.h->runFor(0.5f);
        after.push_back(RenderSystem::get()->gpuStats());
    }
    EXPECT_GT(after[0].textures, 0);
    EXPECT_GT(after[0].renderTargets, 0);
    for (size_t i = 2; i < after.size(); ++i) EXPECT_EQ(describe(after[i]), describe(after[1])) << "reload " << i;
    Time::setTimeScale(1);
    AttemptSession::launch(AttemptSession{});
}
