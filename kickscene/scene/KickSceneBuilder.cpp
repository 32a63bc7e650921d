/*
 * Assembles the playable kick scene in code: build() creates the objects, sets the pointers
 * between them and hands them to the set-up component, while registerTemplates() stores makers
 * that are later asked for by name. Much of the wiring depends on order. The look-ups and the
 * stadium come before the ball, which asks them for the goal, and makeCam() turns a camera before
 * aim() slides it into place. The cameras get the goal and the ball before one of them is switched
 * on. The set-up then receives its references, and the HUD, input, extras and replay parts follow.
 */
#include "kickscene/scene/KickSceneBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "ai/GameStatus.h"
#include "core/DebugHooks.h"
#include "core/GameConfig.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickLayers.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/AttemptUIBuilder.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/KickArt.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/KickExtrasBuilder.h"
#include "kickscene/scene/KickInputBuilder.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/Mannequin.h"
#include "kickscene/scene/MovePredict.h"
#include "kickscene/scene/PutPlayer.h"
#include "kickscene/scene/SimpleShadow.h"

#include <cmath>

namespace {

// The quad child takes the size, so the root's own scale stays free for whoever places it. The 1 x
// 1 mesh is made on the first call and shared; the material is set up anew on each call.
eng::Object* shadowTemplate(eng::Object* parent, float size) {
    eng::Object* o = eng::Object::create("shadow", parent);
    static const auto mesh = eng::Mesh::plane(1, 1);
    auto mat = eng::Material::textured(KickArt::shadow());
    mat->blend = eng::BlendMode::Alpha;
    // If the blended quad wrote depth, it could hide another shadow that overlaps it at the same
    // height.
    mat->depthWrite = false;
    mat->renderQueue = 2500;
    eng::Object* q = eng::Object::create("quad", o);
    q->transform().setLocalScale({size, 1, size});
    q->addComponent<eng::MeshRenderer>(mesh, mat);
    return o;
}

/** Places an orthographic camera at a height so a viewport point of it lands on a ground target. */
void aim(eng::Object* camObj, const eng::Vec3& viewport, const eng::Vec3& target, float height) {
    // The camera's rotation and view size must be set before this, since both decide where the
    // viewport point meets the ground.
    auto* cam = camObj->getComponent<eng::Camera>();
    camObj->transform().setPosition({0, height, 0});
    // In an orthographic view a sideways move of the camera moves the ground point by the same
    // amount, so one measurement from x = z = 0 is enough. The forward camera (45 m up, 32° down,
    // half height 11.5 m) has its top edge at z = 93.7 there; the target is 50.5 + 12 = 62.5, so
    // it goes to z = -31.2.
    eng::Vec3 g = ACam::getWorldPosByViewPort(*cam, viewport);
    camObj->transform().setPosition({target.x - g.x, height, target.z - g.z});
}

// Makes a camera object with its component C and its own light, turned but not yet placed: aim()
// gives it a position. C needs a "light" member.
template <class C>
C* makeCam(eng::Object* parent, const std::string& name, float yaw, float pitch, float size) {
    eng::Object* o = eng::Object::create(name, parent);
    o->tag = "MainCamera";
    auto* cam = o->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = size;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 1000;
    cam->backgroundColor = eng::Color::hex(0x1d2b45);
    o->transform().setRotation(eng::Quat::euler(pitch, yaw, 0));
    auto* c = o->addComponent<C>();
    eng::Object* light = eng::Object::create("light", o);
    auto* l = light->addComponent<eng::Light>();
    l->intensity = 1.0f;
    // Set after the light is parented to the turned camera, as a rotation in the world, so the
    // five lights start out shining the same way whatever the camera's yaw.
    light->transform().setRotation(eng::Quat::lookRotation(eng::Vec3(-0.35f, -1.0f, 0.55f).normalized()));
    c->light = light;
    return c;
}

}  // namespace

/** The manual-spin hint: an arrow along the push and a turning ring under the ball. */
static eng::Object* spinHintTemplate(eng::Object* parent) {
    eng::Object* o = eng::Object::create("BallManuSpinPrefab", parent);
    auto mat = eng::Material::transparentColor(eng::Color(1.0f, 0.85f, 0.2f, 0.85f));
    // The flat shapes are drawn from both sides, so the hint stays visible if it is tilted or seen
    // from below.
    mat->cull = eng::CullMode::Off;
    eng::MeshBuilder a;
    eng::Vec3 n(0, 1, 0);
    // The arrow points along +z: a head 0.24 m wide from z = 0.25 to 0.6, on a shaft 0.1 m wide
    // that starts at the root.
    uint32_t t0 = a.vertex({-0.12f, 0, 0.25f}, n), t1 = a.vertex({0.12f, 0, 0.25f}, n), t2 = a.vertex({0, 0, 0.6f}, n);
    a.triangle(t0, t2, t1);
    uint32_t s0 = a.vertex({-0.05f, 0, 0.25f}, n), s1 = a.vertex({0.05f, 0, 0.25f}, n);
    uint32_t s2 = a.vertex({0.05f, 0, 0}, n), s3 = a.vertex({-0.05f, 0, 0}, n);
    a.triangle(s0, s1, s2);
    a.triangle(s0, s2, s3);
    eng::Object* arrow = eng::Object::create("arrow", o);
    arrow->addComponent<eng::MeshRenderer>(a.build("spinArrow"), mat);
    eng::Object* circle = eng::Object::create("circle", o);
    // With the root at the centre of a ball of radius 0.11 m, the disc lies 1 cm above the ground.
    circle->transform().setLocalPosition({0, -0.1f, 0});
    circle->addComponent<eng::MeshRenderer>(eng::Mesh::disc(0.3f, 24), mat);
    return o;
}

