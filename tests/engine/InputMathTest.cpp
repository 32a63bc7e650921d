// Input edges, input scripts, transforms and rotations.
#include "engine/core/Object.h"
#include "engine/math/Mat4.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/testing/Harness.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace eng;

// Queued input reaches the getters only through beginFrame(). Both pointer events are queued
// before the first call, yet that call shows only the press and the second shows the release with
// its own position (12, 20). Code that polls once a frame therefore can't miss a quick tap.
TEST(Input, APressAndReleaseNeverLandInOneFrame) {
    test::Harness h;
    Input::queuePointerDown(0, {10, 20});
    Input::queuePointerUp(0, {12, 20});
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 1);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(12, 20));
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Keys keep the same rule as the pointer: a down and an up queued together still take two
    // frames to show.
    Input::queueKeyDown(Key::Escape);
    Input::queueKeyUp(Key::Escape);
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
}

TEST(InputScript, ParsesTimedEventsAndReportsBadLines) {
    std::vector<std::string> errors;
    auto s =
        InputScript::parse("# demo\n0.5 tap 100 200\nf10 key back\n1.0 drag 0 0 10 0 0.05\nx bad\n2 warp 1\n", &errors);
    // "x bad" has no readable time and "2 warp 1" names no known event. Each costs one error and
    // the other lines still parse.
    EXPECT_EQ(errors.size(), 2u);
    // Frames and seconds interleave at 60 frames a second: frame 10 comes before 0.5 s.
    EXPECT_TRUE(s.due(0.1, 6).empty());
    using Kind = InputScript::Kind;
    // due() takes the clock both as seconds and as a frame number, and hands each event out once.
    // At 0.5 s the key press and release from frame 10 come first, then the tap's press; the tap's
    // release is not due yet.
    auto due = s.due(0.5, 30);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].kind, Kind::KeyDown);
    EXPECT_EQ(s.argOf(due[0]), "back");
    EXPECT_EQ(due[1].kind, Kind::KeyUp);
    EXPECT_EQ(due[2].kind, Kind::Down);
    EXPECT_EQ(due[2].pos, Vec2(100, 200));
    EXPECT_EQ(s.due(0.6, 36).size(), 1u);  // the tap's release
    auto rest = s.due(5, 300);
    // What remains is the drag, which opens with a press at 1.0 s and closes with a release. After
    // that nothing is left to hand out, so the script is finished.
    EXPECT_EQ(rest.front().kind, Kind::Down);
    EXPECT_EQ(rest.back().kind, Kind::Up);
    EXPECT_TRUE(s.finished());
}

