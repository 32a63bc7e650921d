// The UI toolkit headless: layout, hit testing through canvases and groups,
// clicks versus drags, scroll views and their masks, input fields, sliders,
// toggles and text.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITween.h"

#include <functional>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {
/** A button of a size at a canvas position (units from the canvas centre). */
Button* buttonAt(Object* parent, const char* name, Vec2 pos, Vec2 size, int* clicks) {
    Button* b = Style::button(parent, name, name, ButtonKind::Primary, size);
    b->getComponent<RectTransform>()->place({0.5f, 0.5f}, pos, size);
    if (clicks) b->onClick.add([clicks] { ++*clicks; });
    return b;
}
/** Canvas units from the centre to screen pixels on the 540 x 960 test screen (0.75 px per unit). */
Vec2 px(Vec2 units) {
    return {270 + units.x * 0.75f, 480 + units.y * 0.75f};
}
}  // namespace

TEST(UIToolkit, CanvasScalesTheReferenceScreenToTheWindow) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Object* e = Style::element("Corner", &c->object());
    e->getComponent<RectTransform>()->place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
    h.step();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.75f);
    EXPECT_EQ(c->getComponent<RectTransform>()->size(), Vec2(720, 1280));
    Vec2 corners[4];
    e->getComponent<RectTransform>()->worldCorners(corners);
    EXPECT_NEAR(corners[2].x, 540 - 7.5f, 1e-3f);  // upper-right corner, 10 units in
    EXPECT_NEAR(corners[2].y, 960 - 7.5f, 1e-3f);
    EXPECT_NEAR(corners[0].x, 540 - 7.5f - 75, 1e-3f);
    // A wider window keeps the whole reference screen in view (the smaller scale wins).
    Screen::setSize(1280, 960);
    h.step();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.75f);
    EXPECT_NEAR(c->getComponent<RectTransform>()->size().x, 1280 / 0.75f, 1e-2f);
    // A canvas whose rectangle is taken away gets a new one, laid out like the first.
    RectTransform* first = c->getComponent<RectTransform>();
    first->destroy();
    h.step(2);
    RectTransform* second = c->getComponent<RectTransform>();
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->size().x, 1280 / 0.75f, 1e-2f);
    EXPECT_NEAR(second->size().y, 1280, 1e-2f);
}

TEST(UIToolkit, TheTopmostElementTakesTheTapThroughCanvasesGroupsAndNesting) {
    test::Harness h;
    int a = 0, b = 0, n = 0;
    Canvas* low = Style::canvas("Low", 0);
    Canvas* high = Style::canvas("High", 5);
    buttonAt(&low->object(), "A", {0, 0}, {300, 100}, &a);
    Button* bb = buttonAt(&high->object(), "B", {0, 0}, {300, 100}, &b);
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // A group that does not block raycasts lets the tap fall through to the canvas below.
    auto* g = bb->object().addComponent<CanvasGroup>();
    g->blocksRaycasts = false;
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // A group that blocks but is not interactable swallows the tap without clicking.
    g->blocksRaycasts = true;
    g->interactable = false;
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // A nested canvas with its own sorting order draws (and takes taps) above both.
    Object* nestHolder = Style::element("Holder", &low->object());
    nestHolder->getComponent<RectTransform>()->stretch();
    Canvas* nested = nestHolder->addComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    buttonAt(nestHolder, "N", {0, 0}, {300, 100}, &n);
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(n, 1);
    // A canvas with input switched off is passed by, and elements outside any button hit nothing.
    nested->inputEnabled = false;
    g->interactable = true;
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(UISystem::get()->raycast(px({0, 300})), nullptr);
}

