// What the player sees of a confirmation over a long list, drawn by the real
// renderer on the offscreen driver and checked at known places.
#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "ScreenCheck.h"
#include "app/Game.h"
#include "core/ui/Alert.h"
#include "core/ui/BaseCanvas.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

TEST(AlertScreenshot, AnAlertOverAThirtyRowListReadsClearly) {
    auto gl = GLWindow::open(540, 960);
    if (!gl) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    test::Harness::Options o;
    o.installSystems = false;
    test::Harness h(o);
    AppOptions opts;
    installEngineSystems(h.engine(), AppContext{&opts, true, true, gl->window()});
    eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);  // a windowed context would reach any host
    if (!RenderSystem::get()->hasGpu()) GTEST_SKIP() << "no GPU renderer";
    h.loadScene("LeagueScene");  // the menu background and the UI camera
    Canvas* c = Style::canvas("TableView");
    c->object().addComponent<BaseCanvas>()->playSound = false;
    ScrollRect* list = Style::scrollView(&c->object(), "List");
    list->getComponent<RectTransform>()->stretch(24, 24, 24, 24);
    for (int i = 0; i < 30; ++i) {
        Image* row = Style::image(&list->content()->object(), "Row", i % 2 ? Palette::surfaceAlt : Palette::surface,
                                  Style::roundedSmall());
        row->object().addComponent<LayoutElement>()->preferredHeight = Metrics::rowHeight;
        Style::text(&row->object(), "Name", std::to_string(i + 1) + ".  Harbour Athletic", TypeSize::body,
                    Palette::text, TextAnchor::MiddleLeft)
            ->getComponent<RectTransform>()
            ->stretch(28, 0, 28, 0);
    }
    Alert::create("Leave the match?\nThe result will count as a loss.", nullptr, nullptr, true);
    h.runFor(1.0f);
    std::string dir = (std::filesystem::current_path() / "screens").string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/alert_over_list.png";
    ASSERT_TRUE(captureScreenshot(path));
    auto img = Texture::loadFile(path);
    ASSERT_TRUE(img);
    // The panel's colour inside the alert, left of its text.
    Color panel = img->getPixel(270 - 210, 480 + 100);
    EXPECT_NEAR(panel.r, Palette::panel.r, 0.03f);
    EXPECT_NEAR(panel.g, Palette::panel.g, 0.03f);
    EXPECT_NEAR(panel.b, Palette::panel.b, 0.03f);
    // White text in the middle of the panel.
    int white = 0;
    for (int y = 480 + 40; y < 480 + 170; ++y)
        for (int x = 140; x < 400; ++x)
            if (img->getPixel(x, y).r > 0.85f && img->getPixel(x, y).b > 0.85f) ++white;
    EXPECT_GT(white, 200);
    // The green OK button on the right, the outlined Cancel on the left.
    Color okPx = img->getPixel(270 + 100, 480 - 100);
    EXPECT_GT(okPx.g, 0.6f);
    EXPECT_LT(okPx.r, 0.3f);
    // The list behind is dimmed: a row near the top is much darker than its own colour.
    Color row = img->getPixel(60, 960 - 60);
    EXPECT_LT(row.r + row.g + row.b, Palette::surface.r + Palette::surface.g + Palette::surface.b - 0.1f);
    EXPECT_TRUE(shots::showsContent(*img));
    EXPECT_TRUE(shots::laidOut());
    EXPECT_TRUE(shots::showsTexts({"Leave the match?", "The result will count as a loss."}));
}
