// The UI's CPU cost per frame: layout and draw submission of a screen with a
// 200-row list being scrolled (each row: a rounded card, a badge, three
// texts), with a header, a footer button and a pop-up over it.
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

using namespace eng;
using namespace eng::ui;

namespace {
// Builds the screen both benchmarks scroll and returns its scroll view, whose content they move by
// hand. It needs a live harness, so each caller creates one first. Rows are given a height but no
// position here.
ScrollRect* buildScreen(int rows) {
    Canvas* c = Style::canvas("Table");
    Object* root = &c->object();
    Text* title =
        Style::text(root, "Title", "League table", TypeSize::title, Palette::text, TextAnchor::MiddleLeft, true);
    title->getComponent<RectTransform>()->place({0, 1}, {40, -60}, {640, 70}, {0, 0.5f});
    ScrollRect* s = Style::scrollView(root, "List");
    s->getComponent<RectTransform>()->stretch(24, 200, 24, 120);
    Object* content = &s->content()->object();
    for (int i = 0; i < rows; ++i) {
        Image* row =
            Style::image(content, "Row", i % 2 ? Palette::surfaceAlt : Palette::surface, Style::roundedSmall());
        row->object().addComponent<LayoutElement>()->preferredHeight = Metrics::rowHeight;
        // A button on each row gives the whole-frame benchmark its per-row update work; the layout
        // benchmark, which calls only refresh, does not step them.
        row->object().addComponent<Button>();
        Image* badge = Style::image(&row->object(), "Badge", Palette::accent, Style::circle());
        badge->getComponent<RectTransform>()->place({0, 0.5f}, {52, 0}, {56, 56});
        Text* rank = Style::text(&badge->object(), "Rank", std::to_string(i + 1), TypeSize::caption, Palette::textDark,
                                 TextAnchor::MiddleCenter, true);
        rank->getComponent<RectTransform>()->stretch();
        Text* name = Style::text(&row->object(), "Name", "Harbour Athletic " + std::to_string(i), TypeSize::body,
                                 Palette::text, TextAnchor::MiddleLeft);
        name->getComponent<RectTransform>()->stretch(100, 0, 160, 0);
        // The points run from 90 down to 1 and start again: row 0 shows 90, row 89 shows 1, row 90
        // shows 90, so a longer list never reaches zero or a negative number.
        Text* pts = Style::text(&row->object(), "Pts", std::to_string(90 - i % 90) + " pts", TypeSize::body,
                                Palette::accent, TextAnchor::MiddleRight, true);
        pts->getComponent<RectTransform>()->stretch(500, 0, 24, 0);
    }
    Button* b = Style::button(root, "okBtn", "Continue");
    b->getComponent<RectTransform>()->place({0.5f, 0}, {0, 80}, {320, Metrics::buttonHeight});
    // The pop-up has a canvas of its own, so a frame has two canvases to handle.
    Canvas* pop = Style::canvas("Popup", 100);
    Image* panel = Style::panel(&pop->object(), "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 400});
    Style::text(&panel->object(), "Text", "Your contract ends this season.", TypeSize::body)
        ->getComponent<RectTransform>()
        ->stretch(40, 40, 40, 40);
    return s;
}
}  // namespace

/** Layout and draw-list building of the whole screen while the list scrolls (one UI frame). */
static void BM_UILayoutAndSubmit200RowList(benchmark::State& state) {
    test::Harness h;
    ScrollRect* s = buildScreen(200);
    // These frames run before the timed loop, which keeps the building of the screen and its first
    // layout out of the result.
    h.step(3);
    UISystem* ui = UISystem::get();
    float y = 0;
    for (auto _ : state) {
        // The offset changes on each pass, so no refresh sees the position of the one before. It
        // goes 37, 74 and so on up to 20017, the first value above 20000, then back to 0.
        y = y > 20000 ? 0 : y + 37;
        s->content()->setAnchoredPosition({0, y});
        // Calling refresh directly instead of stepping the harness leaves events and component
        // updates out of the time.
        ui->refresh();
    }
    // The counters are read once after the loop, so they are not averages over the iterations.
    state.counters["vertices"] = ui->stats().vertices;
    state.counters["commands"] = ui->stats().commands;
    state.counters["elements"] = ui->stats().elements;
}
BENCHMARK(BM_UILayoutAndSubmit200RowList)->Unit(benchmark::kMicrosecond);

/** A whole engine frame of that screen: events, updates of 200 buttons, layout and submission. */
static void BM_UIFrame200RowList(benchmark::State& state) {
    test::Harness h;
    ScrollRect* s = buildScreen(200);
    h.step(3);
    float y = 0;
    for (auto _ : state) {
        // The scroll follows the same offsets as the layout benchmark, so the two times can be
        // compared.
        y = y > 20000 ? 0 : y + 37;
        s->content()->setAnchoredPosition({0, y});
        h.step();
    }
}
BENCHMARK(BM_UIFrame200RowList)->Unit(benchmark::kMicrosecond);