TEST(UIToolkit, APressThatBecomesADragIsNotAClickAndScrollsTheList) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    ScrollRect* s = Style::scrollView(&c->object(), "List");
    s->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 600});
    s->movementType = ScrollRect::MovementType::Clamped;
    int clicks = 0;
    for (int i = 0; i < 20; ++i) {
        Button* row =
            Style::button(&s->content()->object(), "Row" + std::to_string(i), "row", ButtonKind::Primary, {600, 100});
        row->object().addComponent<LayoutElement>()->preferredHeight = 100;
        row->onClick.add([&clicks] { ++clicks; });
    }
    h.step(2);
    RectTransform* content = s->content();
    EXPECT_NEAR(content->size().y, 20 * 100 + 19 * 12 + 16, 1e-3f);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 1.0f, 1e-4f);  // starts at the top
    h.tap(px({0, 250}));
    EXPECT_EQ(clicks, 1);
    // Drag the list up by 300 units: the rows follow the finger and nothing is clicked.
    h.drag(px({0, 0}), px({0, 300}), 0.3f);
    h.step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, 250.0f);
    // A long fling stops exactly at the end (clamped), and the position stays inside 0..1.
    for (int i = 0; i < 6; ++i) h.drag(px({0, -250}), px({0, 280}), 0.1f);
    h.runFor(2.0f);
    const float maxY = content->size().y - 600;
    EXPECT_NEAR(content->anchoredPosition().y, maxY, 0.5f);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0.0f, 1e-3f);
    // Elastic: dragged past the top it springs back.
    s->movementType = ScrollRect::MovementType::Elastic;
    s->setVerticalNormalizedPosition(1);
    h.step();
    h.pointerDown(px({0, 0}));
    h.step();
    for (int i = 1; i <= 10; ++i) {
        h.pointerMove(px({0, -30.0f * static_cast<float>(i)}));
        h.step();
    }
    EXPECT_LT(content->anchoredPosition().y, -20.0f);  // stretched past the edge, less than the finger moved
    EXPECT_GT(content->anchoredPosition().y, -300.0f);
    h.pointerUp(px({0, -300}));
    h.runFor(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
}

TEST(UIToolkit, LayoutGroupsAndFittersPlaceChildren) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Object* col = Style::element("Col", &c->object());
    col->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {400, 10}, {0.5f, 1});
    auto* v = col->addComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 30};
    v->spacing = 5;
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    col->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    std::vector<RectTransform*> kids;
    for (float hgt : {50.0f, 70.0f, 30.0f}) {
        Object* k = Style::element("K", col);
        k->getComponent<RectTransform>()->setSizeDelta({100, hgt});
        kids.push_back(k->getComponent<RectTransform>());
    }
    Object* hidden = Style::element("Hidden", col);  // inactive children take no room
    hidden->setActive(false);
    h.step();
    EXPECT_FLOAT_EQ(col->getComponent<RectTransform>()->size().y, 20 + 50 + 5 + 70 + 5 + 30 + 30);
    EXPECT_FLOAT_EQ(kids[1]->size().x, 380);
    // Child 1's top is below padding + child 0 + spacing.
    Vec2 corners[4];
    kids[1]->worldCorners(corners);
    Vec2 colCorners[4];
    col->getComponent<RectTransform>()->worldCorners(colCorners);
    EXPECT_NEAR((colCorners[1].y - corners[1].y) / 0.75f, 20 + 50 + 5, 1e-3f);
    // A grid of fixed columns.
    Object* grid = Style::element("Grid", &c->object());
    grid->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* g = grid->addComponent<GridLayoutGroup>();
    g->cellSize = {100, 60};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Style::element("Cell", grid)->getComponent<RectTransform>());
    h.step();
    EXPECT_EQ(cells[4]->size(), Vec2(100, 60));
    EXPECT_NEAR(cells[4]->anchoredPosition().x, 110 + 50, 1e-3f);    // second column
    EXPECT_NEAR(cells[4]->anchoredPosition().y, -(70 + 30), 1e-3f);  // second row
    EXPECT_FLOAT_EQ(g->preferred(*grid->getComponent<RectTransform>(), 1), 130);
    // A row that controls widths shrinks children that do not fit, and a column stretches it to its width.
    Object* row = Style::element("Row", col);
    row->addComponent<LayoutElement>()->preferredHeight = 90;
    auto* hg = row->addComponent<HorizontalLayoutGroup>();
    hg->spacing = 20;
    hg->childControlWidth = hg->childControlHeight = true;
    hg->childForceExpandWidth = hg->childForceExpandHeight = true;
    Button* b1 = Style::button(row, "B1", "one", ButtonKind::Primary, {600, 90});
    Button* b2 = Style::button(row, "B2", "two", ButtonKind::Primary, {600, 90});
    h.step(2);
    EXPECT_NEAR(b1->getComponent<RectTransform>()->size().x, 180, 1e-2f);
    EXPECT_NEAR(b2->getComponent<RectTransform>()->size().x, 180, 1e-2f);
    Vec2 c1[4], c2[4];
    b1->getComponent<RectTransform>()->worldCorners(c1);
    b2->getComponent<RectTransform>()->worldCorners(c2);
    EXPECT_NEAR((c2[0].x - c1[2].x) / 0.75f, 20, 1e-2f);
}

