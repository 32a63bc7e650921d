// Input edges, input scripts, transforms and rotations.
#include "engine/core/Object.h"
#include "engine/math/Mat4.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;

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
    Input::queueKeyDown(Key::Escape);
    Input::queueKeyUp(Key::Escape);
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyDown(Key::Escape));
    Input::beginFrame();
    EXPECT_TRUE(Input::getKeyUp(Key::Escape));
}

TEST(InputScript, ParsesTimedEventsAndReportsBadLines) {
    std::vector<std::string> errors;
    auto s = InputScript::parse("# demo\n0.5 tap 100 200\nf10 key back\n1.0 drag 0 0 10 0 0.05\nx bad\n2 warp 1\n",
                                &errors);
    EXPECT_EQ(errors.size(), 2u);
    auto due = s.due(0.5, 0);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].kind, "down");
    EXPECT_EQ(due[0].pos, Vec2(100, 200));
    EXPECT_EQ(s.due(0.6, 10).size(), 2u);  // the tap's release and the key press
    auto rest = s.due(5, 100);
    EXPECT_EQ(rest.front().kind, "keyup");
    EXPECT_EQ(rest.back().kind, "up");
    EXPECT_TRUE(s.finished());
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
    kid->transform().setParent(nullptr, true);
    EXPECT_NEAR(kid->transform().position().x, 6, 1e-5);
    kid->transform().setParent(&root->transform(), false);
    EXPECT_EQ(root->find("kid"), kid);
}

TEST(Quat, EulerRoundTripAndLookRotation) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 200, 5), Vec3(0, 359, 0)}) {
        Vec3 back = Quat::euler(e).eulerAngles();
        EXPECT_NEAR(Quat::angle(Quat::euler(back), Quat::euler(e)), 0, 1e-2);
    }
    Quat q = Quat::lookRotation({1, 0, 0});
    Vec3 f = q * Vec3::forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR((q * Vec3::up()).y, 1, 1e-5);
    EXPECT_EQ(Quat::lookRotation({0, 0, 0}), Quat::identity());  // a zero direction is no turn
    EXPECT_EQ(Vec3().normalized(), Vec3());
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(0, 45, 0), {2, 2, 2});
    Vec3 r = m.inverse().multiplyPoint3x4(m.multiplyPoint3x4({0.5f, -1, 4}));
    EXPECT_NEAR(r.z, 4, 1e-4);
}
