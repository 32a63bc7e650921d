#pragma once
// A marker that floats over a body, faces the camera, grows in on its first
// frame and shrinks away once its end condition holds, then destroys its
// own object. The shooter, pass-target and avoid-ball markers are these.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** Base of the floating markers. */
class FloatingMarker : public eng::Component {
public:
    /** Seconds of the grow-in (OutBack ease) and of the shrink-away (InBack ease). */
    static constexpr float GROW_SECONDS = 1.0f, SHRINK_SECONDS = 0.5f;
    /** Scales the marker grows from and shrinks to. */
    static constexpr float START_SCALE = 0.02f, END_SCALE = 0.01f;

    /** The marked body. */
    eng::Weak<eng::Object> targetTrans;
    /** The marker's own object. */
    eng::Weak<eng::Object> _myTrans;
    /** The shrink-away has begun. */
    bool _end = false;

    void start() override;
    void update() override;

protected:
    /** Metres above the target. */
    virtual float height() const = 0;
    /** When the marker goes. */
    virtual bool shouldEnd() const = 0;
    /** Marker, player and replay code share: made from a template over a target. */
    template <class T>
    static T* createOver(const char* path, eng::Object* target);

private:
    void place();
};

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

template <class T>
T* FloatingMarker::createOver(const char* path, eng::Object* target) {
    eng::Object* o = eng::Templates::instantiate(path);
    T* m = o ? o->getComponent<T>() : nullptr;
    if (!m) {
        eng::Log::warn(std::string(path) + " has no marker component");
        if (o) eng::Object::destroy(o);
        return nullptr;
    }
    m->targetTrans = target;
    m->_myTrans = o;
    return m;
}