TEST(UIToolkit, InputFieldEditsWithCaretLimitAndContentType) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    InputField* f = Style::inputField(&c->object(), "Name", "Your name");
    f->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {560, 88});
    f->characterLimit = 6;
    std::string ended;
    f->onEndEdit.add([&ended](const std::string& s) { ended = s; });
    h.step();
    EXPECT_TRUE(c->object().find("Name/Placeholder")->activeSelf());
    h.tap(px({0, 0}));
    EXPECT_TRUE(f->isFocused());
    EXPECT_FALSE(c->object().find("Name/Placeholder")->activeSelf());
    Input::queueText("Mário");
    h.step();
    EXPECT_EQ(f->text(), "Mário");
    EXPECT_EQ(f->caretPosition(), 5);
    h.key(Key::Left);
    h.key(Key::Backspace);  // removes the 'i'
    EXPECT_EQ(f->text(), "Máro");
    Input::queueText("iiiii");  // only two fit under the limit of 6
    h.step();
    EXPECT_EQ(f->text(), "Máriio");
    EXPECT_EQ(f->textComponent()->text(), "Máriio");
    // Tapping elsewhere ends the edit.
    h.tap(px({0, 400}));
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, "Máriio");
    // Digits only.
    f->contentType = InputField::ContentType::IntegerNumber;
    f->setText("-12a3");
    EXPECT_EQ(f->text(), "-123");
}

TEST(UIToolkit, SliderWholeNumbersTogglesAndGroups) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Slider* s = Style::slider(&c->object(), "Vol", 0, 10);
    s->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {400, 56});
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->onValueChanged.add([&seen](float v) { seen.push_back(v); });
    h.step();
    h.tap(px({-200 + 400 * 0.34f, 0}));  // 34% along: 3.4 snaps to 3
    EXPECT_FLOAT_EQ(s->value(), 3);
    h.drag(px({-200 + 400 * 0.34f, 0}), px({-200 + 400 * 0.86f, 0}), 0.2f);
    EXPECT_FLOAT_EQ(s->value(), 9);
    for (float v : seen) EXPECT_EQ(v, std::round(v));
    s->setValue(42);
    EXPECT_FLOAT_EQ(s->value(), 10);
    // Toggles in a group: turning one on turns the other off; the last one on stays on.
    auto* group = c->object().addComponent<ToggleGroup>();
    Toggle* t1 = Style::toggle(&c->object(), "T1", "Sound");
    Toggle* t2 = Style::toggle(&c->object(), "T2", "Music");
    t1->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 300}, {560, 80});
    t2->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 150}, {560, 80});
    t1->setGroup(group);
    t2->setGroup(group);
    t1->setIsOn(true);
    h.step();
    h.tap(px({0, 150}));
    EXPECT_TRUE(t2->isOn());
    EXPECT_FALSE(t1->isOn());
    h.tap(px({0, 150}));
    EXPECT_TRUE(t2->isOn());
}

