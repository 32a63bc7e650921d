/*
 * Assembles what the player aims and kicks with: trails on the ball, the drag object with its
 * line, arrow and range ring, the edge warnings, the distance text and the hint markers. Fixed
 * pieces are created by build() and wired together through component fields. Pieces needed on
 * demand are registered as named builders that take a parent and return their root. Many pieces
 * start switched off, so their components or callers have to turn them on. The ball must exist
 * before build(), which adds components and children to it.
 */
#include "kickscene/scene/KickInputBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Quat.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/BallSuperPowerEffect.h"
#include "kickscene/scene/DashLine.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/DragPlayerDestination.h"
#include "kickscene/scene/DragRunDirection.h"
#include "kickscene/scene/KickInputArt.h"
#include "kickscene/scene/Shoot.h"
#include "kickscene/scene/ShootDirection.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "kickscene/scene/TutoImageView.h"
#include "kickscene/scene/hints/BuffEffectHint.h"
#include "kickscene/scene/hints/Markers.h"
#include "kickscene/scene/hints/SceneHints.h"

using eng::Color;
using eng::Vec3;
using namespace eng::ui;

namespace {

/** Sorting order of the kick scene's own HUD pieces (under the close-up panel). */
constexpr int HUD_ORDER = 300;

std::shared_ptr<eng::Material> overlayLine() {
    // Each call makes a new material, so changing the aim line's does not touch the arrow's.
    auto m = std::make_shared<eng::Material>();
    m->blend = eng::BlendMode::Alpha;
    m->vertexColors = true;
    m->depthWrite = false;
    // Without the depth test the line shows through players and is not lost in the grass it lies
    // on.
    m->depthTest = false;
    m->cull = eng::CullMode::Off;
    m->renderQueue = 3100;  // drawn over the pitch and the players, like the drag lines' own camera
    return m;
}

// Returns the renderer so that a caller can go on setting it, as the marker does with its
// billboard mode.
eng::SpriteRenderer* sprite(eng::Object* o, std::shared_ptr<eng::Texture> tex, eng::Vec2 size, Color c) {
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->texture = std::move(tex);
    r->size = size;
    r->color = c;
    return r;
}

/** A ring lying on the ground (its object is the root). */
eng::Object* groundRing(const std::string& name, Color c, eng::Object* parent = nullptr) {
    eng::Object* o = eng::Object::create(name, parent);
    eng::Object* q = eng::Object::create("ring", o);
    // Only the child is tipped flat. The root stays unturned, so it can be moved and rotated in
    // plain world axes.
    q->transform().setLocalRotation(eng::Quat::euler(90, 0, 0));
    sprite(q, KickInputArt::ring(), {1, 1}, c);
    return o;
}

eng::Object* floatingMarker(eng::Object* parent, Color c) {
    eng::Object* o = eng::Object::create("marker", parent);
    eng::Object* a = eng::Object::create("arrow", o);
    auto* r = sprite(a, KickInputArt::arrowDown(), {0.9f, 0.9f}, c);
    // Turns about the upright axis only, so the arrow keeps pointing down whatever the camera's
    // tilt.
    r->billboard = eng::BillboardMode::Vertical;
    return o;
}

eng::ParticleSystem* burst(eng::Object* o, Color c, int count) {
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->duration = 0.3f;
    ps->looping = false;
    // All particles leave at time 0 and live at most 0.45 s, so the flash is over in under half a
    // second.
    ps->bursts = {{0, count}};
    ps->shape = eng::EmitShape::Sphere;
    ps->radius = 0.05f;
    ps->startLifetime = {0.25f, 0.45f};
    ps->startSpeed = {2, 5};
    ps->startSize = {0.08f, 0.16f};
    ps->startColor = eng::Gradient(c, Color(c.r, c.g, c.b, 0.6f));
    // Works on top of the start colour and takes each particle to clear, so none vanishes
    // abruptly.
    ps->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 1, 1, 0));
    ps->drag = 2;
    ps->additive = true;
    return ps;
}

