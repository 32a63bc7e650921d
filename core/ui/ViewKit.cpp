/*
 * Creates the canvas and places it under the parent, if given, before adding BaseCanvas; keeping
 * the parent flag false preserves its local placement.
 */
#include "core/ui/ViewKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Style.h"

#include "core/ui/BaseCanvas.h"

namespace core {

eng::Object* viewRoot(const std::string& name, int order, eng::Object* parent) {
    eng::ui::Canvas* c = eng::ui::Style::canvas(name, order);
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    c->object().addComponent<BaseCanvas>();
    return &c->object();
}

}  // namespace core
