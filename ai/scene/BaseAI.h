#pragma once
// The AI state framework: every body carries exactly one state component
// derived from BaseAI. A state works in its own first-frame and per-frame
// callbacks and hands the body to the next state by replacing itself with
// setAI<T>(), then returns at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <type_traits>

class SimpleAni;

/** Base of every AI state. */
class BaseAI : public eng::Component {
public:
    /** Replaces this state with a new T on the same body and returns it. This state is removed
     *  at the end of the frame; T's creation hook has run on return, so the caller may set T's
     *  fields before its first frame. A second call in the same frame replaces the state the
     *  first call made (with a warning), so one state is left. */
    template <class T>
    T* setAI();
    /** Runs onComplete once after time seconds of shot time (time only passes while the user's
     *  shot is under way); dropped when this state is replaced first. */
    void delayTo(std::function<void()> onComplete, float time);

    /** Creation hook: caches the ball, the goal and the body's animator. */
    void awake() override;

    SimpleAni* ani() const { return _ani.get(); }
    eng::Object* ball() const { return _ball.get(); }
    eng::Object* door() const { return _door.get(); }

protected:
    eng::Weak<SimpleAni> _ani;
    eng::Weak<eng::Object> _ball;
    eng::Weak<eng::Object> _door;

private:
    eng::Routine delayTick(std::function<void()> onComplete, float time);
    /** The state this one handed over to in this frame, if any. */
    eng::Weak<BaseAI> _successor;
};

template <class T>
T* BaseAI::setAI() {
    static_assert(std::is_base_of_v<BaseAI, T>, "AI states derive from BaseAI");
    if (BaseAI* earlier = _successor.get()) {
        eng::Log::warn("AI state replaced twice in one frame on " + object().name + "; the later state is kept");
        earlier->destroy();
    }
    destroy();
    T* next = object().addComponent<T>();
    _successor = next;
    return next;
}
