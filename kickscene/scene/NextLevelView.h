#pragma once
// The result of a challenge page: opened when the page's last level is won
// (a success, with one star for each life left) or when a level is lost with
// no life left (a failure, no star). It stores the page's stars, which open
// the next page, counts the stars in, and offers the menu, a retry of the
// page and, after a success, the next page.

#include "engine/core/Component.h"

/** The page result ("ui/NextLevelView"). */
class NextLevelView : public eng::Component {
public:
    /** Seconds before the first star. */
    static constexpr float STARS_DELAY = 1.0f;
    /** Seconds each star takes to land, and the pause after it. */
    static constexpr float STAR_SECONDS = 0.3f;
    /** A star starts this many times its size. */
    static constexpr float STAR_START_SCALE = 3.0f;
    /** Delays of the buttons' next steps, s. */
    static constexpr float MENU_DELAY = 0.1f, RETRY_DELAY = 0.03f, NEXT_DELAY = 0.5f;
    /** The page whose finish opens the career mode. */
    static constexpr int LEAGUE_PAGE = 6;

    /** Stars of this page (0 to 3). */
    int _star = 0;
    bool showReviewView = false;

    /** One star for each life left, at most 3 (no life: none). */
    static int starsForLives(int lives);
    static NextLevelView* create();

    /** The page of the current level. */
    int page() const;
    bool failed() const;
    void refreshView();
    void onMenu();
    void onReplay();
    void onNext();
    void onShare() {}
    /** Input off, routines stopped, the loading overlay up. */
    void hide();

    void start() override;

private:
    eng::Routine showStars();
    bool _hidden = false;
};
