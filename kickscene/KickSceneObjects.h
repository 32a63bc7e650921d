#pragma once
// The kick scene's ball, goal and keeper, found by tag once per scene.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** Cached look-ups of the scene's ball ("ball"), goal ("door") and keeper ("keeper"). */
class KickSceneObjects : public eng::Component {
public:
    static eng::Object* ball();
    static eng::Object* door();
    /** Null for good once looked for and not found in this scene. */
    static eng::Object* keeper();
    /** Forgets the cache (the component does this when its scene goes). */
    static void clear();

    void onDestroy() override { clear(); }

private:
    static inline eng::Weak<eng::Object> _ball, _door, _keeper;
    static inline bool noKeepr = false;
};
