#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

#include <cstdlib>
#include <string>

namespace eng {

void installEngineSystems(Engine& engine, const AppContext& ctx) {
    // Renderer, audio, physics and UI systems install here as they are built.
    // Audio: the sound card when there is a window, the silent device otherwise.
    engine.addSystem(std::make_unique<AudioSystem>(ctx.hasWindow));
    // Physics: 50 steps per game second from the engine's fixed step.
    engine.addSystem(std::make_unique<PhysicsWorld>());
    // UI: pointer events early in the frame, layout and draw lists late (before the renderer draws them).
    engine.addSystem(std::make_unique<ui::UISystem>());
    // Renderer: OpenGL ES 3 when the shell made a GL context, the null renderer otherwise.
    engine.addSystem(RenderSystem::create(ctx));
    // HTTP: results reach their callbacks on the main thread. Headless runs and tests reach
    // only this machine unless TOUCHLINE_NETWORK=any; TOUCHLINE_NETWORK=loopback limits a
    // windowed run the same way.
    const char* net = std::getenv("TOUCHLINE_NETWORK");
    bool headless = !ctx.options || ctx.options->headless;
    if (net && std::string(net) == "any")
        Http::setPolicy(NetPolicy::Any);
    else if ((net && std::string(net) == "loopback") || headless)
        Http::setPolicy(NetPolicy::LoopbackOnly);
    else
        Http::setPolicy(NetPolicy::Any);
    engine.addSystem(std::make_unique<HttpSystem>());
}

}  // namespace eng
