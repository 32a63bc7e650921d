#pragma once
// Templates: every screen and prefab is built by a function registered under
// its resource path ("ui/Alert", "prefabs/FakeMovingBall"). Instantiating
// runs the builder and returns the new object tree.

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Object;

/** The registry of object templates. */
class Templates {
public:
    using Builder = std::function<Object*(Object* parent)>;
    static void add(const std::string& path, Builder b);
    static bool has(const std::string& path);
    /** Builds the template under parent (or as a root); null with a warning when unknown. */
    static Object* instantiate(const std::string& path, Object* parent = nullptr);
    static std::vector<std::string> paths();
};

}  // namespace eng
