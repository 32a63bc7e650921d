#pragma once
// The game's four scenes and what each holds.

namespace core {

/** Registers "BootScene", "StartScene", "LeagueScene" and "KickScene" with their builders. */
void registerCoreScenes();

} // namespace core
