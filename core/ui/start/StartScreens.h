#pragma once
// The templates of the title screen and its language picker.

namespace core {

/** Registers "ui/StartPageView", "ui/league/ChooseLangView" and "ui/league/LangRender", and the
 *  toast that tells the player a career save failed. */
void registerStartScreens();

/** Creates the services the start page's buttons reach (the games service, the analytics hook and
 *  the ads); the first copy of each survives scene loads, later copies destroy themselves. */
void addStartPageServices();

}  // namespace core
