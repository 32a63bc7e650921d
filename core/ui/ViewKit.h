#pragma once
// Small builders every view template uses: the view's root canvas and the
// wiring of a button to a handler of the view that stays safe once the view
// is gone.

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace eng {
class Object;
}

namespace core {

/** A view's root: a canvas of a sorting order with its BaseCanvas, under a parent or as a root. */
eng::Object* viewRoot(const std::string& name, int order, eng::Object* parent);

/** Runs (view->*handler)() on a click while the view lives. */
template <class V, class F>
void wire(eng::ui::Button* b, V* view, F handler) {
    eng::Weak<V> w(view);
    b->onClick.add([w, handler] {
        if (V* v = w.get()) (v->*handler)();
    });
}

}  // namespace core
