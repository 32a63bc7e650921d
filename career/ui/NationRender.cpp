/*
 * Draws one nation as a row with a name and a short badge text, and passes a tap up to the nation
 * picker that contains it. The row keeps no selection state of its own: onSelect() and
 * onDisSelect() only show or hide the highlight.
 */
#include "career/ui/NationRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/ChooseNationView.h"
#include "career/ui/WizardKit.h"
#include "core/ui/ViewParts.h"

using namespace eng;
using namespace eng::ui;

void NationRender::refreshView() {
    ARender::refreshView();
    const NationVOPtr* n = dataAs<NationVOPtr>();
    if (!n || !*n) return;
    viewparts::setText(object(), "Panel/Text", (*n)->name);
    // The badge takes the first three characters of the nick, or of the name if there is no nick:
    // "Spain" without one gives "Spa". A shorter text is used whole.
    viewparts::setText(object(), "Panel/icon/Text",
                       (*n)->nick.empty() ? (*n)->name.substr(0, 3) : (*n)->nick.substr(0, 3));
}

void NationRender::onClickRender() {
    const NationVOPtr* n = dataAs<NationVOPtr>();
    if (!n || !*n) return;
    // The row holds no link to its picker, so it climbs the parents until one carries a
    // ChooseNationView. Outside such a view the tap has no effect.
    Object* o = &object();
    while (o && !o->getComponent<ChooseNationView>()) o = o->parent();
    if (o) o->getComponent<ChooseNationView>()->onSelectTeam(*n);
}

void NationRender::onSelect() {
    viewparts::show(object(), "Panel/selected", true);
}

void NationRender::onDisSelect() {
    viewparts::show(object(), "Panel/selected", false);
}

void NationRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Image* card = WizardKit::row(parent, "NationRender", 96);
        Object* row = card->object().parent();
        Image* sel = Style::image(&card->object(), "selected", Palette::primary, Style::roundedSmall());
        sel->getComponent<RectTransform>()->stretch();
        // The highlight covers the whole card, so it must not catch the taps meant for the row.
        sel->raycastTarget = false;
        sel->object().setActive(false);
        Image* flag = WizardKit::badge(&card->object(), "icon", 68);
        flag->getComponent<RectTransform>()->place({0, 0.5f}, {24, 0}, {68, 68}, {0, 0.5f});
        Text* name =
            Style::text(&card->object(), "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleLeft, true);
        // The badge ends at 24 + 68 = 92, so a left inset of 116 keeps the name 24 clear of it.
        name->getComponent<RectTransform>()->stretch(116, 8, 24, 8);
        name->bestFit = true;
        name->richText = false;
        name->raycastTarget = false;
        auto* r = row->addComponent<NationRender>();
        r->needUpdateSelectRender = true;
        return row;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/icon", "Panel/selected"});
}
