/*
 * Builds the training widgets under the one canvas object handed to build. Each helper makes its
 * pictures and texts first, places them against a screen edge, and then adds the component that
 * drives them, handing over the text, bar or effect it has to change. Later updates belong to
 * those components; nothing here runs again after the build. The pictures and texts are kept out
 * of raycasts, so the widgets don't take the touches meant for the kick.
 */
#include "modes/ui/TrainingHud.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/career/CookieForLeague.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/scene/AttemptArt.h"
#include "kickscene/scene/SlotPop.h"
#include "modes/ArcadePracticeTxt.h"
#include "modes/BullEyeProgress.h"
#include "modes/BullEyeTuto.h"
#include "modes/ui/ArcadeLifePanel.h"
#include "modes/ui/ArcadeTxt.h"
#include "modes/ui/BullEyeArt.h"

using namespace eng::ui;
using eng::Color;
using eng::Object;

namespace {

/** The controls' dark, see-through backing (as the other controls). */
constexpr Color HUD_BACK(0.04f, 0.09f, 0.15f, 0.72f);

// Every picture of these widgets goes through here so that none of them is a raycast target; one
// made directly with Style::image needs the flag cleared by hand.
Image* picture(Object* parent, const std::string& name, Color c, const std::shared_ptr<Sprite>& s) {
    Image* i = Style::image(parent, name, c, s);
    i->raycastTarget = false;
    return i;
}

// The three widgets at the top centre hang from their top edges and stack by fixed offsets: the
// goals fill 28 to 108 units below the screen's top, the progress bar 122 to 170, the practice
// mark 178 to 218. A change of one height means moving those below it.
void buildGoals(Object* root) {
    Image* back = picture(root, "ArcadeTxt", HUD_BACK, Style::pill());
    back->getComponent<RectTransform>()->place({0.5f, 1}, {0, -28}, {230, 80}, {0.5f, 1});
    picture(&back->object(), "ball", Color::white(), AttemptArt::lifeBall())
        ->getComponent<RectTransform>()
        ->place({0, 0.5f}, {44, 0}, {52, 52});
    Text* t = Style::text(&back->object(), "txt", "0", TypeSize::display, Palette::accent,
                          eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {30, 0}, {140, 76});
    t->raycastTarget = false;
    back->object().addComponent<ArcadeTxt>()->txt = t;
}

void buildProgress(Object* root) {
    Object* o = Style::element("BullEyeProgress", root);
    o->getComponent<RectTransform>()->place({0.5f, 1}, {0, -122}, {300, 48}, {0.5f, 1});
    picture(o, "icon", Color::white(), BullEyeArt::targetIcon())
        ->getComponent<RectTransform>()
        ->place({0, 0.5f}, {24, 0}, {48, 48});
    // Track and bar share one rectangle, from 60 to 292 of the element's 300 units. The pivot at
    // the left middle keeps the left end fixed when the bar's width or scale changes.
    Image* track = picture(o, "track", HUD_BACK, Style::pill());
    track->getComponent<RectTransform>()->place({0, 0.5f}, {60, 0}, {232, 22}, {0, 0.5f});
    Image* bar = picture(o, "bar", Palette::accent, Style::pill());
    bar->getComponent<RectTransform>()->place({0, 0.5f}, {60, 0}, {232, 22}, {0, 0.5f});
    // The component gets the bar's object alone; the track stays at full length as the measure
    // behind it.
    o->addComponent<BullEyeProgress>()->barTrans = &bar->object();
}

void buildPractice(Object* root) {
    Text* t = MenuKit::keyedText(root, "ArcadePracticeTxt", "practiceRun", TypeSize::caption, Palette::textMuted,
                                 eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -178}, {320, 40}, {0.5f, 1});
    t->raycastTarget = false;
    // The career is looked up once, while the controls are built, and can be null when none is
    // loaded.
    t->object().addComponent<ArcadePracticeTxt>()->career = CookieForLeague::currentLeagueData();
}

void buildLives(Object* root) {
    Image* back = picture(root, "ArcadeLifePanel", HUD_BACK, Style::pill());
    back->getComponent<RectTransform>()->place({1, 1}, {-24, -34}, {170, 68}, {1, 1});
    Image* ball = picture(&back->object(), "ball", Color::white(), AttemptArt::lifeBall());
    ball->getComponent<RectTransform>()->place({0, 0.5f}, {40, 0}, {48, 48});
    // The ring has the same anchor, offset and size as the ball, so the effect plays exactly
    // around it; move both together.
    Image* fx = picture(&back->object(), "lifeAddEffect", Palette::primary, AttemptArt::ring());
    fx->getComponent<RectTransform>()->place({0, 0.5f}, {40, 0}, {48, 48});
    // The effect starts switched off, so the ring isn't seen until something activates it; the
    // panel component gets its object for that below.
    fx->object().setActive(false);
    fx->object().addComponent<SlotPop>();
    Text* t = Style::text(&back->object(), "txt", "x3", TypeSize::heading, Palette::text, eng::TextAnchor::MiddleCenter,
                          true);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {30, 0}, {90, 60});
    t->raycastTarget = false;
    auto* p = back->object().addComponent<ArcadeLifePanel>();
    p->txt = t;
    p->lifeAddEffect = &fx->object();
}

void buildTargetHint(Object* root) {
    Image* panel = picture(root, "BullEyeTuto", HUD_BACK, Style::roundedPanel());
    // Low on the screen, clear of the goal, the keeper and the ball.
    panel->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {600, 130});
    picture(&panel->object(), "icon", Color::white(), BullEyeArt::targetIcon())
        ->getComponent<RectTransform>()
        ->place({0, 0.5f}, {20, 0}, {96, 96});
    Text* t = MenuKit::keyedText(&panel->object(), "Text", "bulleyeTutoHint", TypeSize::body, Palette::text,
                                 eng::TextAnchor::MiddleLeft, true);
    // The left inset of 136 leaves room for the icon, and the text's size adapts to the rest
    // because its wording comes from a key and its length isn't known here.
    t->getComponent<RectTransform>()->stretch(136, 10, 24, 10);
    t->bestFit = true;
    t->raycastTarget = false;
    panel->object().addComponent<BullEyeTuto>();
}

}  // namespace

// Expects a canvas object that is already there and adds to it without looking for earlier
// widgets, so a second call on the same root would double them all.
void TrainingHud::build(Object* hudRoot) {
    buildGoals(hudRoot);
    buildProgress(hudRoot);
    buildPractice(hudRoot);
    buildLives(hudRoot);
    buildTargetHint(hudRoot);
}
