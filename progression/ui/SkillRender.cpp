/*
 * Builds and drives one skill row, whose identity is nothing but its position under its parent.
 * The texts are looked up by that position, while the screen supplies the add and help actions as
 * callbacks. Two sliders lie on the same spot: a translucent one for the shoe boost and, made
 * after it, the one for the skill value. The row works without callbacks: add then only stores its
 * tutorial flag, and help falls back to a text box.
 */
#include "progression/ui/SkillRender.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

int SkillRender::number() const {
    // The first child gives 1 and so the keys "skill1" and "skillTuto1". A foreign sibling placed
    // before the rows would shift every name.
    return const_cast<SkillRender*>(this)->object().transform().siblingIndex() + 1;
}

void SkillRender::start() {
    viewparts::setText(object(), "Panel/Text", LM::getText("skill" + std::to_string(number())));
}

void SkillRender::onClickAdd() {
    // Remembered even when no action is set, so the tutorial flag records the tap and not its
    // result.
    Prefs::setInt("addSkillPointsTuto", 1);
    if (onAdd) onAdd();
}

void SkillRender::onClickTuto() {
    // A screen's own help replaces both the box and its sound.
    if (onHelp) {
        onHelp();
        return;
    }
    Alert::create(LM::getText("skillTuto" + std::to_string(number())), {}, {}, false);
    SoundManager::playSound(&SoundManager::slide);
}

// A value of 35 with 10 points left puts the bar at 0.35, writes "35/100" and enables the button;
// at 100, or with no points, the button is disabled.
void SkillRender::setValue(int value, int points) {
    if (auto* s = viewparts::part<Slider>(object(), "Panel/Slider"))
        s->setValue(static_cast<float>(value) / 100.0f, false);
    viewparts::setText(object(), "Panel/Slider/pTxt", std::to_string(value) + "/100");
    if (auto* b = viewparts::part<Button>(object(), "add")) b->interactable = points > 0 && value < 100;
}

void SkillRender::showEffect() {
    // Stops a running swell and its pending return, so quick repeated calls don't pull the label
    // two ways.
    _tween1.kill();
    _tween2.kill();
    Object* p = object().find("Panel/Slider/pTxt");
    if (!p) return;
    _tween1 = Tweens::scale(p->transform(), Vec3(2, 2, 1), 0.2f);
    Weak<Object> w(p);
    // The return starts at 0.22 seconds, just after the 0.2 second swell has ended. The label is
    // held weakly because the row may be destroyed in between.
    _tween2 = Tweens::delayedCall(this, 0.22f, [w] {
        if (Object* o = w.get()) Tweens::scale(o->transform(), Vec3(1, 1, 1), 0.35f);
    });
}

SkillRender* SkillRender::build(Object* parent, const std::string& name) {
    Object* row = Style::element(name, parent);
    row->addComponent<LayoutElement>()->preferredHeight = 120;
    Image* card = Style::image(row, "Panel", Palette::surface, Style::roundedSmall());
    card->getComponent<RectTransform>()->stretch();
    Object* p = &card->object();
    Text* n = Style::text(p, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    n->getComponent<RectTransform>()->place({0, 1}, {24, -10}, {300, 44}, {0, 1});
    n->raycastTarget = false;
    Slider* boost = Style::slider(p, "Slider2", 0, 1);
    boost->getComponent<RectTransform>()->place({0, 0}, {24, 8}, {380, 56}, {0, 0});
    boost->interactable = false;
    if (auto* fill = viewparts::part<Image>(boost->object(), "Fill Area/Fill"))
        fill->color = Color(1, 0.78f, 0.24f, 0.45f);
    boost->setValue(0, false);
    Slider* s = Style::slider(p, "Slider", 0, 1);
    s->getComponent<RectTransform>()->place({0, 0}, {24, 8}, {380, 56}, {0, 0});
    s->interactable = false;
    // Both bars only display a value, so their handles are hidden along with the input.
    if (Object* h = s->object().find("Handle Slide Area")) h->setActive(false);
    if (Object* h = boost->object().find("Handle Slide Area")) h->setActive(false);
    // Two backgrounds on one spot would darken each other; the value slider's own one stays.
    if (Object* bgb = boost->object().find("Background")) bgb->setActive(false);
    Text* pt =
        Style::text(&s->object(), "pTxt", "0/100", TypeSize::small, Palette::text, TextAnchor::MiddleRight, true);
    // Over the bar's right end, clear of the boot button beside it.
    pt->getComponent<RectTransform>()->place({1, 1}, {-20, 30}, {160, 40}, {1, 1});
    pt->raycastTarget = false;
    auto* r = row->addComponent<SkillRender>();
    Button* add = Style::button(row, "add", "", ButtonKind::Primary, {96, 80});
    svc::place(&add->object(), {1, 0.5f}, {-110, 0}, {96, 80});
    // The default face of the button. SkillView clears this text and shows one of the two pictures
    // below, which start hidden.
    svc::setText(add->object(), "Text", "+5");
    Image* icon = Style::image(&add->object(), "icon", Color::white(), MatchDayArt::shoe());
    icon->getComponent<RectTransform>()->stretch(14, 12, 14, 12);
    icon->raycastTarget = false;
    icon->object().setActive(false);
    Image* noItem = Style::image(&add->object(), "noItem", Color(1, 1, 1, 0.5f), MatchDayArt::plus());
    noItem->getComponent<RectTransform>()->stretch(22, 18, 22, 18);
    noItem->raycastTarget = false;
    noItem->object().setActive(false);
    Button* tuto = Style::button(row, "tuto", "?", ButtonKind::Secondary, {76, 76});
    svc::place(&tuto->object(), {1, 0.5f}, {-16, 0}, {76, 76});
    core::wire(add, r, &SkillRender::onClickAdd);
    core::wire(tuto, r, &SkillRender::onClickTuto);
    return r;
}
