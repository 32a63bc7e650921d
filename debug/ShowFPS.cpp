#include "debug/ShowFPS.h"

#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/GameConfig.h"

#include <cstdio>

using namespace eng::ui;

ShowFPS* ShowFPS::addToScene() {
    if (ShowFPS* s = instance.get()) return s;
    Canvas* canvas = Style::canvas("ShowFPS", SORTING_ORDER);
    canvas->inputEnabled = false;
    eng::Object* root = &canvas->object();
    auto* fps = root->addComponent<ShowFPS>();
    eng::Object* labels = Style::element("labels", root);
    labels->getComponent<RectTransform>()->stretch();
    // A dark backing so the figures read over any screen.
    Image* back = Style::image(labels, "bg", eng::Color(0, 0, 0, 0.6f), Style::roundedSmall());
    back->getComponent<RectTransform>()->place({0, 1}, {4, -52}, {190, 88}, {0, 1});
    back->raycastTarget = false;
    // Two labels of 200 x 200 from the top-left corner, at 60 and 100 units down.
    auto label = [&](const char* name, float y) {
        Text* t = Style::text(labels, name, "", TypeSize::caption, eng::Color::hex(0xffff00),
                              eng::TextAnchor::UpperLeft, true);
        t->getComponent<RectTransform>()->place({0, 1}, {10, -y}, {200, 200}, {0, 1});
        return t;
    };
    fps->fpsTxt = label("fpsTxt", 60);
    fps->memTxt = label("memTxt", 100);
    labels->setActive(false);
    return fps;
}

void ShowFPS::awake() {
    eng::claimPersistentInstance(this, instance);
}

void ShowFPS::start() {
    f_LastInterval = eng::Time::realtimeSinceStartup();
    setShown(false);
}

void ShowFPS::tick(float now) {
    ++i_Frames;
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

void ShowFPS::setShown(bool on) {
    shown_ = on;
    if (eng::Object* l = object().find("labels")) l->setActive(on);
    if (on) refresh();
}

std::string ShowFPS::fpsText() const {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", static_cast<double>(f_Fps));
    return b;
}

std::string ShowFPS::memoryText(double bytes) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", bytes / 1024.0 / 1024.0);
    return b;
}

void ShowFPS::refresh() {
    if (Text* t = fpsTxt.get()) t->setText(fpsText() + " fps");
    if (Text* t = memTxt.get()) t->setText(memoryText(static_cast<double>(eng::residentBytes())) + " MB");
}

void ShowFPS::update() {
    tick(eng::Time::realtimeSinceStartup());
    if (GameConfig::DEV_BUILD && eng::Input::getKeyDown(TOGGLE_KEY)) setShown(!shown_);
    if (shown_) refresh();
}