TEST(InputScript, RefusesLinesNotReadWholeOrOutOfBoundsNamingTheLineAndRunsTheRest) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Times may run to 3600 s or frame 216000, which is the same hour at 60 frames a second, so
    // 3600.5 and f216001 are just over. The nan rows matter because nan compares false with both
    // ends of a range, so a plain "below or above" test would let it through.
    const Case cases[] = {
        {"1.0junk tap 10 10", "bad time '1.0junk'"},
        {"-1 tap 10 10", "bad time '-1'"},
        {"nan tap 10 10", "bad time 'nan'"},
        {"inf key back", "bad time 'inf'"},
        {"3600.5 quit", "bad time '3600.5'"},
        {"f216001 quit", "bad time 'f216001'"},
        {"0 drag 0 0 1 1 1000000", "bad duration '1000000'"},
        {"0 drag 0 0 1 1 1e308", "bad duration '1e308'"},
        {"0 drag 0 0 1 1 -2", "bad duration '-2'"},
        {"0 drag 0 0 1 1 nan", "bad duration 'nan'"},
        {"0 tap 10 1x", "needs x y"},
        {"0 down 10 10 2.5", "bad pointer id '2.5'"},
        {"0 key warp", "unknown key 'warp'"},
        {"0 keydown", "needs a key name"},
        {"0 tap 10 10 now", "unexpected words after the tap event"},
        {"0 quit please", "unexpected words after the quit event"},
        {"0 screenshot a.png b.png", "unexpected words after the screenshot event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> errors;
        auto s = InputScript::parse(std::string("0.5 tap 1 2\n") + c.line + "\n2 key escape\n", &errors);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with start 0 can only match at the very front, so this checks that the message
        // begins with the line number.
        EXPECT_EQ(errors[0].rfind("line 2: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(s.events().size(), 4u);  // the tap and the key around it still run
    }
    std::vector<std::string> errors;
    // Both limits are themselves allowed. The text line is written last but has time 0, so it
    // sorts to the front; its argument loses the # remark and keeps the two spaces before it.
    auto edge = InputScript::parse("3600 quit\nf216000 quit\n0 text keeps  # the rest\n", &errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(edge.events().size(), 3u);
    EXPECT_EQ(edge.argOf(edge.events()[0]), "keeps  ");
}

TEST(InputScript, ADragIsCappedPerCommandAndTheScriptAsAWhole) {
    std::vector<std::string> errors;
    const std::string hour = "0 drag 0 0 100 100 3600\n";
    // An hour at 60 frames a second is 216000 frames, so at about one move a frame four drags hold
    // some 864000 events and a fifth would pass the 1000000 limit. That fifth drag is dropped
    // whole, while the tap after it still fits and adds its two events.
    auto s = InputScript::parse(hour + hour + hour + hour + hour + "1 tap 5 5\n", &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "line 5: the script would hold more than 1000000 events");
    EXPECT_EQ(s.events().size(), 4 * InputScript::kMaxEventsPerCommand + 2);
    // Each hour-long drag keeps its press, its release an hour later and moves evenly between.
    EXPECT_EQ(s.events().front().kind, InputScript::Kind::Down);
    EXPECT_EQ(s.events().back().kind, InputScript::Kind::Up);
    // The release falls one frame after the drag's last moment, at 3600 + 1/60 s.
    EXPECT_NEAR(s.events().back().time, 3600 + 1.0 / 60.0, 1e-9);
    EXPECT_EQ(s.events().back().pos, Vec2(100, 100));
}

TEST(Transform, ParentsCarryChildrenAndPathsFindThem) {
    test::Harness h;
    Object* root = Object::create("root");
    Object* kid = Object::create("kid", root);
    kid->transform().setLocalPosition({0, 0, 1});
    root->transform().setPosition({5, 0, 0});
    root->transform().setRotation(Quat::euler(0, 90, 0));
    Vec3 p = kid->transform().position();
    EXPECT_NEAR(p.x, 6, 1e-5);  // a quarter turn about +y takes +z to +x
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Passing true keeps the world position when the parent goes, so x stays 6 and does not fall
    // back to the local 0.
    kid->transform().setParent(nullptr, true);
    EXPECT_NEAR(kid->transform().position().x, 6, 1e-5);
    kid->transform().setParent(&root->transform(), false);
    EXPECT_EQ(root->find("kid"), kid);
}

// What a pose read at one count of poseChanges() is stays the pose while the count is the same,
// whichever pose was read and however often the transform moved before the read.
TEST(Transform, EveryMoveAfterAReadMovesThePoseCount) {
    test::Harness h;
    Object* root = Object::create("root");
    Object* kid = Object::create("kid", root);
    kid->transform().setLocalPosition({0, 0, 1});
    Transform& r = root->transform();
    Transform& k = kid->transform();
    struct Read {
        const char* what;
        Transform* read;
        std::function<void(const Transform&)> readPose;
    };
    // Poses are worked out when read, so each way of reading gets its own row. The kid rows check
    // that moving only the root also changes the count of a child.
    const std::vector<Read> reads = {
        {"root position", &r, [](const Transform& t) { (void)t.position(); }},
        {"root rotation", &r, [](const Transform& t) { (void)t.rotation(); }},
        {"root matrix", &r, [](const Transform& t) { (void)t.localToWorldMatrix(); }},
        {"kid position", &k, [](const Transform& t) { (void)t.position(); }},
        {"kid rotation", &k, [](const Transform& t) { (void)t.rotation(); }},
    };
    // x carries over from row to row, so each move goes to a new place; moving to the pose already
    // held would leave the count alone.
    float x = 0;
    for (const Read& read : reads) {
        SCOPED_TRACE(read.what);
        // Moved twice without a read in between (the first left the root's matrix to be built), then
        // read, then moved again: the count of the transform read moves.
        r.setPosition({x += 1, 0, 0});
        r.setPosition({x += 1, 0, 0});
        read.readPose(*read.read);
        const uint32_t seen = read.read->poseChanges();
        x += 1;
        r.setPositionAndRotation({x, 0, 0}, Quat::euler(0, x, 0));
        EXPECT_NE(read.read->poseChanges(), seen);
        // The kid sits 1 along z under a root turned x degrees about y, so its world x is x +
        // sin(x). In the first row x is 3, giving about 3.052.
        EXPECT_NEAR(k.position().x, x + std::sin(x * Mathf::Deg2Rad), 1e-4);
        // Setting the pose it has moves nothing.
        const uint32_t now = r.poseChanges();
        r.setPositionAndRotation(r.position(), r.rotation());
        EXPECT_EQ(r.poseChanges(), now);
    }
}

TEST(Quat, EulerRoundTripAndLookRotation) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 200, 5), Vec3(0, 359, 0)}) {
        Vec3 back = Quat::euler(e).eulerAngles();
        // The angles are compared as rotations, not number by number, because different Euler
        // triples can mean the same turn, such as 359 and -1 degrees.
        EXPECT_NEAR(Quat::angle(Quat::euler(back), Quat::euler(e)), 0, 1e-2);
    }
    Quat q = Quat::lookRotation({1, 0, 0});
    Vec3 f = q * Vec3::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR((q * Vec3::up()).y, 1, 1e-5);
    EXPECT_EQ(Quat::lookRotation({0, 0, 0}), Quat::identity());  // a zero direction is no turn
    // Normalizing a zero vector gives zero back, not the nan that dividing by its length would
    // give.
    EXPECT_EQ(Vec3().normalized(), Vec3());
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(0, 45, 0), {2, 2, 2});
    // Taking a point through the matrix and then its inverse must return it, with move, turn and
    // scale all undone.
    Vec3 r = m.inverse().multiplyPoint3x4(m.multiplyPoint3x4({0.5f, -1, 4}));
    EXPECT_NEAR(r.z, 4, 1e-4);
}
