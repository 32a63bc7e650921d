/*
 * Finds elements by path and logs an error when one is missing. The overloads taking a component
 * pass its object on to those taking an object, so failures share one message format.
 */
#include "core/ui/TExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

std::string TExtensionMethods::missingMessage(const eng::Object* root, const std::string& path,
                                              const std::string& typeName) {
    std::string own = root ? GetGameObjectPath(*root) : std::string();
    // The path starts with "/", so "/Canvas/Panel" is shown as "Canvas/Panel". A null root leaves
    // it empty.
    if (!own.empty() && own[0] == '/') own.erase(0, 1);
    return "找不到组件[" + typeName + "].\n当前路径 : " + own + "\n目标路径 : " + path;
}

std::string TExtensionMethods::missingMessage(const eng::Component* c, const std::string& path,
                                              const std::string& typeName) {
    return missingMessage(c ? &c->object() : nullptr, path, typeName);
}

void TExtensionMethods::reportMissing(const eng::Object* root, const std::string& path, const std::string& typeName) {
    eng::Log::error(missingMessage(root, path, typeName));
}

eng::Transform* TExtensionMethods::GetTransform(const eng::Object& root, const std::string& path,
                                                const std::string& typeName) {
    eng::Transform* t = root.transform().find(path);
    // typeName serves only the message and does not affect the search.
    if (!t) reportMissing(&root, path, typeName);
    return t;
}

eng::Transform* TExtensionMethods::GetTransform(const eng::Component* c, const std::string& path,
                                                const std::string& typeName) {
    if (!c) {
        // With no component there is no place to name, so the error carries an empty current path.
        reportMissing(nullptr, path, typeName);
        return nullptr;
    }
    return GetTransform(c->object(), path, typeName);
}

eng::ui::Text* TExtensionMethods::GetTText(const eng::Object& root, const std::string& path) {
    return GetTUI<eng::ui::Text>(root, path, "TText");
}

eng::ui::Text* TExtensionMethods::GetTText(const eng::Component* c, const std::string& path) {
    // A null component gives null here without an error in the log, unlike in GetTransform().
    return GetTUI<eng::ui::Text>(c, path, "TText");
}