void KickSceneBuilder::registerTemplates() {
    eng::Templates::add("prefabs/BallManuSpinPrefab", spinHintTemplate);
    eng::Templates::add("prefabs/Shadow", [](eng::Object* p) { return shadowTemplate(p, 1.0f); });
    eng::Templates::add("prefabs/BallShadow", [](eng::Object* p) { return shadowTemplate(p, 0.42f); });
    eng::Templates::add("prefabs/Player", [](eng::Object* p) {
        eng::Object* o = Mannequin::buildBody("player", false);
        // buildBody() takes no parent, so the body is attached afterwards; false keeps its local
        // placement relative to the new parent. Without a parent it stays at the top level.
        if (p) o->transform().setParent(&p->transform(), false);
        return o;
    });
    eng::Templates::add("prefabs/Keeper", [](eng::Object* p) {
        eng::Object* o = Mannequin::buildBody("keeper", true);
        if (p) o->transform().setParent(&p->transform(), false);
        return o;
    });
    eng::Templates::add("prefabs/PlayerModel", [](eng::Object* p) {
        eng::Object* o = Mannequin::buildModel("playerModel");
        if (p) o->transform().setParent(&p->transform(), false);
        return o;
    });
}

eng::Object* KickSceneBuilder::buildBall() {
    eng::Object* b = eng::Object::create("ball");
    b->tag = "ball";
    int layer = eng::Physics::nameToLayer("ball");
    // A negative layer means the name is not known; the ball then keeps the layer it was created
    // with.
    if (layer >= 0) b->layer = layer;
    b->transform().setPosition({0, BALL_RADIUS, 30});
    auto* col = b->addComponent<eng::SphereCollider>();
    col->setRadius(BALL_RADIUS);
    // Minimum applies to the friction: on the grass min(0.02, 0.6) = 0.02. The bounce is averaged,
    // so the goal frame gives (0.7 + 0.6) / 2 = 0.65.
    col->setMaterial(eng::PhysicMaterial::make(BALL_FRICTION, BALL_BOUNCE, eng::PhysicCombine::Minimum));
    auto* rb = b->addComponent<eng::Rigidbody>();
    // An impulse of 0.33 N·s gives 0.33 / 0.011 = 30 m/s, so a change of mass rescales the speed
    // of the kicks.
    rb->setMass(BALL_MASS);
    rb->setDrag(BALL_DRAG);
    rb->setAngularDrag(BALL_ANGULAR_DRAG);
    rb->setUseGravity(false);  // the ball model applies its own 11 m/s²
    // At 30 m/s a step of 0.02 s would carry the ball 0.6 m, enough to jump a post 0.12 m thick if
    // only the end positions were tested.
    rb->setCollisionDetection(eng::CollisionDetection::Continuous);
    rb->setInterpolate(true);
    rb->setMaxAngularVelocity(18);
    b->addComponent<eng::MeshRenderer>(eng::Mesh::sphere(BALL_RADIUS, 20, 14),
                                       eng::Material::textured(KickArt::ball(), true));
    b->addComponent<MovePredict>();
    auto* ball = b->addComponent<Ball>();
    // Read through the look-ups, which is why build() creates KickSceneObjects and the stadium
    // before it calls this.
    ball->door = KickSceneObjects::door();
    auto* shadow = b->addComponent<SimpleShadow>();
    // Must match the name registered in registerTemplates().
    shadow->shadowPrefab = "prefabs/BallShadow";
    return b;
}