eng::Object* buildShootEffect(eng::Object* parent) {
    eng::Object* o = eng::Object::create("ShootEffect", parent);
    burst(o, Color::hex(0xfff3b0), 18);
    return o;
}

eng::Object* buildMarker(eng::Object* parent, Color c, int kind) {
    eng::Object* o = floatingMarker(parent, c);
    // Replaces the name given by floatingMarker. The kind is 0, 1 or 2; any other value would get
    // the last name and no component.
    o->name = kind == 0 ? "ShootBallTarget" : kind == 1 ? "PassBallTarget" : "AvoidBallTarget";
    if (kind == 0) o->addComponent<ShootBallTarget>();
    if (kind == 1) o->addComponent<PassBallTarget>();
    if (kind == 2) o->addComponent<AvoidBallTarget>();
    return o;
}

eng::Object* buildBuffEffectHint(eng::Object* parent) {
    eng::Object* o = eng::Object::create("BuffEffectHint", parent);
    eng::Object* icon = eng::Object::create("icon", o);
    auto* r = sprite(icon, KickInputArt::ring(), {0.5f, 0.5f}, Color::hex(0xffc83d));
    auto* h = o->addComponent<BuffEffectHint>();
    // The component is given the child's renderer directly and does not have to search for it.
    h->render = r;
    return o;
}

eng::Object* buildGetPassRange(eng::Object* parent) {
    eng::Object* o = groundRing("GetPassRange", Color::hex(0x3d8bfd), parent);
    // Scales the child, leaving the root's scale at 1. The ring is brightest at 0.85 of its half
    // width, so its radius is 0.85 * 0.5 * 2.2 = 0.94 units.
    o->find("ring")->transform().setLocalScale(Vec3::one() * 2.2f);
    o->addComponent<GetPassRange>();
    return o;
}

eng::Object* buildDragPlayerDestination(eng::Object* parent) {
    eng::Object* o = eng::Object::create("DragPlayerDestination", parent);
    eng::Object* lineObj = eng::Object::create("line", o);
    auto* lr = lineObj->addComponent<eng::LineRenderer>();
    lr->setWidth(0.4f, 0.4f);
    // Lies flat on the ground instead of turning to the camera, like the rings at its ends.
    lr->alignment = eng::LineAlignment::Ground;
    auto mat = eng::Material::textured(DashLine::dashTexture());
    mat->blend = eng::BlendMode::Alpha;
    mat->depthWrite = false;
    mat->cull = eng::CullMode::Off;
    // Below the 3100 of overlayLine(), so the aim line is drawn over the dashes where they cross.
    mat->renderQueue = 3000;
    lr->material = mat;
    lr->setColors(Color::hex(0x3d8bfd), Color::hex(0x3d8bfd));
    groundRing("circle1", Color(0.24f, 0.55f, 0.99f, 0.8f), o);
    groundRing("circle2", Color::hex(0x3d8bfd), o);
    // Added after the line and both circles, and without pointers to them: the child names are all
    // this code offers to find them by, so keep them.
    o->addComponent<DragPlayerDestination>();
    return o;
}

eng::Object* buildOffsideHint(eng::Object* parent) {
    Canvas* c = Style::canvas("OffsideHint", HUD_ORDER + 10);
    eng::Object* root = &c->object();
    // The canvas is made without a parent and attached afterwards; false keeps its local placement
    // instead of its world one.
    if (parent) root->transform().setParent(&parent->transform(), false);
    root->addComponent<BaseCanvas>()->playSound = false;
    Image* band = Style::image(root, "Panel", Color(0.93f, 0.29f, 0.33f, 0.92f), Style::pill());
    // Centred 260 units above the middle of the screen, over the normal HUD because of the higher
    // canvas order.
    band->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 260}, {520, 110});
    band->raycastTarget = false;
    Text* t = Style::text(&band->object(), "Text", LM::getText("offside"), TypeSize::title, Palette::text,
                          eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch();
    root->addComponent<OffsideHint>();
    return root;
}