TEST(UIToolkit, TextWrapsAlignsShrinksAndReadsColourTags) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Text* t = Style::text(&c->object(), "T", "The keeper dives to his left and holds the ball", 30, Color::white(),
                          TextAnchor::UpperLeft);
    t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, 400});
    h.step();
    const TextLayoutResult& l = t->layout();
    EXPECT_GE(l.lineCount, 3);
    EXPECT_LE(l.size.x, 300.5f);
    // Chinese breaks between characters.
    t->setText("守门员扑向左边并且牢牢抱住了足球这是一次精彩的扑救");
    h.step();
    EXPECT_GE(t->layout().lineCount, 2);
    EXPECT_LE(t->layout().size.x, 300.5f);
    // Shrink to fit: a long word in a short box comes down in size.
    t->setText("Championship");
    t->getComponent<RectTransform>()->setSizeDelta({120, 40});
    t->bestFit = true;
    t->horizontalOverflow = HorizontalWrap::Overflow;
    h.step();
    EXPECT_LT(t->layout().fontSizeUsed, 30);
    EXPECT_LE(t->layout().size.x, 120.5f);
    // Tags colour a part and vanish from the text.
    EXPECT_EQ(stripTags("Goal <color=#ff0000>Harbour</color> <b>2</b>"), "Goal Harbour 2");
    t->bestFit = false;
    t->setText("a<color=#ff0000>b</color>");
    h.step();
    ASSERT_EQ(t->layout().quads.size(), 2u);
    EXPECT_EQ(t->layout().quads[0].color, Color::white());
    EXPECT_EQ(t->layout().quads[1].color, Color::red());
}

namespace {
/** The code points of a text. */
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) out.push_back(decodeUtf8(s, i));
    return out;
}
bool latinOrDigit(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

TEST(UIToolkit, LinesBreakBetweenWordsNeverInsideALatinRunOrBeforeClosingPunctuation) {
    test::Harness h;
    // Mixed Chinese and Latin texts as the game shows them (club and player names inside Chinese), laid out
    // at every width from narrow to wide: each line boundary must fall at a space or next to a Chinese
    // character, never inside a run of Latin letters or digits (unless that run alone is wider than the
    // box, which then counts as a broken word), and no line may start with closing punctuation.
    const char* texts[] = {
        "欢迎加入Amberwick俱乐部，祝你在新赛季取得好成绩。",
        "Robin Tester与Westerby Wanderers签下了一份为期2年的合同。",
        "第12轮联赛积分榜：Tallowstead Rovers暂列第一。",
        "你的球队在本赛季的比赛中表现出色，获得了冠军！",
        "The keeper dives to his left and holds the ball",
    };
    const std::u32string closing = U"。，、！？：；）";
    for (const char* text : texts) {
        const std::vector<uint32_t> cps = codePoints(text);
        for (float width = 90; width <= 600; width += 13) {
            TextSettings st;
            st.fontSize = 30;
            st.extents = {width, 2000};
            const TextLayoutResult l = layoutText(text, st);
            ASSERT_FALSE(l.lineStarts.empty());
            for (size_t k = 1; k < l.lineStarts.size(); ++k) {
                const size_t at = static_cast<size_t>(l.lineStarts[k]);
                ASSERT_LT(at, cps.size());
                const uint32_t before = cps[at - 1], first = cps[at];
                if (l.brokenWords == 0) {
                    EXPECT_FALSE(latinOrDigit(before) && latinOrDigit(first))
                        << text << " at width " << width << ": a line starts inside a word at " << at;
                }
                EXPECT_EQ(closing.find(static_cast<char32_t>(first)), std::u32string::npos)
                    << text << " at width " << width << ": a line starts with closing punctuation at " << at;
                const bool digitBefore = before >= '0' && before <= '9', digitFirst = first >= '0' && first <= '9';
                if (l.brokenWords == 0) {
                    EXPECT_FALSE((digitBefore && first > 0x2E80) || (digitFirst && before > 0x2E80))
                        << text << " at width " << width << ": a number is split from its word at " << at;
                }
            }
            EXPECT_LE(l.size.x, width + 0.5f) << text << " at width " << width;
        }
    }
    // A word wider than its box is the one case that is cut, and the layout says so.
    TextSettings narrow;
    narrow.fontSize = 30;
    narrow.extents = {100, 400};
    EXPECT_GT(layoutText("Entrenamiento", narrow).brokenWords, 0);
    EXPECT_EQ(layoutText("Un entrenamiento", TextSettings{.fontSize = 30, .extents = {400, 400}}).brokenWords, 0);
    // Shrink to fit takes a smaller size rather than cut a word.
    narrow.bestFit = true;
    narrow.minSize = 10;
    const TextLayoutResult fitted = layoutText("Entrenamiento", narrow);
    EXPECT_EQ(fitted.brokenWords, 0);
    EXPECT_LT(fitted.fontSizeUsed, 30);
}

// The preferred size is kept between frames; each thing it depends on must still move it at once.
TEST(UIToolkit, TextPreferredSizeFollowsEveryChange) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Text* t = Style::text(&c->object(), "T", "Save", 30, Color::white(), TextAnchor::UpperLeft);
    RectTransform* rt = t->getComponent<RectTransform>();
    rt->place({0.5f, 0.5f}, {0, 0}, {200, 100});
    h.step();
    auto fresh = [&] {
        const TextSettings s = t->settings(0.75f);  // the test screen's pixel scale, as the last draw used
        return Vec2{preferredTextWidth(t->text(), s), preferredTextHeight(t->text(), s)};
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"longer text", [&] { t->setText("Save the penalty"); }},
        {"bigger font", [&] { t->fontSize = 40; }},
        {"bold", [&] { t->bold = true; }},
        {"narrower box wraps",
         [&] {
             rt->setSizeDelta({90, 100});
         }},
        {"wider line spacing", [&] { t->lineSpacing = 1.6f; }},
        {"tags read as text",
         [&] {
             t->setText("<b>Save</b>");
             t->richText = false;
         }},
    };
    Vec2 before = t->preferredSize();
    EXPECT_EQ(before, fresh());
    for (auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        h.step();
        const Vec2 now = t->preferredSize();
        EXPECT_EQ(now, fresh());
        EXPECT_NE(now, before);
        before = now;
    }
}