void KickSceneBuilder::build(AttemptSession& session) {
    // Comes first because buildBall() looks its layer up by name.
    KickLayers::define();
    // The scene plays the session of attempts it was given; opened directly, without a launch command in
    // the process, it plays level 1.
    eng::Object::create("GameSession")->addComponent<GameSession>(1, session);
    // The look-ups keep the session's address, so the session must outlive the scene.
    eng::Object::create("KickSceneObjects")->addComponent<KickSceneObjects>(&session);
    KickStadium* stadium = KickStadium::build();
    eng::Object* ball = buildBall();
    // The scene's keeper, on his line facing the pitch; the set-up places him for the attempt.
    eng::Object* keeper = Mannequin::buildBody("keeper", true);
    keeper->transform().setPositionAndRotation(GameConfig::doorPos - eng::Vec3(0, 0, 1), eng::Quat::euler(0, 180, 0));
    // The five gameplay cameras.
    const eng::Vec3 g = GameConfig::doorPos;
    eng::Object* rig = eng::Object::create("Cameras");
    auto* forward = makeCam<ForwardCam>(rig, "ForwardCam", 0, FORWARD_PITCH, FORWARD_SIZE);
    aim(&forward->object(), {0.5f, 1, 0}, {g.x, 0, g.z + FORWARD_BEYOND_GOAL}, 45);
    auto* leftCorner = makeCam<CornorCam>(rig, "LeftCornorCam", 90, CORNER_PITCH, CORNER_SIZE);
    leftCorner->isLeftCam = true;
    // The bottom edge of the view lies 2.5 m outside the touchline. A view 28 m high, pitched 40°,
    // covers 28 / sin 40° = 43.6 m of ground, and the far post is 2.5 + 34 + 3.9 = 40.4 m away, so
    // it still fits.
    aim(&leftCorner->object(), {0.5f, 0, 0}, {g.x - ACam::HALF_PITCH - 2.5f, 0, g.z - 5}, 45);
    auto* rightCorner = makeCam<CornorCam>(rig, "RightCornorCam", -90, CORNER_PITCH, CORNER_SIZE);
    rightCorner->isLeftCam = false;
    aim(&rightCorner->object(), {0.5f, 0, 0}, {g.x + ACam::HALF_PITCH + 2.5f, 0, g.z - 5}, 45);
    // Side cameras stand high so that moving them back 110 to 150 m (passes and dribbles) frames
    // the pitch 5 to 45 m from the goal.
    float s = SIDE_SIZE, th = SIDE_PITCH * eng::Mathf::Deg2Rad, c20 = std::cos(ACam::SIDE_TURN * eng::Mathf::Deg2Rad);
    // Solves aim()'s geometry for the height. The ray of the top edge runs s·sin(th) + (height +
    // s·cos(th)) / tan(th) along the ground; setting that to 159.5 / c20 makes its part along z
    // 159.5 m. With the target 8 m beyond the goal line, the camera stands 151.5 m before that
    // line.
    float sideHeight = (159.5f / c20 - s * std::sin(th)) * std::tan(th) - s * std::cos(th);
    // The view is turned, so over the 8 m beyond the goal line its middle drifts sideways by this
    // much. Shifting the target by it makes the middle cross the goal line at the goal's centre;
    // the right camera mirrors the sign.
    float shift = 8 * std::tan(ACam::SIDE_TURN * eng::Mathf::Deg2Rad);
    auto* leftSide = makeCam<SideCam>(rig, "LeftSideCam", ACam::SIDE_TURN, SIDE_PITCH, SIDE_SIZE);
    leftSide->isLeftCam = true;
    aim(&leftSide->object(), {0.5f, 1, 0}, {g.x + shift, 0, g.z + 8}, sideHeight);
    auto* rightSide = makeCam<SideCam>(rig, "RightSideCam", -ACam::SIDE_TURN, SIDE_PITCH, SIDE_SIZE);
    rightSide->isLeftCam = false;
    aim(&rightSide->object(), {0.5f, 1, 0}, {g.x - shift, 0, g.z + 8}, sideHeight);
    eng::Object* door = stadium->door();
    // The references are set before the first setCamOn() call, and all five cameras go off before
    // the forward one goes on, so the scene starts with a single view.
    for (ACam* cam : std::initializer_list<ACam*>{forward, leftCorner, rightCorner, leftSide, rightSide}) {
        cam->door = door;
        cam->ball = ball;
        cam->setCamOn(false);
    }
    forward->setCamOn(true);
    // Developer aids (they switch themselves off outside development runs).
    for (ACam* cam : std::initializer_list<ACam*>{forward, leftCorner, rightCorner, leftSide, rightSide})
        DebugHooks::call(DebugHooks::kickSceneCamera, cam->object());
    DebugHooks::call(DebugHooks::kickScene);
    screenLinks().addBrain(*keeper, BodyBrain::KEEPER);
    eng::Object* setup = eng::Object::create("InitScene");
    auto* init = setup->addComponent<InitScene>();
    // These fields are filled after addComponent() has returned, so InitScene can count on them
    // from the first frame but not at the moment it is added.
    init->cams = {forward, leftCorner, rightCorner, leftSide, rightSide};
    init->forwardCam = forward;
    init->stadium = stadium;
    // The first frame runs in this order: the set-up places the camera, the ball, the keeper and the
    // people; then the game status lists the people and the outcome checker notes the placed ball.
    auto* put = setup->addComponent<PutPlayer>();
    init->putPlayer = put;
    init->door = door;
    init->ball = ball;
    init->keeper = keeper;
    // The bull's-eye targets choose their slot after the set-up has placed the keeper.
    screenLinks().buildTargets(door);
    eng::Object::create("GameStatus")->addComponent<GameStatus>();
    eng::Object* check = eng::Object::create("CheckIsGameOver");
    check->addComponent<CheckIsGameOver>();
    check->addComponent<KickResultSound>();
    AttemptUIBuilder::buildHud();
    KickInputBuilder::build(ball);
    KickExtrasBuilder::build(ball);
    // Recording, and in replay state the playback with its cameras and screen.
    screenLinks().buildReplayScreen(ball);
}
