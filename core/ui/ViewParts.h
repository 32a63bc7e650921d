#pragma once
// Reaching a view's elements by their child paths ("Panel/top/Text"): a
// component on one, showing or hiding one, writing one's text. A path that
// names nothing is passed over; a label to write that is missing is logged
// as an error as well.

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include "core/ui/TExtensionMethods.h"

#include <string>

namespace viewparts {

/** The component of type T on the element at path below root, or null. */
template <class T>
T* part(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

/** Shows or hides the element at path. */
inline void show(eng::Object& root, const std::string& path, bool on) {
    if (eng::Object* o = root.find(path)) o->setActive(on);
}

/** Writes the text of the label at path. */
inline void setText(eng::Object& root, const std::string& path, const std::string& text) {
    if (auto* t = TExtensionMethods::GetTText(root, path)) t->setText(text);
}

}  // namespace viewparts