TEST(UIToolkit, ALongNameShrinksToItsLeastSizeThenEndsInAnEllipsis) {
    test::Harness h;
    TextSettings st;
    st.fontSize = 36;
    st.bold = true;
    st.extents = {300, 60};
    st.horizontalOverflow = HorizontalWrap::Overflow;
    st.bestFit = true;
    st.minSize = 26;
    st.ellipsis = true;
    // A name that fits is left whole, at the largest size that fits.
    const TextLayoutResult whole = layoutText("Amberwick", st);
    EXPECT_FALSE(whole.ellipsised);
    EXPECT_EQ(whole.fontSizeUsed, 36);
    // One that does not fit even at the least size is cut short there and ends in "…", inside its box.
    const TextLayoutResult cut = layoutText("Westerby Wanderers of the North", st);
    EXPECT_TRUE(cut.ellipsised);
    EXPECT_EQ(cut.fontSizeUsed, 26);
    EXPECT_LE(cut.size.x, 300.5f);
    EXPECT_GE(cut.size.x, 200.0f);  // cut where it must, not to nothing
    const TextLayoutResult plain = layoutText("Westerby Wanderers of the North…", [&] {
        TextSettings t = st;
        t.ellipsis = false;
        t.bestFit = false;
        t.fontSize = 26;
        return t;
    }());
    EXPECT_LT(cut.quads.size(), plain.quads.size());
}

TEST(UIToolkit, UITweensMoveFadeAndFollowTransformTweens) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Image* img = Style::image(&c->object(), "P", Color::white());
    auto* rt = img->getComponent<RectTransform>();
    auto* g = img->object().addComponent<CanvasGroup>();
    h.step();
    UITween::anchorPos(*rt, {100, 50}, 0.5f).setEase(Ease::Linear);
    UITween::fade(*g, 0.0f, 0.5f);
    UITween::color(*img, Color::red(), 0.5f);
    h.runFor(0.6f);
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(g->alpha, 0, 1e-4f);
    EXPECT_EQ(img->color, Color::red());
    // Moving the Transform (a plain tween) moves the anchored position with it.
    Tweens::moveLocal(img->transform(), img->transform().localPosition() + Vec3(-40, 0, 0), 0.2f);
    h.runFor(0.3f);
    EXPECT_NEAR(rt->anchoredPosition().x, 60, 1e-2f);
}

