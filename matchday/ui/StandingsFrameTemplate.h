#pragma once
// The template of the tables screen's frame: the back button, the
// competition button with its cup hint, and the row of five tab buttons.

namespace eng::ui {
class Button;
}

/** Builds "ui/league/LeagueAndCupInfoView" and draws its tab buttons. */
struct StandingsFrameTemplate {
    /** Height of the frame's top (title and tabs), canvas units. */
    static constexpr float TOP_H = 262;
    static void registerTemplate();
    /** Draws a tab button as the shown tab (lit, not pressable) or as another one. */
    static void showTab(eng::ui::Button& b, bool shown);
};
