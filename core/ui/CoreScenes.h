#pragma once
// The game's scenes and the persistent services every scene carries.

namespace core {

/** Registers "BootScene", "StartScene", "LeagueScene", "KickScene" and "LoadingScene". */
void registerCoreScenes();

/** Creates the long-lived services each scene carries. The first copy of each survives scene
 *  loads; the copies a later scene brings destroy themselves. */
void addPersistentServices();

}  // namespace core
