/*
 * Builds and fills one row of the achievement list. build creates the children once, with empty
 * texts, and refreshView finds them again by name and writes the row's data into them, so a
 * child's name has to be changed in both places.
 */
#include "services/ui/LocalAchievementRender.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

void LocalAchievementRender::refreshView() {
    ARender::refreshView();
    const LocalAchievementRow* d = dataAs<LocalAchievementRow>();
    // Without row data the texts and the badge stay as they are.
    if (!d) return;
    const std::string n = std::to_string(d->number);
    svc::setText(object(), "nameTxt", LM::getText("acheveName" + n));
    svc::setText(object(), "descTxt", LM::getText("acheveDesc" + n));
    // An unlock wins over the steps. While locked, 3 steps of 10 give the steps text, and an
    // achievement with stepsNeeded 0 gives "uncomplete".
    std::string state = d->unlocked          ? LM::getText("complete")
                        : d->stepsNeeded > 0 ? LM::getText("achievementSteps", d->steps, d->stepsNeeded)
                                             : LM::getText("uncomplete");
    svc::setText(object(), "stateTxt", state);
    if (Object* s = object().find("stateTxt"))
        if (Text* t = s->getComponent<Text>()) t->color = d->unlocked ? Palette::primary : Palette::textMuted;
    if (Object* icon = object().find("icon"))
        if (Image* img = icon->getComponent<Image>()) {
            img->sprite = ServiceArt::achievementIcon(d->number);
            // White leaves the badge's own colours alone; a locked one is the same picture at 35 %
            // opacity.
            img->color = d->unlocked ? Color::white() : Color(1, 1, 1, 0.35f);
        }
}

Object* LocalAchievementRender::build(Object* parent) {
    Image* row = Style::image(parent, "LocalAchievementRender", Palette::surface, Style::roundedSmall());
    row->getComponent<RectTransform>()->setSizeDelta({600, 112});
    // The row's 600 x 112 again, this time as the preferred size that a parent layout group reads;
    // change both together.
    auto* le = row->object().addComponent<LayoutElement>();
    le->preferredWidth = 600;
    le->preferredHeight = 112;
    Image* icon = Style::image(&row->object(), "icon", Color::white());
    svc::place(&icon->object(), {0, 0.5f}, {16, 0}, {84, 84});
    Text* name =
        Style::text(&row->object(), "nameTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    svc::place(&name->object(), {0, 1}, {116, -12}, {330, 40});
    name->bestFit = true;
    name->minFontSize = 18;
    Text* desc = Style::text(&row->object(), "descTxt", "", TypeSize::small, Palette::textMuted, TextAnchor::UpperLeft);
    svc::place(&desc->object(), {0, 1}, {116, -54}, {330, 52});
    desc->bestFit = true;
    desc->minFontSize = 14;
    Text* state = Style::text(&row->object(), "stateTxt", "", TypeSize::caption, Palette::textMuted,
                              TextAnchor::MiddleRight, true);
    svc::place(&state->object(), {1, 0.5f}, {-16, 0}, {140, 50});
    state->bestFit = true;
    state->minFontSize = 14;
    // Nothing in the row can be pressed, so none of its graphics catches the pointer. This has to
    // come after all children are made, as a graphic added later would be missed.
    for (Graphic* g : row->object().getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    row->object().addComponent<LocalAchievementRender>();
    return &row->object();
}
