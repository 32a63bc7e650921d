#pragma once
// The game's scenes and the persistent services every scene carries.

#include "engine/render/RenderSystem.h"

#include <vector>

namespace core {

/** Registers "BootScene", "StartScene", "LeagueScene", "KickScene" and "LoadingScene". */
void registerCoreScenes();

/** Creates the long-lived services each scene carries. The first copy of each survives scene
 *  loads; the copies a later scene brings destroy themselves. */
void addPersistentServices();

/** The draw states a kick scene's first seconds use beyond the start page's: the start page has the
 *  renderer warm them up (RenderSystem::warmUp) so the first kick does not wait for the driver. */
std::vector<eng::DrawState> kickSceneDrawStates();

}  // namespace core
