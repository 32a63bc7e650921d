#pragma once
// The start page's side buttons: the sound switch, the game's social page,
// the language picker, the local replays and the games-service sign-in.

#include "engine/core/Component.h"

/** Handlers of the side buttons (on "Panel/OtherBtns" of the start page). */
class OtherBtns : public eng::Component {
public:
    /** The game's social page, opened in the browser by like. */
    static constexpr const char* SOCIAL_PAGE_URL = "https://touchline-game.example/community";
    /** Speed factor of the side buttons' zoom when they hide (below 1: faster). */
    static constexpr float HIDE_SPEED_RATIO = 0.65f;
    /** Seconds between leaving the start page and opening the next view (the outro's length). */
    static constexpr float OPEN_DELAY = 1.0f;

    /** The side buttons have been hidden. */
    bool _isHide = false;

    /** Shows "soundBtnOff" when the stored switch is off, else "soundBtnOn". */
    void refreshView();
    /** Flips the stored "soundOn", applies it to the sound service and shows the other button. */
    void toggleSound();
    void like();
    /** Leaves the start page for the language picker. */
    void goChooseLang();
    /** Leaves the start page for the local replays (after clearing the games service's default account). */
    void onReplay();
    void onGPlay();
    void onRemoveAds();
    /** Zooms every side button out (once), faster than usual, without destroying them. */
    void hideNow();

    void start() override;

private:
    void leaveStartPageFor(void (*open)());
};