TEST(UIToolkit, AMaskDropsWhatLiesOutsideItButKeepsWhatReachesIntoIt) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Object* window = Style::element("Window", &c->object());
    window->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, 300});
    window->addComponent<RectMask>();
    struct Case {
        const char* name;
        std::function<Graphic*()> make;
        bool draws;
    };
    const Case cases[] = {
        {"a card well below the window",
         [&] {
             Image* i = Style::image(window, "Card", Color::white());
             i->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -400}, {200, 100});
             return i;
         },
         false},
        {"a card half in the window",
         [&] {
             Image* i = Style::image(window, "Card", Color::white());
             i->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -150}, {200, 100});
             return i;
         },
         true},
        {"a panel just below the window whose shadow reaches in",
         [&] {
             Image* i = Style::panel(window, "Panel");
             i->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -205}, {200, 100});  // its top 5 below
             return i;
         },
         true},
        {"a text far to the side",
         [&] {
             Text* t = Style::text(window, "Far", "far away", TypeSize::body);
             t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {600, 0}, {200, 40});
             return t;
         },
         false},
        {"a text above the window whose lines run down into it",
         [&] {
             Text* t = Style::text(window, "Lines", "one\ntwo\nthree\nfour\nfive\nsix", TypeSize::body);
             t->verticalOverflow = VerticalWrap::Overflow;
             t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 180}, {200, 40});  // its bottom 10 above
             return t;
         },
         true},
    };
    for (const Case& k : cases) {
        h.step();
        const size_t before = c->drawList.vertices.size();
        Graphic* g = k.make();
        h.step();
        EXPECT_EQ(c->drawList.vertices.size() > before, k.draws) << k.name;
        Object::destroy(&g->object());
    }
}

TEST(UIToolkit, ControlsFollowTheGroupsAboveThemAsTheyComeMoveAndGo) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Object* holder = Style::element("Holder", &c->object());
    Object* locked = Style::element("Locked", &c->object());
    locked->addComponent<CanvasGroup>()->interactable = false;
    Button* b = buttonAt(holder, "B", {0, 0}, {300, 100}, nullptr);
    h.step();
    EXPECT_EQ(b->currentState(), Selectable::State::Normal);
    // A group made above it after it has been asked.
    auto* g = holder->addComponent<CanvasGroup>();
    g->interactable = false;
    h.step();
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    // The group's flag, then the group itself going.
    g->interactable = true;
    EXPECT_EQ(b->currentState(), Selectable::State::Normal);
    g->interactable = false;
    Object::destroy(g);
    h.step();
    EXPECT_EQ(b->currentState(), Selectable::State::Normal);
    // Moved under a locked group; a group of its own that ignores its parents frees it again.
    b->transform().setParent(&locked->transform(), false);
    EXPECT_EQ(b->currentState(), Selectable::State::Disabled);
    b->object().addComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(b->currentState(), Selectable::State::Normal);
}

