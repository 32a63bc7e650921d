#pragma once
// A real renderer on the offscreen video driver for the screenshot tests: the
// engine headless with its systems on a GL window of the given size, and
// helpers that save the frame to screens/ (or TOUCHLINE_SCREEN_DIR) for a
// person to look at, and check() asserts what every screen shows (see
// ScreenCheck.h). ok() is false when this machine has no GL context (the
// tests then skip).
#include "engine/net/Http.h"
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include "ScreenCheck.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

struct GLScene {
    std::unique_ptr<eng::GLWindow> gl;
    std::unique_ptr<eng::test::Harness> h;
    eng::AppOptions opts;
    explicit GLScene(int w = 540, int ht = 960) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        gl = eng::GLWindow::open(w, ht);
        if (!gl) return;
        eng::test::Harness::Options o;
        o.width = w;
        o.height = ht;
        o.installSystems = false;
        h = std::make_unique<eng::test::Harness>(o);
        eng::installEngineSystems(h->engine(), eng::AppContext{&opts, true, true, gl->window()});
        // A windowed context lets requests reach any host; a test reaches only this machine (the
        // career scene's event list and the settings download would otherwise ask the real hosts).
        eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);
    }
    ~GLScene() {
        h.reset();
        gl.reset();
    }
    bool ok() const { return h && eng::RenderSystem::get() && eng::RenderSystem::get()->hasGpu(); }
    /** From now on only the frames shot() captures are drawn (a long flow runs many times faster on
     *  a software GL driver); shot() then draws one more frame first. */
    void drawOnlyShots() {
        if (eng::RenderSystem* r = eng::RenderSystem::get()) r->setDrawing(false);
    }
    /** Saves the frame as screens/<name>.png; its path, or empty when it could not be saved. */
    std::string shot(const std::string& name) {
        if (eng::RenderSystem* r = eng::RenderSystem::get(); r && !r->drawing()) {
            r->setDrawing(true);
            h->step();
            r->setDrawing(false);
        }
        std::string dir = (std::filesystem::current_path() / "screens").string();
        if (const char* d = std::getenv("TOUCHLINE_SCREEN_DIR")) dir = d;
        std::filesystem::create_directories(dir);
        std::string path = dir + "/" + name + ".png";
        return eng::captureScreenshot(path) ? path : std::string();
    }
    /** Saves the frame as shot() does and reads it back for pixel checks; null on failure. */
    std::shared_ptr<eng::Texture> shotTexture(const std::string& name) {
        std::string path = shot(name);
        return path.empty() ? nullptr : eng::Texture::loadFile(path);
    }
    /** Saves the frame as shot() does and expects a picture with content, nothing wrong with the layout of
     *  the screens drawn and each of texts on show; the picture read back, or null when it was not saved. */
    std::shared_ptr<eng::Texture> check(const std::string& name, const std::vector<std::string>& texts = {},
                                        shots::Content least = {}) {
        std::shared_ptr<eng::Texture> pic = shotTexture(name);
        EXPECT_TRUE(pic) << name << ": not saved";
        if (!pic) return nullptr;
        EXPECT_TRUE(shots::showsContent(*pic, least)) << name;
        EXPECT_TRUE(shots::laidOut()) << name;
        if (!texts.empty()) {
            EXPECT_TRUE(shots::showsTexts(texts)) << name;
        }
        return pic;
    }
    /** The same for a frame of the 3D scene with no screen over it: the picture only. */
    std::shared_ptr<eng::Texture> checkPicture(const std::string& name, shots::Content least = {}) {
        std::shared_ptr<eng::Texture> pic = shotTexture(name);
        EXPECT_TRUE(pic) << name << ": not saved";
        if (pic) {
            EXPECT_TRUE(shots::showsContent(*pic, least)) << name;
        }
        return pic;
    }
};
