/*
 * Shows one finished match and gates the step to the round's results behind its OK button. The
 * creator hands over the result, start writes it into the texts, and OK saves the career, closes
 * the pop-up and schedules the next screen. The template must be registered before a view can be
 * created.
 */
#include "progression/MyMatchResultView.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/PopupKit.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "matchday/AllMatchResultView.h"

namespace {

// An unknown team id gives an empty name, so the score line still appears.
std::string teamName(int id) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id);
    return t ? t->name : std::string();
}

}  // namespace

MyMatchResultView* MyMatchResultView::create(const MatchResult& result) {
    eng::Object* o = eng::Templates::instantiate(TEMPLATE);
    MyMatchResultView* v = o ? o->getComponent<MyMatchResultView>() : nullptr;
    // start fills the texts from this field, so it has to be set before start runs; a later change
    // needs refreshView.
    if (v) v->result = result;
    return v;
}

void MyMatchResultView::start() { refreshView(); }

// A missing path or Text is skipped without a message, so renaming a node in the template leaves
// its text unfilled.
void MyMatchResultView::refreshView() {
    auto set = [this](const char* path, const std::string& text) {
        if (eng::Object* o = object().find(path))
            if (auto* t = o->getComponent<eng::ui::Text>()) t->setText(text);
    };
    set("Panel/score", teamName(result.team1) + "   " + std::to_string(result.team1Goals) + " - " +
                           std::to_string(result.team2Goals) + "   " + teamName(result.team2));
    set("Panel/desc", LM::getText("myMatchFigures_", result.playerGoals, result.playerAssist));
}

void MyMatchResultView::onOK() {
    // A second press during the closing would save again and open the results twice.
    if (done_) return;
    done_ = true;
    CookieForLeague::saveCurrentLeague();
    PopupKit::close(object());
    // The callback captures nothing from this view, which is already closing when it runs.
    DelayCall::call([] { AllMatchResultView::create(); }, NEXT_DELAY);
}

void MyMatchResultView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](eng::Object* parent) {
        using namespace eng::ui;
        PopupKit::Message m = PopupKit::message(parent, "MyMatchResultView", "matchResult", "ok", {640, 600});
        Text* score = Style::text(m.panel, "score", "", TypeSize::heading, Palette::text, eng::TextAnchor::MiddleCenter, true);
        score->getComponent<RectTransform>()->place({0.5f, 1}, {0, -190}, {580, 80}, {0.5f, 0.5f});
        score->bestFit = true;
        auto* v = m.root->addComponent<MyMatchResultView>();
        eng::Weak<MyMatchResultView> w(v);
        // The weak handle makes a click that arrives after the view is gone do nothing.
        PopupKit::onClick(m.okBtn, v, [w] {
            if (MyMatchResultView* x = w.get()) x->onOK();
        });
        // With the close button hidden, the player goes through OK, where the save and the next
        // screen are.
        m.closeBtn->object().setActive(false);
        return m.root;
    });
    eng::ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/score", "Panel/desc", "Panel/okBtn"});
}
