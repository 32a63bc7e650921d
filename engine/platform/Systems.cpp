#include "engine/platform/App.h"

#include "engine/core/Engine.h"

namespace eng {

void installEngineSystems(Engine& engine, const AppContext& ctx) {
    (void)engine;
    (void)ctx;
    // Renderer, audio, physics and UI systems install here as they are built.
}

} // namespace eng
