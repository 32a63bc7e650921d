/*
 * Shows the name of a team or a league in a picker row and answers a tap with that entry's key.
 * Both refreshView and onClickRender try the data as a team first and as a league second, so one
 * row type serves both lists. start hides the flag and the selection mark that the template puts
 * in.
 */
#include "matchday/ui/TextRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/IChooseLeagueOrTeam.h"
#include "core/data/LeagueVO.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamVO.h"
#include "core/ui/ListKit.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "matchday/StandingsColors.h"

using namespace eng;
using namespace eng::ui;

void TextRender::start() {
    if (Object* i = object().find("icon")) i->setActive(false);
    if (Object* s = object().find("selected")) s->setActive(false);
}

void TextRender::refreshView() {
    ARender::refreshView();
    Object* o = object().find("Panel/Text");
    Text* t = o ? o->getComponent<Text>() : nullptr;
    Object* icon = object().find("icon");
    // Turns true only once a flag sprite is set; the icon's visibility and the name's position
    // below both follow it.
    bool flag = false;
    if (const TeamVOPtr* team = dataAs<TeamVOPtr>(); team && *team) {
        if (t) t->setText((*team)->name);
        if ((*team)->isNationalTeam()) {
            // The nation is looked up only to check that it is known; the sprite itself is asked
            // for by team id.
            if (NationVOPtr n = NationConfProxy::instance().getNationByID((*team)->nationID); n && icon)
                if (Image* img = icon->getComponent<Image>()) {
                    img->sprite = KitIcons::flag((*team)->id);
                    flag = true;
                }
        }
    } else if (const LeagueVOPtr* league = dataAs<LeagueVOPtr>(); league && *league) {
        if (t) t->setText((*league)->name);
    }
    if (icon) icon->setActive(flag);
    if (t)
        if (auto* rt = t->getComponent<RectTransform>()) rt->setAnchoredPosition({flag ? NAME_X_FLAG : NAME_X, 0});
}

void TextRender::onClickRender() {
    ARender::onClickRender();
    IChooseLeagueOrTeam* picker = IChooseLeagueOrTeam::above(object());
    // Stays empty when the row holds neither a team nor a league; the row is still marked, but the
    // picker gets no answer.
    std::string value;
    if (const TeamVOPtr* team = dataAs<TeamVOPtr>(); team && *team)
        value = std::to_string((*team)->id);
    else if (const LeagueVOPtr* league = dataAs<LeagueVOPtr>(); league && *league)
        value = (*league)->index;
    if (Object* s = object().find("selected")) s->setActive(true);
    if (picker && !value.empty()) picker->onSelectTeamOrLeague(value);
}

void TextRender::registerTemplate() {
    Templates::add("ui/league/TextRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "TextRender", 76);
        Object* row = card->object().parent();
        ListKit::cell(&card->object(), "Text", NAME_X, 420, TypeSize::body, StandingsColors::INK,
                      TextAnchor::MiddleLeft, true);
        Image* flag = Style::image(row, "icon", Color::white());
        // Centred at 54 and 60 wide, the flag covers 24 to 84, which leaves 16 units before a name
        // at NAME_X_FLAG.
        flag->getComponent<RectTransform>()->place({0, 0.5f}, {54, 0}, {60, 40}, {0.5f, 0.5f});
        flag->raycastTarget = false;
        Image* sel = Style::image(row, "selected", Palette::accent, Style::roundedSmall());
        sel->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {12, 76}, {0, 0.5f});
        sel->raycastTarget = false;
        row->addComponent<TextRender>();
        return row;
    });
    ViewPaths::declare("ui/league/TextRender", {"Panel", "Panel/Text", "icon", "selected"});
}
