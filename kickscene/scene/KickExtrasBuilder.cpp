/*
 * Makes everything around the kick itself: wind, result words, confetti, cheering crowd and
 * tutorials. Registering only stores builders under names, while build() creates objects at once.
 * The wind is split between a scene object that holds the ball and canvases that show it. Words
 * and confetti hang under one camera rig far below the pitch, on a layer of their own. That layer
 * is taken out of the gameplay cameras' masks once, during the build, so InitScene and its cameras
 * must exist by then. Letters come later, through a callback stored in each word.
 */
#include "kickscene/scene/KickExtrasBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/effects/CheerWhenGoal.h"
#include "kickscene/scene/effects/EffectArt.h"
#include "kickscene/scene/effects/GoalEffect.h"
#include "kickscene/scene/effects/GoalOrAssistView.h"
#include "kickscene/scene/effects/WinParticle.h"
#include "kickscene/scene/kits/ChooseKitView.h"
#include "kickscene/scene/mission/ImageTutoActivator.h"
#include "kickscene/scene/tuto/TutoBuilder.h"
#include "kickscene/scene/wind/WindAffectBall.h"
#include "kickscene/scene/wind/WindArt.h"
#include "kickscene/scene/wind/WindPanel.h"
#include "kickscene/scene/wind/WindTuto.h"

using namespace eng::ui;
using eng::Color;
using eng::Vec2;

