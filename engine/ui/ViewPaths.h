#pragma once
// The child paths a template promises to the code that looks them up
// ("Panel/btns/okBtn"). Templates declare them when they register; a test
// instantiates every template and checks each declared path resolves.

#include <string>
#include <vector>

namespace eng {
class Object;
}

namespace eng::ui {

/** Declared child paths of templates. */
class ViewPaths {
public:
    /** Adds paths a template's instances must have (relative to the instance's root). */
    static void declare(const std::string& templatePath, std::vector<std::string> childPaths);
    static const std::vector<std::string>& of(const std::string& templatePath);
    /** The declared paths an instance lacks (empty when all are there). */
    static std::vector<std::string> missing(const std::string& templatePath, const Object& instance);
};

}  // namespace eng::ui
