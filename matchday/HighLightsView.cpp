/*
 * registerTemplate() stores a builder for the pop-up, create() makes one from it and hands over
 * the replays, and start() writes them into the panel as one text. The template therefore has to
 * be registered before create() is called, and start() has to run after create() has filled the
 * list.
 */
#include "matchday/HighLightsView.h"

#include "core/LM.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

HighLightsView* HighLightsView::create(const std::vector<LeagueReplayData>& replays,
                                       std::shared_ptr<MatchResult> result) {
    eng::Object* o = eng::Templates::instantiate(TEMPLATE);
    HighLightsView* v = o ? o->getComponent<HighLightsView>() : nullptr;
    // Without an object or the component on it nothing is filled in, and the caller gets null.
    if (v) {
        v->replays = replays;
        v->result = std::move(result);
    }
    return v;
}

std::string HighLightsView::lineOf(const LeagueReplayData& r) {
    const int minute = r.replay ? r.replay->time : 0;
    // Any status other than 0 and 1 reads as an assist. A chance without a replay still gets its
    // line, with minute 0.
    const char* key = r.status == 0 ? "highlightMiss" : r.status == 1 ? "highlightGoal" : "highlightAssist";
    return std::to_string(minute) + "'   " + LM::getText(key);
}

void HighLightsView::start() {
    std::string text;
    for (const LeagueReplayData& r : replays) text += (text.empty() ? "" : "\n") + lineOf(r);
    if (eng::Object* o = object().find("Panel/desc"))
        if (auto* t = o->getComponent<eng::ui::Text>()) t->setText(text);
}

void HighLightsView::onClose() {
    // Both buttons and the back key lead here, so a second press must not close the pop-up twice.
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
}

void HighLightsView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](eng::Object* parent) {
        PopupKit::Message m = PopupKit::message(parent, "HighLightsView", "highlights", "ok", {600, 720});
        auto* v = m.root->addComponent<HighLightsView>();
        // The handlers hold a weak handle, so one that fires after the view is gone does nothing.
        eng::Weak<HighLightsView> w(v);
        auto close = [w] {
            if (HighLightsView* x = w.get()) x->onClose();
        };
        PopupKit::onClick(m.okBtn, v, close);
        PopupKit::onClick(m.closeBtn, v, close);
        m.root->addComponent<BackWhenClickESC>()->callBack = close;
        return m.root;
    });
    eng::ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/desc", "Panel/okBtn"});
}
