/*
 * Builds the targets in the goal and registers the templates for the dots, hit effect, floating
 * count and rating words. BullEye later asks for those templates by name, so registration has to
 * come before the first hit. The discs, whether in a goal slot or a dot, come from one helper and
 * sit under a parent object of their own, because BullEye destroys its parent when it is done. The
 * goal set-up also creates the curved path's object and gives it its possible end points.
 */
#include "modes/ui/BullEyeBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/GameConfig.h"
#include "core/LM.h"
#include "kickscene/scene/AttemptArt.h"
#include "modes/ui/BezierLine.h"
#include "modes/ui/BullEye.h"
#include "modes/ui/BullEyeArt.h"
#include "modes/ui/BullEyeMatSet.h"
#include "modes/ui/BullEyeShadow.h"
#include "modes/ui/BullEyes.h"
#include "modes/ui/RateEffect.h"
#include "modes/ui/WorldLabel.h"

using eng::Color;
using eng::Object;
using eng::Vec3;
using namespace eng::ui;

namespace {

/** The hit effect's shock ring: grows and fades. */
class HitRing : public eng::Component {
public:
    // Shorter than BullEye::HIT_EFFECT_SECONDS, so the ring has faded out before the effect is
    // destroyed. It grows from the 0.4 that buildHitEffect sets.
    static constexpr float SECONDS = 0.55f, END_SCALE = 2.6f;
    void start() override {
        auto* r = getComponent<eng::MeshRenderer>();
        // The fade below writes to the material's colour, so the ring takes its own copy first;
        // otherwise other users of the same material would fade too.
        if (r && r->material) r->material = r->material->clone();
        // The tween holds a weak handle because the renderer can go before the tween ends.
        eng::Weak<eng::MeshRenderer> wr(r);
        eng::Tweens::scale(transform(), Vec3::one() * END_SCALE, SECONDS).setEase(eng::Ease::OutCubic);
        eng::Tweens::value(this, 1, 0, SECONDS, [wr](float a) {
            if (auto* m = wr.get())
                if (m->material) m->material->color.a = a;
        });
    }
};

/** A target disc facing the pitch, with its looks and hit shape. */
BullEye* targetDisc(Object* parent, float radius, int height) {
    Object* t = Object::create("target", parent);
    static const auto quad = eng::Mesh::quad(1, 1);
    // The picture is a unit quad scaled to the disc's size; its depth is left unscaled.
    t->transform().setLocalScale({2 * radius, 2 * radius, 1});
    t->addComponent<eng::MeshRenderer>(quad, BullEyeArt::normalMat());
    auto* mats = t->addComponent<BullEyeMatSet>();
    mats->normalMat = BullEyeArt::normalMat();
    mats->boltMat = BullEyeArt::boltMat();
    auto* b = t->addComponent<BullEye>();
    // In the disc object's own (scaled) units: half the quad.
    b->radius = 0.5f;
    // The z scale of 1 keeps this depth as given, while the radius follows the scale: for a disc
    // of 0.3 the scale is 0.6, and 0.5 * 0.6 gives 0.3 back.
    b->halfDepth = BullEyeBuilder::TARGET_HALF_DEPTH;
    b->height = height;
    return b;
}

Object* buildHitEffect(Object* parent) {
    Object* o = Object::create("BullEyeHitEffect", parent);
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.3f;
    // No steady stream: the 26 particles come in one burst at time 0. The longest of them lives
    // 0.8 s, well within the life of the effect object.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 26}};
    ps->shape = eng::EmitShape::Sphere;
    ps->radius = 0.2f;
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSpeed = {2.5f, 5.5f};
    ps->startSize = {0.18f, 0.34f};
    ps->endSizeFactor = 0.3f;
    ps->drag = 2.5f;
    ps->texture = BullEyeArt::spark();
    ps->startColor = eng::Gradient(Color::hex(0xffffff), Color::hex(0xffc83d));
    ps->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 1, 1, 0));
    ps->additive = true;
    static const auto quad = eng::Mesh::quad(1, 1);
    Object* ring = Object::create("ring", o);
    auto mat = eng::Material::additive(BullEyeArt::ring(), Color::hex(0xffe27a));
    mat->cull = eng::CullMode::Off;
    ring->addComponent<eng::MeshRenderer>(quad, mat);
    ring->transform().setLocalScale(Vec3::one() * 0.4f);
    ring->addComponent<HitRing>();
    return o;
}

// The outer object is there to be destroyed with its disc when the dot is hit. The flag sends
// onHit down the branch that counts at once and keeps lateUpdate from paying an award, so the
// height of 1 never reaches the rating.
Object* buildDot(Object* parent) {
    Object* o = Object::create("BullEyeDot", parent);
    BullEye* b = targetDisc(o, BullEyeBuilder::DOT_RADIUS, 1);
    b->canbeHitWhenNotGoal = true;
    return o;
}

Object* buildAddNum(Object* parent) {
    Canvas* c = Style::canvas("BullEyeAddNum", BullEyeBuilder::WORD_ORDER);
    Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    // The text is a placeholder: BullEye::onHit finds this Text among the children and writes the
    // real count into it.
    Text* t = Style::text(root, "Text", "+1", TypeSize::heading, Palette::accent, eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0, 0}, {0, 0}, {160, 60});
    t->raycastTarget = false;
    t->shadow = true;
    // Must sit on the root, because onHit looks for the label on the instantiated object itself to
    // give it the target's position.
    root->addComponent<WorldLabel>();
    return root;
}

