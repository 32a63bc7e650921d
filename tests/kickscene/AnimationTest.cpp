// The flip-book animator, the clip library on the bodies, and the shadows.
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include "KickFixture.h"
#include "core/GameConfig.h"
#include "kickscene/ClipLibrary.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

#include <fstream>
#include <functional>
#include <regex>
#include <set>

using namespace eng;

namespace {

// Drives the animator, the clip library and the shadows by stepping game time and then reading
// what is shown. Animator tests build small clips out of plain named objects, so a pose can be
// recognised by its name and timing worked out by hand: with the default interval of 0.1 s, a
// frame lasts two steps of 0.05 s. The prefab and library tests use the real clips instead. The
// shadow tests move an owner or its shadow, step the scene, and compare the resulting transform
// with the expected one.
class AnimationTest : public KickFixture {
protected:
    /** An animator with clips of the given frame counts, each frame a plain object. */
    SimpleAni* make(std::vector<std::pair<std::string, int>> clips, float interval = 0.1f) {
        // All poses hang under one body and are named clip plus index, so a clip kick of 3 frames
        // gives kick0, kick1 and kick2. Two clips of the same name also get equal pose names.
        Object* body = Object::create("body");
        auto* a = body->addComponent<SimpleAni>();
        for (auto& [name, frames] : clips) {
            AniSnap s;
            s.name = name;
            s.interval = interval;
            for (int i = 0; i < frames; ++i) s.list.push_back(Object::create(name + std::to_string(i), body));
            a->aniList.push_back(std::move(s));
        }
        return a;
    }
    // Counts active poses over all clips, not just the current one, so a pose left on by an
    // earlier clip shows up as a count above 1. Empty pose handles are skipped.
    int visible(SimpleAni* a) {
        int n = 0;
        for (AniSnap& s : a->aniList)
            for (auto& w : s.list)
                if (w && w->activeSelf()) ++n;
        return n;
    }
    /** Runs exactly t seconds of game time in frames of 0.05 s. */
    void run(float t) { h.step(static_cast<int>(std::round(t / 0.05f)), 0.05f); }
};

TEST_F(AnimationTest, PlayingTheCurrentClipChangesNothingAndTheLastOfANameWins) {
    // Two clips share a name on purpose: the first run sits at index 0 and the second at index 2,
    // and their frame counts differ.
    SimpleAni* a = make({{"run", 4}, {"stand1", 1}, {"run", 2}});
    int calls = 0;
    a->playAni("run", true);
    EXPECT_EQ(a->currentAni(), 2);  // the later "run"
    EXPECT_EQ(visible(a), 1);       // first play hides every other pose
    run(0.1f);
    EXPECT_EQ(a->currentFrame(), 1);
    a->playAni("run", false, [&] { ++calls; });  // ignored: loop, action and timing stay
    EXPECT_TRUE(a->loop());
    // Together with the earlier 0.1 s this makes 0.4 s, two full rounds of the two-frame clip. Had
    // the second call replaced the loop flag or the action, the callback would have fired by now.
    run(0.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a->currentAniName(), "run");
}

TEST_F(AnimationTest, NonLoopingClipCallsBackOnceAndHoldsItsLastPose) {
    SimpleAni* a = make({{"kick", 3}, {"stand1", 1}, {"one", 1}});
    int calls = 0;
    a->playAni("kick", false, [&] { ++calls; });
    // Five steps: the last pose has been up since 0.2 s, but the callback waits until its own
    // interval is over at 0.3 s.
    run(0.25f);
    EXPECT_EQ(calls, 0);
    run(0.05f);  // 3 frames x 0.1 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->getCurrentAniObj()->name, "kick2");
    // A finished clip is still the current one, so asking for it again does not restart it, and
    // the new callback is dropped.
    a->playAni("kick", false, [&] { ++calls; });  // same clip: stays, no second call
    run(0.5f);
    EXPECT_EQ(calls, 1);
    // Changing the current clip is what lets kick start over from its first frame on the next
    // line.
    a->playAni("stand1", false);
    a->playAni("kick", false, [&] { ++calls; });  // after another clip it restarts
    run(0.3f);
    EXPECT_EQ(calls, 2);
    // A one-frame clip calls back after one interval; looping, never.
    a->playAni("one", false, [&] { ++calls; });
    // Two steps make the single interval of the one-frame clip, so the count goes from 2 to 3.
    run(0.1f);
    EXPECT_EQ(calls, 3);
    a->playAni("stand1", true, [&] { ++calls; });
    // Five intervals of a looping one-frame clip pass and its callback is still not called.
    run(0.5f);
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationTest, PauseTimeScaleAndForcedFrames) {
    SimpleAni* a = make({{"kick", 2}, {"other", 5}});
    int calls = 0;
    a->playAni("kick", false, [&] { ++calls; });
    // After one interval the two-frame clip is on its last pose, so the pause below falls in the
    // final wait and not between two frames.
    run(0.1f);
    a->paused = true;  // during the last frame: the wait still ends and calls back
    run(0.1f);
    EXPECT_EQ(calls, 1);
    a->paused = false;
    a->playAni("other", false, [&] { ++calls; });
    Time::setTimeScale(0);
    // Twenty steps would be a full second, twice the length of this five-frame clip, but at time
    // scale 0 the animator stays on its first frame.
    h.step(20, 0.05f);
    EXPECT_EQ(a->currentFrame(), 0);
    // The time scale is static, so it must go back to 1 or later steps would run with time
    // standing still.
    Time::setTimeScale(1);
    // A frame past the end is clamped to the last one: 99 on a five-frame clip shows index 4.
    a->forceSetAni(1, 99);
    EXPECT_EQ(a->getCurrentAniObj()->name, "other4");
    // A negative clip index, as for a name that was not found, leaves both clip and pose as they
    // were, with still just one pose visible.
    a->forceSetAni(-1, 0);
    EXPECT_EQ(a->getCurrentAniObj()->name, "other4");
    EXPECT_EQ(a->currentAni(), 1);
    EXPECT_EQ(visible(a), 1);
}

TEST_F(AnimationTest, AMissingClipPlaysNothingButItsWaiterIsReleasedWithAWarning) {
    SimpleAni* a = make({{"stand1", 1}});
    a->playAni("stand1", true);
    // The capture has to exist before the missing clip is asked for, so that the warning falls
    // within it.
    Log::Capture log;
    int calls = 0;
    a->playAni("noSuchClip", false, [&] { ++calls; });
    a->playAni("noSuchClip", false, [&] { ++calls; });  // a state asking every frame waits once
    EXPECT_EQ(a->currentAniName(), "stand1");
    EXPECT_TRUE(log.hasWarning("noSuchClip"));
    // The fallback wait plus one extra step, so the check does not land right on the limit. Two
    // requests were made, yet the count is 1.
    run(SimpleAni::MISSING_CLIP_FALLBACK + 0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationTest, BodiesCarryEveryClipTheStatesPlayWithTheirPaths) {
    // Every clip name the AI plays is in the library, with its object under "body".
    Object* p = Templates::instantiate("prefabs/Player");
    // The animator sits on the child named body, and the clip objects are looked up as children of
    // that same object.
    auto* ani = p->find("body")->getComponent<SimpleAni>();
    static const char* names[] = {"run",
                                  "goal",
                                  "stand",
                                  "stand1",
                                  "stand2",
                                  "stand3",
                                  "stand4",
                                  "alert",
                                  "getup",
                                  "getup2",
                                  "jump",
                                  "land",
                                  "stopBall_top",
                                  "stopBall_tall",
                                  "stopBall_middle",
                                  "stopBall_low",
                                  "sad",
                                  "kneeSlide",
                                  "walk",
                                  "happy",
                                  "happy2",
                                  "selfgoal",
                                  "nogoal",
                                  "askBall",
                                  "freekick_stand",
                                  "shoot_low",
                                  "shoot_middle",
                                  "shoot_top",
                                  "shoot_tall",
                                  "shoot_free",
                                  "shoot_heel",
                                  "shoot_light",
                                  "shoot_daogua",
                                  "turnBackKick",
                                  "kickout",
                                  "celebrate",
                                  "cele1",
                                  "cele1_drop",
                                  "applause",
                                  "stagger",
                                  "slow_run",
                                  "dribble",
                                  "dribble_run",
                                  "dribbleJump",
                                  "invisible",
                                  "pain",
                                  "avoidBall",
                                  "suddenRotate",
                                  "wall1",
                                  "wall2",
                                  "stand_relaxy",
                                  "laydown",
                                  "tacleBall",
                                  "tacleBallTall",
                                  "tacleBallMiddle",
                                  "tacleBallResume",
                                  "taclePlayer",
                                  "taclePlayer2",
                                  "tacle_player_reset",
                                  "tacle_player_reset2",
                                  "flyTacle",
                                  "flyTacleDrop",
                                  "slideTacle",
                                  "slideTacle_end",
                                  "fly1",
                                  "fly2",
                                  "fly2_end",
                                  "fly3",
                                  "fly4",
                                  "fly4_end",
                                  "fly5",
                                  "jumpUp",
                                  "jumpBack",
                                  "jumpBack_end",
                                  "saveBack",
                                  "save_low",
                                  "late",
                                  "end",
                                  "beatPost",
                                  "pick_top",
                                  "pick_high",
                                  "pick_middle",
                                  "pick_low"};
    // Two separate lookups must agree: the animator's list by name and the object tree by path.
    // EXPECT with the name streamed in lets one run report every missing clip.
    for (const char* n : names) {
        EXPECT_GE(ani->indexOf(n), 0) << n;
        EXPECT_NE(p->find(std::string("body/") + n), nullptr) << n;
    }
    // Both spellings are names in the library with their own ranges, 1 to 6 and 1 to 5; merging
    // them would break lookups by name.
    for (int i = 1; i <= 6; ++i) EXPECT_GE(ani->indexOf("disapoint" + std::to_string(i)), 0) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_GE(ani->indexOf("disappoint" + std::to_string(i)), 0) << i;
    // Clips that pick up or stop the ball also need a holdPoint child directly under the clip
    // object, beside its poses.
    for (const char* hp : {"pick_top", "pick_high", "pick_middle", "pick_low", "stopBall_top", "stopBall_tall",
                           "stopBall_middle", "stopBall_low"})
        EXPECT_NE(p->find(std::string("body/") + hp + "/holdPoint"), nullptr) << hp;
    // The last pose of the turning kicks has its "body" part, turned as the kick ends.
    AniSnap* kick = ani->clip("shoot_middle");
    Object* last = kick->pose(kick->frameCount() - 1);
    // ASSERT ends the test here, since the lines below dereference the pose and then its body
    // part.
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->find("body"), nullptr);
    EXPECT_LT(last->find("body")->transform().localRotation().eulerAngles().y, 359.0f);
    // Poses are dressed part by part, and the clip object mirrors them.
    ani->playAni("fly4", false);
    Object* pose = ani->getCurrentAniObj();
    ASSERT_NE(pose, nullptr);
    EXPECT_NE(pose->getComponent<ClothManager>(), nullptr);
    for (const std::string& part : ClothManager::parts()) EXPECT_NE(pose->find(part), nullptr) << part;
    // The current pose and the current clip object are different things: the first is one frame,
    // the second is the parent found at body/fly4.
    EXPECT_EQ(ani->getCurrentAniParentObj(), p->find("body/fly4"));
}

TEST_F(AnimationTest, ClipsHaveDeliberateTimings) {
    // Runs over the library itself and not a list of names, so a newly added clip is held to these
    // limits at once.
    for (const ClipDef& c : ClipLibrary::all()) {
        auto frames = ClipLibrary::frames(c);
        EXPECT_GE(frames.size(), 1u) << c.name;
        EXPECT_GE(c.interval, 0.04f) << c.name;
        EXPECT_LE(c.interval, 1.0f) << c.name;
        // A kick reaches the ball at its release moment (0.1 to 0.18 s): within its first frames.
        if (c.name.rfind("shoot_", 0) == 0) {
            // Three frames must fit in 0.2 s, so together with the lower limit above a shooting
            // clip's interval lies between 0.04 s and about 0.066 s.
            EXPECT_LE(c.interval * 3, 0.2f) << c.name;
        }
    }
}

TEST_F(AnimationTest, DotShadowFadesWithinZeroToOneAndCapsuleFollowsALyingBody) {
    // These values fit a straight fall from 1 at height 0.01 to 0 at 40.01, held at the ends:
    // 20.01 is halfway and gives 0.5, while 100 stays at 0 and -3 stays at 1.
    struct Case {
        float height, scale;
    } cases[] = {{0.01f, 1.0f}, {20.01f, 0.5f}, {40.01f, 0.0f}, {100.0f, 0.0f}, {-3.0f, 1.0f}};
    auto* probe = Object::create("probe")->addComponent<SimpleShadow>();
    for (const Case& c : cases) EXPECT_NEAR(probe->dotScale(c.height), c.scale, 1e-3f) << c.height;
    Object* owner = Object::create("lying");
    auto* sh = owner->addComponent<SimpleShadow>();
    sh->isCapsule = true;
    owner->transform().setPosition({2, 0.3f, 5});
    // A quarter turn about z lays the body's up axis along world x, which is why the stretch is
    // checked on the shadow's x scale below.
    owner->transform().setRotation(Quat::euler(0, 0, 90));  // lying along x
    h.step(2);
    ASSERT_NE(sh->shadow(), nullptr);
    Transform& st = sh->shadow()->transform();
    EXPECT_NEAR(st.localScale().x, 2.4f, 1e-3f);
    // Height is left out, so this is distance on the ground: the capsule's centre lies one unit
    // away from the owner's position, not right under it.
    EXPECT_NEAR((Vec3(st.position().x, 0, st.position().z) - Vec3(2, 0, 5)).magnitude(), 1.0f, 1e-3f);
    sh->setEnabled(false);
    EXPECT_FALSE(sh->shadow()->activeSelf());
    // A weak handle can be asked after the object is gone, where the raw pointer and the transform
    // reference above would dangle. Disabling has only hidden the shadow; it still exists at this
    // point.
    Weak<Object> s = sh->shadow();
    Object::destroy(owner);
    h.step();
    EXPECT_FALSE(s);  // the shadow goes with its owner
}

// A dot shadow left as it was placed is not placed again; whatever moves it (its owner, someone
// moving the shadow itself, or the object it was hung under) has it put back under its owner.
TEST_F(AnimationTest, DotShadowIsPutBackUnderItsOwnerWhateverMovedIt) {
    Object* owner = Object::create("runner");
    auto* sh = owner->addComponent<SimpleShadow>();
    owner->transform().setPosition({1, 2, 2});
    h.step(2);
    ASSERT_NE(sh->shadow(), nullptr);
    Object* shadow = sh->shadow();
    // Taken once and used for all cases, so the test relies on the same shadow object being kept
    // and moved, never replaced by a new one.
    Transform& st = shadow->transform();
    Object* holder = Object::create("holder");
    // Each case holds a change and the owner position expected after it. The cases build on one
    // another: the holder moves and turns while the shadow is still hung under it, so their order
    // matters.
    struct Case {
        const char* what;
        std::function<void()> move;
        Vec3 owner;
    } cases[] = {
        {"the owner runs",
         [&] {
             owner->transform().setPosition({4, 2, -3});
         },
         {4, 2, -3}},
        {"the owner jumps",
         [&] {
             owner->transform().setPosition({4, 12, -3});
         },
         {4, 12, -3}},
        {"the shadow is moved",
         [&] {
             st.setPosition({9, 9, 9});
         },
         {4, 12, -3}},
        {"the shadow is scaled",
         [&] {
             st.setLocalScale({5, 5, 5});
         },
         {4, 12, -3}},
        {"the shadow is hung under another object", [&] { st.setParent(&holder->transform()); }, {4, 12, -3}},
        {"that object moves",
         [&] {
             holder->transform().setPosition({-6, 1, 8});
         },
         {4, 12, -3}},
        {"that object turns", [&] { holder->transform().setRotation(Quat::euler(0, 90, 0)); }, {4, 12, -3}},
        {"the owner runs again",
         [&] {
             owner->transform().setPosition({0, 2, 5});
         },
         {0, 2, 5}},
        {"the shadow is taken down again", [&] { st.setParent(nullptr); }, {0, 2, 5}},
    };
    for (const Case& c : cases) {
        c.move();
        // One step is all the shadow gets to be put back after each change.
        h.step();
        // The height is measured from the shadow's own level of 0.01, so an owner at y = 12 is
        // scaled for 11.99.
        const float k = sh->dotScale(c.owner.y - 0.01f);
        EXPECT_NEAR((st.position() - Vec3(c.owner.x, 0.01f, c.owner.z)).magnitude(), 0.0f, 1e-4f) << c.what;
        // Position and scale are compared in world space, so the result must hold even while the
        // shadow has a moved or turned parent.
        EXPECT_NEAR((st.lossyScale() - Vec3(k, k, k)).magnitude(), 0.0f, 1e-4f) << c.what;
    }
}

}  // namespace
