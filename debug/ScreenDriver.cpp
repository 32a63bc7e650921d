#include "debug/ScreenDriver.h"

#include "debug/AutoPlayRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

#include <set>

ScreenDriver::ScreenDriver(AutoPlayRun& run) : run_(run) {}

void ScreenDriver::begin(const std::string& scene) {
    eng::Engine::get().scenes().loadScene(scene);
    eng::Engine::get().processPendingSceneLoad();
}

std::string ScreenDriver::topScreen() const {
    // Overlays that never wait for a person.
    static const std::set<std::string> ignored = {"ShowFPS", "BlockCanvas", "MenuBackground", "UICamera"};
    std::string top = "no screen";
    int best = -1000000;
    for (eng::ui::Canvas* c : eng::Object::findObjectsOfType<eng::ui::Canvas>()) {
        eng::Object& o = c->object();
        if (!o.activeInHierarchy() || o.transform().parent() || ignored.count(o.name)) continue;
        if (c->sortingOrder >= best) {
            best = c->sortingOrder;
            top = o.name;
        }
    }
    return top;
}

void ScreenDriver::tick() {
    for (const Rule& r : rules_)
        if (r.applies()) {
            r.act();
            return;
        }
    run_.step(1);
}
