#pragma once
// Finding the elements of a view by path, failing loudly when one is missing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

/** Path look-ups below a component's object. */
class TExtensionMethods {
public:
    /** The transform at path below the component's object; null with an error naming both paths. */
    static eng::Transform* GetTransform(const eng::Component* c, const std::string& path, const std::string& typeName);
    /** The component of type T on the element at path; null with the same error when missing. */
    template <class T>
    static T* GetTUI(const eng::Component* c, const std::string& path, const std::string& typeName = "T") {
        eng::Transform* t = GetTransform(c, path, typeName);
        if (!t) return nullptr;
        T* found = t->object().getComponent<T>();
        if (!found) reportMissing(c, path, typeName);
        return found;
    }
    /** "/" followed by the names from the root down to the object, joined by "/". */
    static std::string GetGameObjectPath(const eng::Object& o) { return o.path(); }
    /** The message of a missing element. */
    static std::string missingMessage(const eng::Component* c, const std::string& path, const std::string& typeName);

private:
    static void reportMissing(const eng::Component* c, const std::string& path, const std::string& typeName);
};
