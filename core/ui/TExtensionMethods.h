#pragma once
// Finding the elements of a view by path, failing loudly when one is missing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng::ui {
class Text;
}

/** Path look-ups below a component's (or a view root's) object. A missing element is logged as an
 *  error naming the type, both paths and the path asked for, and gives null. */
class TExtensionMethods {
public:
    /** The transform at path below the component's object; null with an error naming both paths. */
    static eng::Transform* GetTransform(const eng::Component* c, const std::string& path, const std::string& typeName);
    static eng::Transform* GetTransform(const eng::Object& root, const std::string& path, const std::string& typeName);
    /** The component of type T on the element at path; null with the same error when missing. */
    template <class T>
    static T* GetTUI(const eng::Component* c, const std::string& path, const std::string& typeName = "T") {
        return c ? GetTUI<T>(c->object(), path, typeName) : nullptr;
    }
    template <class T>
    static T* GetTUI(const eng::Object& root, const std::string& path, const std::string& typeName = "T") {
        eng::Transform* t = GetTransform(root, path, typeName);
        if (!t) return nullptr;
        T* found = t->object().getComponent<T>();
        if (!found) reportMissing(&root, path, typeName);
        return found;
    }
    /** The text label at path (the views set their label texts through it). */
    static eng::ui::Text* GetTText(const eng::Component* c, const std::string& path);
    static eng::ui::Text* GetTText(const eng::Object& root, const std::string& path);
    /** "/" followed by the names from the root down to the object, joined by "/". */
    static std::string GetGameObjectPath(const eng::Object& o) { return o.path(); }
    /** The message of a missing element. */
    static std::string missingMessage(const eng::Component* c, const std::string& path, const std::string& typeName);
    static std::string missingMessage(const eng::Object* root, const std::string& path, const std::string& typeName);

private:
    static void reportMissing(const eng::Object* root, const std::string& path, const std::string& typeName);
};
