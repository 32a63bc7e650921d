#pragma once
// Registers every scene, template and service of the game with the engine.

namespace game {

/** Call once per engine, before the first scene loads. */
void registerGame();

}  // namespace game
