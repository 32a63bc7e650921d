/*
 * Keeps a process-wide table from template path to declared child paths, which missing() checks
 * against an instance.
 */
#include "engine/ui/ViewPaths.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <map>

namespace eng::ui {

namespace {
std::map<std::string, std::vector<std::string>>& table() {
    // Built on the first call, so declaring during static initialisation works too.
    static std::map<std::string, std::vector<std::string>> t;
    return t;
}
}  // namespace

void ViewPaths::declare(const std::string& path, std::vector<std::string> children) {
    auto& v = table()[path];
    // Repeats are dropped and first-seen order stays: {a, b} then {b, c} gives a, b, c.
    for (auto& c : children)
        if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(std::move(c));
}

const std::vector<std::string>& ViewPaths::of(const std::string& path) {
    static const std::vector<std::string> none;
    auto it = table().find(path);
    return it == table().end() ? none : it->second;
}

std::vector<std::string> ViewPaths::missing(const std::string& path, const Object& instance) {
    std::vector<std::string> out;
    for (const std::string& p : of(path))
        if (!instance.find(p)) out.push_back(p);
    return out;
}

}  // namespace eng::ui
