#pragma once
// Registers every scene, template and service of the game with the engine.

namespace eng {
class App;
}

namespace game {

/** Call once per engine, before the first scene loads. Links the screens too (linkScreens). */
void registerGame();

/** Sets the openers each folder's screens offer the screens below them (core/ui/ScreenLinks.h): the
 *  one place that wires the screens libraries' navigation. Setting them again changes nothing. */
void linkScreens();

/** Sets the app up to run the game: registers it at setup and, in a run that repeats itself
 *  (fixed-step or headless), answers the network clock from the run's clock, draws new career ids
 *  from the run's seed and has each frame wait for the career's background work. */
void attach(eng::App& app);

}  // namespace game
