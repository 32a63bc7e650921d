// The layout check on small screens built for it: each fault it must name, and a clean screen it must pass.
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "debug/LayoutCheck.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {

Text* textAt(Object* parent, const char* name, const std::string& value, Vec2 pos, Vec2 size, int fontSize = 30) {
    Text* t = Style::text(parent, name, value, fontSize);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, pos, size);
    return t;
}

/** The findings of a screen, one line each. */
std::vector<std::string> findings(Object& screen) {
    std::vector<std::string> out;
    for (const LayoutCheck::Finding& f : LayoutCheck::check(screen)) out.push_back(f.path + " " + f.what);
    return out;
}

bool has(const std::vector<std::string>& all, const std::string& path, const std::string& what) {
    for (const std::string& f : all)
        if (f.rfind(path + " ", 0) == 0 && f.find(what) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& all) {
    std::string s;
    for (const std::string& f : all) s += f + "\n";
    return s;
}

}  // namespace

TEST(LayoutCheck, NamesEachFaultByWidgetPath) {
    test::Harness h;
    Canvas* c = Style::canvas("Faults");
    Object* root = &c->object();
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 900});
    Object* p = &panel->object();
    // A title drawn over its status line.
    textAt(p, "title", "Daily reward", {0, 300}, {400, 50});
    textAt(p, "status", "Ready to collect!", {0, 290}, {400, 50});
    // A label on one line that is longer than its box.
    Text* wide = textAt(p, "wide", "Unlimited energy for a whole day", {0, 150}, {200, 50});
    wide->horizontalOverflow = HorizontalWrap::Overflow;
    // A long word cut across two lines.
    textAt(p, "word", "Clasificaciones", {0, 50}, {120, 100});
    // A text shrunk below a readable size.
    Text* tiny = textAt(p, "tiny", "Standings", {0, -50}, {40, 40});
    tiny->bestFit = true;
    tiny->minFontSize = 8;
    // A button over a message.
    textAt(p, "message", "The events could not be loaded", {0, -150}, {500, 50});
    Style::button(p, "retryBtn", "Retry")->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -150}, {200, 60});
    // A placeholder nobody filled, and a row that hangs out of the panel.
    textAt(p, "count", "Round #0#", {0, -250}, {300, 50});
    textAt(p, "lastRow", "Row 12", {0, -460}, {300, 50});
    h.step(2);

    const auto all = findings(*root);
    EXPECT_TRUE(has(all, "Panel/title", "overlaps the text Panel/status")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/wide", "runs out of its box sideways")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/word", "breaks a word across lines")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/tiny", "below a readable size")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/message", "overlaps the button Panel/retryBtn")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/count", "unfilled placeholder")) << joined(all);
    EXPECT_TRUE(has(all, "Panel/lastRow", "outside its panel Panel")) << joined(all);
    // Every finding names the screen and the language.
    for (const LayoutCheck::Finding& f : LayoutCheck::check(*root)) {
        EXPECT_EQ(f.screen, "Faults");
        EXPECT_NE(f.what.find("[en]"), std::string::npos) << f.what;
    }
}

TEST(LayoutCheck, PassesAScreenWhoseTextsFitAndSkipsWhatIsHiddenOrCutByAMask) {
    test::Harness h;
    Canvas* c = Style::canvas("Clean");
    Object* root = &c->object();
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 900});
    Object* p = &panel->object();
    textAt(p, "title", "Daily reward", {0, 300}, {500, 60});
    textAt(p, "status", "Ready to collect! Come back tomorrow for the next one.", {0, 180}, {500, 120});
    // A button's own label sits on it by design.
    Style::button(p, "okBtn", "Collect")->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {280, 88});
    // Hidden widgets are not seen, however wrong they are.
    Text* hidden = textAt(p, "hidden", "UD-missing_key", {0, 300}, {500, 60});
    hidden->object().setActive(false);
    // A scroll view's rows below its viewport are cut by its mask, not out of the panel.
    ScrollRect* list = Style::scrollView(p, "list");
    list->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -250}, {500, 200});
    Object* content = list->object().find("Viewport/Content");
    ASSERT_TRUE(content);
    for (int i = 0; i < 8; ++i) {
        Text* row = Style::text(content, "row" + std::to_string(i), "Row " + std::to_string(i + 1));
        row->object().addComponent<LayoutElement>()->preferredHeight = 60;
    }
    h.step(2);
    const auto all = findings(*root);
    EXPECT_TRUE(all.empty()) << joined(all);
}