TEST(UIToolkit, ALaterSiblingDrawsAndTakesTapsOnTopEvenAfterAReorder) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    int a = 0, b = 0;
    buttonAt(&c->object(), "A", {0, 0}, {300, 100}, &a);
    Button* bb = buttonAt(&c->object(), "B", {0, 0}, {300, 100}, &b);
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(b, 1);
    bb->transform().setAsFirstSibling();
    h.step();
    h.tap(px({0, 0}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

// A canvas keeps the geometry it built while nothing under it changes. Whatever changes (a text, a
// colour, a fill, an element coming or going, a fade, a move, a resize, a picture, a mask, a reorder,
// a graphic switched off), the frame after it draws exactly what a build from nothing draws, and
// taps land where they would.
TEST(UIToolkit, AKeptCanvasDrawsWhatABuildFromNothingDraws) {
    test::Harness h;
    Canvas* c = Style::canvas("C");
    Object* panel = Style::element("Panel", &c->object());
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {600, 600});
    CanvasGroup* group = panel->addComponent<CanvasGroup>();
    Image* card = Style::image(panel, "Card", Color::red());
    card->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 100}, {300, 200});
    Image* bar = Style::image(panel, "Bar", Color::blue());
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.5f;
    bar->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -100}, {400, 40});
    Text* score = Style::text(panel, "Score", "1 : 0", TypeSize::body);
    score->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, 60});
    Object* window = Style::element("Window", &c->object());
    window->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -400}, {200, 100});
    window->addComponent<RectMask>();
    Image* row = Style::image(window, "Row", Color::green());
    row->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto other = Sprite::fromTexture(std::make_shared<Texture>(4, 4, Color::white()), {1, 1, 1, 1});
    Image* extra = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the text", [&] { score->setText("2 : 0"); }},
        {"the text's size", [&] { score->fontSize = 40; }},
        {"a colour", [&] { card->color = Color::yellow(); }},
        {"a tint", [&] { card->crossFadeTint(Color(0.5f, 0.5f, 0.5f), 0); }},
        {"a fill", [&] { bar->fillAmount = 0.75f; }},
        {"a picture", [&] { card->sprite = other; }},
        {"a slicing", [&] { card->type = ImageType::Sliced; }},
        {"an element turned off", [&] { card->object().setActive(false); }},
        {"an element turned on", [&] { card->object().setActive(true); }},
        {"a graphic switched off", [&] { bar->setEnabled(false); }},
        {"a graphic switched on", [&] { bar->setEnabled(true); }},
        {"a fade", [&] { group->alpha = 0.5f; }},
        {"the panel moved",
         [&] {
             panel->getComponent<RectTransform>()->setAnchoredPosition({50, 20});
         }},
        {"a resize",
         [&] {
             card->getComponent<RectTransform>()->setSizeDelta({320, 180});
         }},
        {"the row scrolled half out of its mask",
         [&] {
             row->getComponent<RectTransform>()->setAnchoredPosition({150, 0});
         }},
        {"the mask taken off", [&] { window->getComponent<RectMask>()->setEnabled(false); }},
        {"a reorder", [&] { score->transform().setAsFirstSibling(); }},
        {"an image added", [&] { extra = Style::image(panel, "Extra", Color::white()); }},
        {"taps no longer taken", [&] { card->raycastTarget = false; }},
        {"an image destroyed", [&] { Object::destroy(&extra->object()); }},
        {"the window resized", [] { Screen::setSize(720, 1280); }},
    };
    const auto same = [](const DrawList2D& a, const DrawList2D& b) {
        if (a.vertices.size() != b.vertices.size() || a.indices != b.indices || a.commands.size() != b.commands.size())
            return false;
        for (size_t i = 0; i < a.commands.size(); ++i)
            if (a.commands[i].texture != b.commands[i].texture ||
                a.commands[i].firstIndex != b.commands[i].firstIndex ||
                a.commands[i].indexCount != b.commands[i].indexCount)
                return false;
        for (size_t i = 0; i < a.vertices.size(); ++i) {
            const Vertex2D &p = a.vertices[i], &q = b.vertices[i];
            if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v || p.rgba != q.rgba) return false;
        }
        return true;
    };
    h.step();
    for (const Case& k : cases) {
        k.change();
        h.step();
        const DrawList2D kept = c->drawList;
        const std::vector<Object*> taps = UISystem::get()->raycastAll(px({0, 100}));
        c->batch = {};  // the next build starts from nothing, and the one after it checks what it made
        UISystem::get()->refresh();
        EXPECT_TRUE(same(kept, c->drawList)) << k.name;
        EXPECT_EQ(taps, UISystem::get()->raycastAll(px({0, 100}))) << k.name;
    }
}
