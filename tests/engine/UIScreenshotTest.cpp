// The UI toolkit drawn by the real renderer (offscreen driver): the style's
// panels, buttons, list rows and text land where the layout puts them.
#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "GLScene.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {}  // namespace

TEST(UIScreenshot, StyleSampleReadsWell) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    Object* camObj = Object::create("UICamera");
    Camera* cam = camObj->addComponent<Camera>();
    cam->orthographic = true;
    cam->backgroundColor = Palette::background;
    Canvas* c = Style::canvas("Canvas", 0, cam);
    Object* root = &c->object();
    Text* title =
        Style::text(root, "Title", "Season 2017", TypeSize::title, Palette::text, TextAnchor::MiddleLeft, true);
    title->getComponent<RectTransform>()->place({0, 1}, {40, -70}, {640, 70}, {0, 0.5f});
    ScrollRect* list = Style::scrollView(root, "List");
    list->getComponent<RectTransform>()->stretch(32, 260, 32, 130);
    Object* content = &list->content()->object();
    for (int i = 0; i < 12; ++i) {
        Image* row = Style::image(content, "Row" + std::to_string(i), i % 2 ? Palette::surfaceAlt : Palette::surface,
                                  Style::roundedSmall());
        row->object().addComponent<LayoutElement>()->preferredHeight = Metrics::rowHeight;
        Text* t = Style::text(
            &row->object(), "Name",
            std::to_string(i + 1) + "  FC Harbour <color=#ffc83d>" + std::to_string(40 - i * 3) + " pts</color>",
            TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
        t->getComponent<RectTransform>()->stretch(28, 0, 28, 0);
    }
    Button* ok = Style::button(root, "okBtn", "Continue", ButtonKind::Primary, {300, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {160, 120}, {300, Metrics::buttonHeight});
    Button* back = Style::button(root, "backBtn", "Back", ButtonKind::Secondary, {300, Metrics::buttonHeight});
    back->getComponent<RectTransform>()->place({0.5f, 0}, {-160, 120}, {300, Metrics::buttonHeight});
    s.h->step(2);
    auto img = s.check("ui_style_sample");
    ASSERT_TRUE(img);
    // The primary button's green at its centre (right of the middle, 120 units up at 0.75 px per unit).
    Color green = img->getPixel(270 + 120, 90);
    EXPECT_GT(green.g, 0.6f);
    EXPECT_LT(green.r, 0.3f);
    // The first row's surface colour near the top of the list, and some white text on it.
    bool textFound = false;
    for (int x = 40; x < 300 && !textFound; ++x)
        for (int y = 960 - 125; y > 960 - 160 && !textFound; --y)
            if (img->getPixel(x, y).r > 0.9f && img->getPixel(x, y).b > 0.9f) textFound = true;
    EXPECT_TRUE(textFound);
}
