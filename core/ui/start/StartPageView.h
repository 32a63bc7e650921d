#pragma once
// The start page: the title screen of "StartScene" with New (the tutorial
// challenge page), Continue (the last career), Load (the slot picker), the
// side buttons and the version. Its template is "ui/StartPageView".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {
class Button;
}

/** The start page (on the template's root). */
class StartPageView : public eng::Component {
public:
    eng::Weak<eng::ui::Button> newBtn;
    eng::Weak<eng::ui::Button> continueBtn;
    eng::Weak<eng::ui::Button> loadBtn;
    /** The start page on screen. */
    static inline eng::Weak<StartPageView> instance;
    /** The outro has begun: every button is ignored from then on. */
    bool hiding = false;
    /** The quit question is open. */
    bool _haveAlert = false;

    /** Game seconds between a main button and what it opens (the outro's length). */
    static constexpr float LEAVE_DELAY = 1.0f;
    /** Opacity of Continue and Load while there is no career to take up. */
    static constexpr float GREYED_ALPHA = 0.45f;
    /** The challenge page New starts (the tutorial). */
    static constexpr int TUTORIAL_PAGE = 1;

    /** A new start page from "ui/StartPageView". */
    static StartPageView* create();

    /** Drops the career in memory and, after the outro, starts the tutorial page. */
    void onNew();
    /** After the outro, makes the last-used career current and opens the career. */
    void onContinue();
    /** After the outro, opens the slot picker for loading. */
    void onLoad();
    /** Deletes every stored preference and resets the games service's achievements (debug). */
    void clearCache();
    /** Shows a full-screen ad. */
    void showAD();
    /** Switches off input to the page, plays the outro and ignores every later button. */
    void hide();
    /** Shows the Continue button's career summary, or greys Continue and Load without a career; shows
     *  the row of other modes once the tutorial is done. */
    void refreshView();
    /** Unless the page is already leaving: plays the outro and, 1 s later, runs next and goes. */
    void leaveFor(void (*next)());

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void leaveThen(void (*next)());
};
