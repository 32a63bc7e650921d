#include "engine/platform/App.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void installEngineSystems(Engine& engine, const AppContext& ctx) {
    // Renderer, audio, physics and UI systems install here as they are built.
    // Audio: the sound card when there is a window, the silent device otherwise.
    engine.addSystem(std::make_unique<AudioSystem>(ctx.hasWindow));
    // Physics: 50 steps per game second from the engine's fixed step.
    engine.addSystem(std::make_unique<PhysicsWorld>());
    // Renderer: OpenGL ES 3 when the shell made a GL context, the null renderer otherwise.
    engine.addSystem(RenderSystem::create(ctx));
}

} // namespace eng
