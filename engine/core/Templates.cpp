/*
 * Maps resource paths to builder functions in one shared table that registration fills and
 * instantiation searches.
 */
#include "engine/core/Templates.h"

#include "engine/core/Log.h"

#include <map>

namespace eng {

namespace {
// Constructed on first call, so registering during static initialization works in whatever order
// files initialize.
std::map<std::string, Templates::Builder>& reg() {
    static std::map<std::string, Templates::Builder> r;
    return r;
}
}  // namespace

void Templates::add(const std::string& path, Builder b) {
    // Registering a path again replaces its earlier builder.
    reg()[path] = std::move(b);
}

bool Templates::has(const std::string& path) {
    return reg().count(path) > 0;
}

Object* Templates::instantiate(const std::string& path, Object* parent) {
    auto it = reg().find(path);
    if (it == reg().end()) {
        Log::warn(cat("no template registered for ", path));
        return nullptr;
    }
    return it->second(parent);
}

std::vector<std::string> Templates::paths() {
    std::vector<std::string> out;
    // Map iteration yields the paths in sorted order.
    for (auto& [k, v] : reg()) out.push_back(k);
    return out;
}

}  // namespace eng
