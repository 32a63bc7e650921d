/*
 * Turns a rating into five star images by swapping their sprites. build creates the images and the
 * bar together, and setStar finds them again by child index, so nothing may be placed before them.
 */
#include "matchday/ui/TeamStarBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include "core/ui/MatchDayArt.h"

#include <algorithm>

void TeamStarBar::setStar(int value) {
    const int v = std::clamp(value, 0, MAX_RATING);
    star_ = v;
    // Stars below full are whole and those below half are halved. Rating 7 gives full 3 and half
    // 4: three whole stars, one half and one empty.
    const int full = v / 2, half = full + (v % 2);
    for (int i = 0; i < STARS && i < object().childCount(); ++i) {
        auto* img = object().child(i)->getComponent<eng::ui::Image>();
        if (!img) continue;
        img->sprite = i < full ? fullStar : i < half ? halfStar : emptyStar;
    }
}

TeamStarBar* TeamStarBar::build(eng::Object* parent, const std::string& name, float starSize) {
    eng::Object* o = eng::ui::Style::element(name, parent);
    o->getComponent<eng::ui::RectTransform>()->setSizeDelta({starSize * STARS, starSize});
    auto* row = o->addComponent<eng::ui::HorizontalLayoutGroup>();
    row->childAlignment = eng::TextAnchor::MiddleCenter;
    for (int i = 0; i < STARS; ++i) {
        eng::ui::Image* s = eng::ui::Style::image(o, "star" + std::to_string(i), eng::Color::white());
        s->getComponent<eng::ui::RectTransform>()->setSizeDelta({starSize, starSize});
        s->raycastTarget = false;
        s->preserveAspect = true;
    }
    auto* bar = o->addComponent<TeamStarBar>();
    bar->fullStar = MatchDayArt::starFull();
    bar->halfStar = MatchDayArt::starHalf();
    bar->emptyStar = MatchDayArt::starEmpty();
    // Has to follow the three sprites, since setStar copies them into the images.
    bar->setStar(0);
    return bar;
}