/** The four screen-edge warnings on a HUD canvas. */
void buildEdgeHints(DragBallDirtection* drag) {
    Canvas* c = Style::canvas("DragEdgeHints", HUD_ORDER);
    eng::Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    const Color warn(0.93f, 0.29f, 0.33f, 0.55f);
    // Passing the same values as anchor and pivot makes a bar lie against its screen edge and grow
    // inwards. Each starts hidden and is returned as a weak reference, so the drag does not keep
    // it alive.
    auto bar = [&](const char* name, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pivot) {
        Image* i = Style::image(root, name, warn);
        i->getComponent<RectTransform>()->place(anchor, {0, 0}, size, pivot);
        i->raycastTarget = false;
        i->object().setActive(false);
        return eng::Weak<eng::Object>(&i->object());
    };
    // 50 px of a 540 px wide window is 67 canvas units; the bars are as wide as the band.
    drag->leftHint = bar("leftHint", {0, 0.5f}, {67, 1280}, {0, 0.5f});
    drag->rightHint = bar("rightHint", {1, 0.5f}, {67, 1280}, {1, 0.5f});
    drag->downHint = bar("downHint", {0.5f, 0}, {720, 67}, {0.5f, 0});
    drag->topHint = bar("topHint", {0.5f, 1}, {720, 67}, {0.5f, 1});
}

void buildDisTxt(eng::Object* ball) {
    // Ten below the other HUD pieces, so a warning bar covers the distance text.
    Canvas* c = Style::canvas("DisTxt", HUD_ORDER - 10);
    eng::Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    Text* t = Style::text(root, "Text", "", TypeSize::heading, Palette::text, eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {300, 60}, {0.5f, 1});
    t->raycastTarget = false;
    auto* d = root->addComponent<DisTxt>();
    d->ball = ball;
    // Asked for once, at build time, so KickSceneObjects must know its door before this runs.
    d->door = KickSceneObjects::door();
}

}  // namespace

// The strings are the keys by which the pieces are requested, so renaming one here means changing
// its users as well. Plain functions fit when the parent is all they need; the lambdas add a fixed
// colour, kind or name.
void KickInputBuilder::registerTemplates() {
    eng::Templates::add("prefabs/TouchBallPanel", TouchBallPanel::build);
    eng::Templates::add("dashline/DashLine", DashLine::build);
    eng::Templates::add("ui/TutoImageView", TutoImageView::build);
    eng::Templates::add("prefabs/ShootEffect", buildShootEffect);
    eng::Templates::add("prefabs/ShootBallTarget",
                        [](eng::Object* p) { return buildMarker(p, Color::hex(0xffc83d), 0); });
    eng::Templates::add("prefabs/PassBallTarget",
                        [](eng::Object* p) { return buildMarker(p, Color::hex(0x3d8bfd), 1); });
    eng::Templates::add("prefabs/AvoidBallTarget",
                        [](eng::Object* p) { return buildMarker(p, Color::hex(0xec4a55), 2); });
    eng::Templates::add("prefabs/BuffEffectHint", buildBuffEffectHint);
    eng::Templates::add("prefabs/GetPassRange", buildGetPassRange);
    eng::Templates::add("prefabs/DragPlayerDestination", buildDragPlayerDestination);
    eng::Templates::add("dragRange/BallDragRange",
                        [](eng::Object* p) { return groundRing("BallDragRange", Color(1, 1, 1, 0.6f), p); });
    eng::Templates::add("ui/OffsideHint", buildOffsideHint);
}