namespace {

/** Where the wind display sits: the top-left corner, canvas units. */
constexpr Vec2 WIND_PANEL_POS{28, -28}, WIND_PANEL_SIZE{210, 104};

// The ball is handed only to WindAffectBall; the display gets pointers to its own arrow and fan
// instead.
void buildWind(eng::Object* ball) {
    eng::Object* w = eng::Object::create("Wind");
    w->addComponent<WindAffectBall>()->ball = ball;

    Canvas* c = Style::canvas("WindPanel", KickExtrasBuilder::WIND_ORDER);
    eng::Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::image(root, "Panel", Color(0.043f, 0.094f, 0.149f, 0.72f), Style::pill());
    // Anchor and pivot are both the top-left corner, so a negative y goes down: the panel spans x
    // 28 to 238 and ends 28 + 104 = 132 units below the top.
    panel->getComponent<RectTransform>()->place({0, 1}, WIND_PANEL_POS, WIND_PANEL_SIZE, {0, 1});
    // Raycasts are off for every picture here, so a drag that starts on the display is not caught
    // by it.
    panel->raycastTarget = false;
    Image* fan = Style::image(&panel->object(), "fan", Color::white(), WindArt::fan());
    fan->getComponent<RectTransform>()->place({0, 0.5f}, {56, 0}, {76, 76}, {0.5f, 0.5f});
    fan->raycastTarget = false;
    Image* arrow = Style::image(&panel->object(), "arrow", Color::white(), WindArt::arrow());
    arrow->getComponent<RectTransform>()->place({1, 0.5f}, {-58, 0}, {92, 92}, {0.5f, 0.5f});
    arrow->raycastTarget = false;
    auto* wp = panel->object().addComponent<WindPanel>();
    wp->arrow = &arrow->object();
    wp->fan = &fan->object();

    // The tutorial: a note under the display, pointing up at it.
    Canvas* tc = Style::canvas("WindTuto", KickExtrasBuilder::WIND_ORDER + 1);
    eng::Object* troot = &tc->object();
    troot->addComponent<BaseCanvas>()->playSound = false;
    Image* note = Style::panel(troot, "Panel", Palette::panel);
    // The display ends 132 units down, so starting at 152 leaves a gap of 20. The link to
    // WIND_PANEL_POS and WIND_PANEL_SIZE is by hand: change them together.
    note->getComponent<RectTransform>()->place({0, 1}, {28, -152}, {460, 170}, {0, 1});
    note->raycastTarget = false;
    Image* tip = Style::image(&note->object(), "tip", Palette::panel, WindArt::arrow());
    // Counted from the note's corner, so the tip's centre is at 28 + 104 = 132 across, next to the
    // display's middle at 28 + 210 / 2 = 133.
    tip->getComponent<RectTransform>()->place({0, 1}, {104, 6}, {44, 44}, {0.5f, 0.5f});
    tip->object().transform().setLocalRotation(eng::Quat::euler(0, 0, 90));
    tip->raycastTarget = false;
    Text* t = Style::text(&note->object(), "Text", LM::getText("windTuto"), TypeSize::caption, Palette::text,
                          eng::TextAnchor::MiddleLeft, true);
    t->getComponent<RectTransform>()->stretch(26, 14, 22, 14);
    t->raycastTarget = false;
    troot->addComponent<WindTuto>();
}

// Reaches only the children that exist at the time of the call; an object added later has to take
// its layer itself.
void setLayerRecursive(eng::Object* o, int layer) {
    o->layer = layer;
    for (int i = 0; i < o->childCount(); ++i) setLayerRecursive(o->child(i), layer);
}

/** A word of letter sprites centred on the word's object, fitted to a width (effect units). The word
 *  is the text of the current language (UTF-8); Chinese letters come from the fonts' CJK face. The
 *  letters are made a few frames after the scene starts (GoalEffect::makeLetters), not with it. */
GoalEffect* buildWord(eng::Object* parent, const std::string& name, const std::string& utf8, int type, Color top,
                      Color bottom, float y) {
    std::u32string text;
    // decodeUtf8 moves i past the bytes it reads, which is why the loop has no step of its own. A
    // letter of several bytes becomes one entry.
    for (size_t i = 0; i < utf8.size();) text.push_back(static_cast<char32_t>(eng::decodeUtf8(utf8, i)));
    eng::Object* word = eng::Object::create(name, parent);
    // A z of 10 lies between the effect camera's clip planes, 0.1 and 50.
    word->transform().setLocalPosition({0, y, 10});
    auto* effect = word->addComponent<GoalEffect>();
    effect->type = type;
    // The text and colours are captured by copy because this function has returned long before the
    // letters are made.
    effect->makeLetters = [text, top, bottom](GoalEffect& e) {
        eng::Object* w = &e.object();
        // Letters are cut at EffectArt::LETTER_PX; one effect unit is UNIT_PX of them.
        float width = 0;
        for (char32_t ch : text) width += EffectArt::advance(ch);
        // Long words shrink, short ones keep the normal scale. A 480 px word gives max(120, 96) =
        // 120 and is 4 units wide; a 900 px word gives 180 and is exactly 5 units wide.
        const float unitPx = std::max(KickExtrasBuilder::LETTER_UNIT_PX, width / KickExtrasBuilder::WORD_MAX_WIDTH);
        float pen = -width * 0.5f;
        for (char32_t ch : text) {
            const float adv = EffectArt::advance(ch);
            auto tex = EffectArt::letter(ch, top, bottom);
            if (tex) {
                eng::Object* l = eng::Object::create("letter", w);
                // The rig's layer pass has already run when letters appear, so each copies the
                // word's layer; without it the effect camera would not draw them.
                l->layer = w->layer;
                // The pen marks a letter's left edge and the sprite is placed by its centre. In a
                // 300 px word a first letter 100 px wide sits at (-150 + 50) / 120 = -0.83.
                l->transform().setLocalPosition({(pen + adv * 0.5f) / unitPx, 0, 0});
                auto* sr = l->addComponent<eng::SpriteRenderer>();
                sr->texture = tex;
                sr->size = {static_cast<float>(tex->width()) / unitPx, static_cast<float>(tex->height()) / unitPx};
                e.spriteArr.push_back(sr);
            }
            // Advances even when there is no texture, so such a character still leaves its gap in
            // the word.
            pen += adv;
        }
    };
    return effect;
}

/** The effect camera over the pitch with the words and the confetti, and the crowd along the bottom. */
void buildGoalEffects() {
    // A negative result means there is no layer to use; each mask or layer change below checks for
    // it and is then skipped.
    const int layer = eng::Physics::defineLayer("effect");
    eng::Object* rig = eng::Object::create("EffectCam");
    rig->transform().setPosition(KickExtrasBuilder::EFFECT_RIG_AT);
    auto* cam = rig->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = KickExtrasBuilder::EFFECT_HALF_HEIGHT;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 50;
    cam->depth = KickExtrasBuilder::EFFECT_CAM_DEPTH;
    // Clears depth but not colour, so the pitch drawn earlier stays visible behind the words.
    cam->clearFlags = eng::ClearFlags::Depth;
    if (layer >= 0) cam->cullingMask = eng::Layers::mask(layer);
    // All four words share one spot, 1.2 units above the middle of the view, and are told apart by
    // their type.
    buildWord(rig, "GoalWord", LM::getText("kickWordGoal"), GoalEffect::GOAL, Color::hex(0xffe27a),
              Color::hex(0xf59e0b), 1.2f);
    buildWord(rig, "FailWord", LM::getText("kickWordMissed"), GoalEffect::FAILED, Color::hex(0xff9a8f),
              Color::hex(0xd32f2f), 1.2f);
    buildWord(rig, "PassWord", LM::getText("kickWordNicePass"), GoalEffect::PASS_DONE, Color::hex(0xc8f7d8),
              Color::hex(0x22c36b), 1.2f);
    buildWord(rig, "DribbleWord", LM::getText("kickWordSkills"), GoalEffect::DRIBBLE_DONE, Color::hex(0xc9e2ff),
              Color::hex(0x3d8bfd), 1.2f);
    // The confetti of a league goal, waiting above the view.
    eng::Object* win = eng::Object::create("WinParticle", rig);
    auto* wp = win->addComponent<WinParticle>();
    wp->effectCam = cam;
    eng::Object* particle = eng::Object::create("particle", win);
    auto* ps = particle->addComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->shape = eng::EmitShape::Box;
    ps->boxSize = {7, 0.1f, 0.1f};
    ps->duration = 2.5f;
    ps->rateOverTime = 70;
    // At 70 a second and at most 4.5 s of life, no more than about 315 pieces are alive together,
    // so the cap is not reached.
    ps->maxParticles = 400;
    ps->worldSpace = false;
    ps->startLifetime = {3.5f, 4.5f};
    ps->startSpeed = {-1.2f, -0.4f};
    ps->startSize = {0.12f, 0.22f};
    ps->angularVelocity = {-360, 360};
    ps->gravity = {0, -2.2f, 0};
    ps->gravityModifier = 1;
    ps->drag = 0.6f;
    ps->texture = EffectArt::confetti();
    ps->startColor.keys = {{0, Color::hex(0xffc83d)},
                           {0.25f, Color::hex(0xec4a55)},
                           {0.5f, Color::hex(0x3d8bfd)},
                           {0.75f, Color::hex(0x22c36b)},
                           {1, Color::hex(0xffffff)}};
    // Must follow the creation of the words and the confetti, since it walks the finished tree.
    if (layer >= 0) setLayerRecursive(rig, layer);
    // The gameplay cameras leave the effects to their own camera.
    if (InitScene* init = InitScene::instance.get())
        for (auto& w : init->cams)
            if (ACam* c = w.get())
                if (eng::Camera* gc = c->cam(); gc && layer >= 0) gc->cullingMask &= ~eng::Layers::mask(layer);

    // The crowd along the bottom of the screen.
    Canvas* cc = Style::canvas("CheerWhenGoal", KickExtrasBuilder::CHEER_ORDER);
    eng::Object* croot = &cc->object();
    croot->addComponent<BaseCanvas>()->playSound = false;
    Image* crowd = Style::image(croot, "crowd", Color::white(), eng::ui::Sprite::fromTexture(EffectArt::crowd(0)));
    // The picture stands on the bottom edge with its lowest 12 units pushed off the screen.
    crowd->getComponent<RectTransform>()->place({0.5f, 0}, {0, -12}, {760, 282}, {0.5f, 0});
    crowd->raycastTarget = false;
    crowd->object().addComponent<eng::ui::CanvasGroup>();
    auto* cheer = crowd->object().addComponent<CheerWhenGoal>();
    // The first frame is the same picture the image starts with, so the change to animation shows
    // no jump.
    cheer->frames = {eng::ui::Sprite::fromTexture(EffectArt::crowd(0)),
                     eng::ui::Sprite::fromTexture(EffectArt::crowd(1))};
}

}  // namespace

// Only stores the builders; nothing is created until a template is asked for by its name, so this
// must run before the first such request.
void KickExtrasBuilder::registerTemplates() {
    ChooseKitView::registerTemplates();
    eng::Templates::add("ui/GoalOrAssistView", GoalOrAssistView::build);
    TutoBuilder::registerTemplates();
    eng::Templates::add("ui/league/DribbleTutoView", DribbleTutoView::build);
}

// The order matters for the scene around it: InitScene's camera list must be filled before
// buildGoalEffects() reads it.
void KickExtrasBuilder::build(eng::Object* ball) {
    buildWind(ball);
    buildGoalEffects();
    eng::Object::create("ImageTutoActivator")->addComponent<ImageTutoActivator>();
    TutoBuilder::build();
}
