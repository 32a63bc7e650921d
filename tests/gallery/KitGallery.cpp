// A picture for a person to look at, not a test: every club and national kit
// on a body, front and back. Built into picture_gallery, run by
// scripts/screenshots.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "GLScene.h"
#include "app/Game.h"
#include "kickscene/ClipLibrary.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/Mannequin.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/** A still figure in a kit: a pose object of a clip's first key (no body around it, so its dresser
 *  keeps the kit it is given). */
Object* dressed(int kit, const Vec3& at, float yaw, const char* clip = "freekick_stand") {
    Object* o = Object::create("figure");
    o->transform().setPositionAndRotation(at, Quat::euler(0, yaw, 0));
    const ClipDef* def = ClipLibrary::find(clip);
    Object* pose = Mannequin::buildPose(o, def ? def->keys.front().pose : Pose{}, "pose");
    pose->getComponent<ClothManager>()->forceSetclothID(kit);
    return o;
}

void studio(const Vec3& camPos, const Vec3& look, float size) {
    Object* cam = Object::create("cam");
    cam->tag = "MainCamera";
    auto* c = cam->addComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = size;
    c->backgroundColor = Color::hex(0x20324a);
    cam->transform().setPosition(camPos);
    cam->transform().setRotation(Quat::lookRotation(look - camPos));
    Object* light = Object::create("light");
    light->addComponent<Light>()->intensity = 1.0f;
    light->transform().setRotation(Quat::lookRotation(Vec3(-0.3f, -1.0f, 0.6f).normalized()));
    Object* ground = Object::create("ground");
    ground->addComponent<MeshRenderer>(Mesh::plane(60, 60), Material::lit(Color::hex(0x2f8a3c)));
}

}  // namespace

TEST(Gallery, EveryKitFrontAndBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    // Clubs 1..32 on one picture, the nations 101..120 and the keeper on another; rows of four,
    // each kit from the front and, beside it, from the back.
    std::vector<int> clubs, nations;
    for (int i = 1; i <= 32; ++i) clubs.push_back(i);
    for (int i = 101; i <= 120; ++i) nations.push_back(i);
    nations.push_back(0);
    for (const auto& [name, kits] : {std::pair{"kits_clubs", clubs}, std::pair{"kits_nations", nations}}) {
        GLScene s;
        if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
        game::registerGame();
        studio({0, 14, -14}, {0, 0, 0}, 8.6f);
        for (size_t i = 0; i < kits.size(); ++i) {
            const float col = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
            const Vec3 at{-4.1f + col * 2.45f, 0, 7.6f - row * 2.3f};
            dressed(kits[i], at, 180);
            dressed(kits[i], at + Vec3(0.85f, 0, 0), 0);
        }
        s.h->step(3);
        EXPECT_FALSE(s.shot(name).empty()) << name;
    }
}
