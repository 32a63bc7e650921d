/*
 * Builds the retirement card and fills in its text. The builder stored by registerTemplate is what
 * create instantiates, so registration has to come first; start then writes the sentence from
 * getStr, and the pop-up's close actions lead to close.
 */
#include "career/ui/RetireView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/CareerStatistics.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/PopupKit.h"
#include "core/ui/ViewParts.h"

using namespace eng;

RetireView* RetireView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<RetireView>() : nullptr;
}

std::string RetireView::getStr() {
    const auto& career = CookieForLeague::currentLeagueData();
    // With no career in memory a default record is used, so the null career is never dereferenced.
    const TotalLeagueRecordInfo info =
        career ? CareerStatistics::getTotalRecordInfo(World::loaded(), *career) : TotalLeagueRecordInfo{};
    return LM::getText("retire_1", info.champions(), info.goals, info.assists, info.topScorers());
}

void RetireView::start() {
    viewparts::setText(object(), "Panel/Text", getStr());
}

void RetireView::close() {
    // The flag is never reset, so repeated close actions reach PopupKit::close once per card.
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
}

void RetireView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        PopupKit::Message p = PopupKit::message(parent, "RetireView", "retireTitle", "alertOk", {620, 560});
        // start finds the label by the path "Panel/Text", so this name must match.
        p.body->object().name = "Text";
        auto* v = p.root->addComponent<RetireView>();
        Weak<RetireView> w(v);
        PopupKit::onCloseAll(p, v, [w] {
            if (RetireView* x = w.get()) x->close();
        });
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/okBtn"});
}
