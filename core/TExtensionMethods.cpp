/*
 * Resolves paths below a component's object and logs a single error per failed look-up, whether
 * the element or the component on it is missing.
 */
#include "core/TExtensionMethods.h"

#include "engine/core/Log.h"

std::string TExtensionMethods::missingMessage(const eng::Component* c, const std::string& path,
                                              const std::string& typeName) {
    // A null component leaves this path empty, so the message can still be built.
    std::string own = c ? GetGameObjectPath(c->object()) : std::string();
    // Drops the leading slash: "/Canvas/Panel" is shown as "Canvas/Panel".
    if (!own.empty() && own[0] == '/') own.erase(0, 1);
    return "找不到组件[" + typeName + "].\n当前路径 : " + own + "\n目标路径 : " + path;
}

void TExtensionMethods::reportMissing(const eng::Component* c, const std::string& path, const std::string& typeName) {
    eng::Log::error(missingMessage(c, path, typeName));
}

eng::Transform* TExtensionMethods::GetTransform(const eng::Component* c, const std::string& path,
                                                const std::string& typeName) {
    eng::Transform* t = c ? c->object().transform().find(path) : nullptr;
    if (!t) reportMissing(c, path, typeName);
    return t;
}
