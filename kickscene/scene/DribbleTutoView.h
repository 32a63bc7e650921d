#pragma once
// The dribble duel's lesson: a pop-up that explains the duel at the first
// defender of the dribble level. Its button resumes the duel; from the third
// showing of a challenge page on, it reads "retry" and a skip button ends the
// lesson with the tutorial-finished screen (the duel is not resumed).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace eng::ui {
class Button;
}

/** The dribble lesson ("ui/league/DribbleTutoView"). */
class DribbleTutoView : public eng::Component {
public:
    /** Showings after which skipping is offered. */
    /** Showings after which skipping is offered (counted in AttemptSession::dribbleLessonRetries). */
    static constexpr int SKIP_FROM = 2;

    /** Runs once when the pop-up goes, unless skipped. */
    std::function<void()> callBack;
    eng::Weak<eng::ui::Button> skipButton, closeBtn;

    /** Opens the pop-up; callBack resumes the duel when it closes. */
    static DribbleTutoView* create(std::function<void()> callBack);
    /** The button: the pop-up goes (the duel resumes) and the count of retries grows. */
    void close();
    /** Ends the lesson: the duel is not resumed and the tutorial-finished screen opens. */
    void skip();

    static eng::Object* build(eng::Object* parent);

    void start() override;
    void onDestroy() override;
};