void KickInputBuilder::build(eng::Object* ball) {
    // The kick, the ball's trail and its super-power trail.
    ball->addComponent<Shoot>();
    eng::Object* tail = eng::Object::create("tail", ball);
    auto* trail = tail->addComponent<eng::ParticleSystem>();
    trail->looping = true;
    // With lives up to 0.35 s, about 14 particles are alive at once.
    trail->rateOverTime = 40;
    trail->shape = eng::EmitShape::Sphere;
    trail->radius = 0.05f;
    trail->startLifetime = {0.25f, 0.35f};
    trail->startSpeed = {0, 0.1f};
    trail->startSize = {0.12f, 0.16f};
    trail->endSizeFactor = 0.2f;
    trail->startColor = eng::Gradient(Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.25f));
    trail->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 1, 1, 0));
    // The system loops, so the whole object is switched off to keep it quiet until it is wanted.
    tail->setActive(false);
    eng::Object* sp = eng::Object::create("superPowerTrail", ball);
    auto* spPs = sp->addComponent<eng::ParticleSystem>();
    // Held back differently from the tail: the object stays active, because the component added to
    // it below has to run, and only the emission waits.
    spPs->playOnAwake = false;
    spPs->rateOverTime = 90;
    spPs->shape = eng::EmitShape::Sphere;
    spPs->radius = 0.12f;
    spPs->startLifetime = {0.3f, 0.5f};
    spPs->startSpeed = {0.2f, 0.8f};
    spPs->startSize = {0.2f, 0.35f};
    spPs->endSizeFactor = 0.1f;
    spPs->startColor = eng::Gradient(Color::hex(0xff7a1a), Color::hex(0xffd23d));
    spPs->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 0.3f, 0, 0));
    spPs->additive = true;
    sp->addComponent<BallSuperPowerEffect>();

    // The aim drag and the aim line.
    eng::Object* o = eng::Object::create("DragBallDirection");
    eng::Object* lineObj = eng::Object::create("lineRender", o);
    auto* line = lineObj->addComponent<eng::LineRenderer>();
    // Equal widths give an even band; the arrow below goes from ARROW_WIDTH to zero, which turns
    // its short line into a triangular head.
    line->setWidth(AIM_LINE_WIDTH, AIM_LINE_WIDTH);
    line->alignment = eng::LineAlignment::Ground;
    line->material = overlayLine();
    // Not among the pointers given to the drag below, so its name and its place under this object
    // matter.
    lineObj->setActive(false);
    eng::Object* arrowObj = eng::Object::create("arrow", o);
    auto* arrow = arrowObj->addComponent<eng::LineRenderer>();
    arrow->setWidth(ARROW_WIDTH, 0.0f);
    arrow->alignment = eng::LineAlignment::Ground;
    arrow->material = overlayLine();
    arrowObj->setActive(false);
    eng::Object* range = groundRing("ballRange", Color(1, 1, 1, 0.55f), o);
    // Brightest at a radius of 0.85 * 0.5 * 1.6 = 0.68 units.
    range->find("ring")->transform().setLocalScale(Vec3::one() * 1.6f);
    eng::Object* fx = eng::Object::create("superPowerEffect", o);
    auto* fxPs = fx->addComponent<eng::ParticleSystem>();
    fxPs->looping = true;
    fxPs->rateOverTime = 60;
    fxPs->shape = eng::EmitShape::Cone;
    fxPs->radius = 0.5f;
    fxPs->startSpeed = {1.5f, 3};
    fxPs->startSize = {0.15f, 0.3f};
    fxPs->startColor = eng::Gradient(Color::hex(0xff7a1a), Color::hex(0xffd23d));
    fxPs->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 0.3f, 0, 0));
    fxPs->additive = true;
    // Off at first; the drag holds it as superPowerEffect.
    fx->setActive(false);
    auto* drag = o->addComponent<DragBallDirtection>();
    // These fields are filled straight after the component is added, before a frame can run with
    // them empty.
    drag->ball = ball;
    drag->arrow = arrowObj;
    drag->ballRange = range;
    drag->superPowerEffect = fx;
    // Needs the drag component, since it stores the four bars in its fields.
    buildEdgeHints(drag);
    o->addComponent<ShootDirection>();
    buildDisTxt(ball);
    // Development aid: a marker over the last player who touched the ball (gone in a built game).
    eng::Object* last = floatingMarker(nullptr, Color::hex(0xec4a55));
    // Made without a parent, so it stands at the top of the scene and needs a name of its own in
    // place of the general "marker".
    last->name = "FollowLastHitBallPlayer";
    last->addComponent<FollowLastHitBallPlayer>();
}