/** A rating word: rays, sparks and the word in a colour of its tier. */
Object* buildWord(Object* parent, const std::string& name, Color top, Color glow) {
    Canvas* c = Style::canvas(name, BullEyeBuilder::WORD_ORDER);
    Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 120}, {640, 300});
    // Keeps the word from taking touches meant for what lies beneath it.
    panel->addComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* rays = Style::image(panel, "rays", Color(glow.r, glow.g, glow.b, 0.75f), BullEyeArt::rays());
    rays->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {520, 520});
    rays->raycastTarget = false;
    Object* sparks = Style::element("sparks", panel);
    sparks->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {10, 10});
    // Odd sparks are 34 wide in the word's colour and even ones 24 wide in white, so five of each.
    // All start at the panel's centre.
    for (int i = 0; i < 10; ++i) {
        Image* s = Style::image(sparks, "spark" + std::to_string(i), i % 2 ? top : Color::white(), AttemptArt::star());
        s->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {i % 2 ? 34.0f : 24.0f, i % 2 ? 34.0f : 24.0f});
        s->raycastTarget = false;
    }
    // The template's name doubles as the key of the displayed text, so renaming a word means
    // renaming its text entry as well.
    Text* word = Style::text(panel, "Text", LM::getText(name), 88, top, eng::TextAnchor::MiddleCenter, true);
    word->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {640, 140});
    word->raycastTarget = false;
    word->shadow = true;
    word->shadowColor = Color(0.02f, 0.05f, 0.09f, 0.8f);
    word->shadowOffset = {3, -5};
    // Lets a long translation shrink from 88 down to 40 to stay within the 640 by 140 box.
    word->bestFit = true;
    word->minFontSize = 40;
    root->addComponent<RateEffect>();
    return root;
}

}  // namespace

// The seven rating words keep the order of BullEye::effectNames and the path's word comes last.
// registerTemplates picks colours by this index, so a change of order here must be made in its
// colour tables too.
const std::array<std::string, 8>& BullEyeBuilder::wordNames() {
    static const std::array<std::string, 8> names = {
        BullEye::effectNames[0], BullEye::effectNames[1], BullEye::effectNames[2], BullEye::effectNames[3],
        BullEye::effectNames[4], BullEye::effectNames[5], BullEye::effectNames[6], "PerfectEffect"};
    return names;
}

// The colour tables run parallel to wordNames and need one entry per word. Index 3, for example,
// is the first word of the middle tier and gets the first orange.
void BullEyeBuilder::registerTemplates() {
    eng::Templates::add("prefabs/BullEyeHitEffect", buildHitEffect);
    eng::Templates::add("prefabs/BullEyeDot", buildDot);
    eng::Templates::add("prefabs/BullEyeAddNum", buildAddNum);
    // Plain words in gold, the middle tier in orange, the top tier in magenta, the path's in green.
    static const Color tops[] = {Color::hex(0xffe27a), Color::hex(0xffe27a), Color::hex(0xffe27a),
                                 Color::hex(0xffb347), Color::hex(0xffb347), Color::hex(0xff7ad9),
                                 Color::hex(0xff7ad9), Color::hex(0x8dffb8)};
    static const Color glows[] = {Color::hex(0xffc83d), Color::hex(0xffc83d), Color::hex(0xffc83d),
                                  Color::hex(0xff8a3d), Color::hex(0xff8a3d), Color::hex(0xc04dff),
                                  Color::hex(0xc04dff), Color::hex(0x22c36b)};
    for (size_t i = 0; i < wordNames().size(); ++i) {
        const std::string name = wordNames()[i];
        const Color top = tops[i], glow = glows[i];
        // The name and colours are captured by value because the builder is kept and can run after
        // this loop has ended.
        eng::Templates::add("prefabs/" + name, [name, top, glow](Object* p) { return buildWord(p, name, top, glow); });
    }
}

BullEyes* BullEyeBuilder::build(Object* door) {
    if (!door) return nullptr;
    // The holder's origin is the foot of the post at x < 0, so a slot's local x runs across the goal.
    Object* holder = Object::create("BullEyes", door);
    // The slots add the same half width back, so their places stay measured from the goal's
    // centre. With a width of 7 the holder sits at -3.5; a slot with s.x = -1 gets local x 2.5,
    // which is -1 again in the door's space.
    holder->transform().setLocalPosition({-GameConfig::doorWidth / 2, 0, 0});
    for (size_t i = 0; i < SLOT_PLACES.size(); ++i) {
        const SlotPlace& s = SLOT_PLACES[i];
        // Slots are named from "1", one more than their index in SLOT_PLACES.
        Object* slot = Object::create(std::to_string(i + 1), holder);
        // Slots begin switched off, so building the goal does not by itself put targets in play.
        slot->setActive(false);
        slot->transform().setLocalPosition({s.x + GameConfig::doorWidth / 2, s.y, SLOT_Z});
        BullEye* b = targetDisc(slot, TARGET_RADIUS, s.height);
        b->object().addComponent<BullEyeShadow>()->shadowPrefab = "prefabs/Shadow";
    }
    auto* eyes = holder->addComponent<BullEyes>();
    // Created without a parent, unlike the slots, and its end points are world positions worked
    // out from doorPos: high on either side and one lower in the middle.
    Object* path = Object::create("BezierLine");
    auto* line = path->addComponent<BezierLine>();
    const Vec3 g = GameConfig::doorPos;
    line->posArr = {g + Vec3(-2.9f, 2.2f, 0.3f), g + Vec3(0, 1.5f, 0.3f), g + Vec3(2.9f, 2.2f, 0.3f)};
    // The caller gets the slots' holder only; the path object is not handed back.
    return eyes;
}
