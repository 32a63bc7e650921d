#pragma once
// The kick scene's ball, goal and keeper, found by tag once per scene, and
// the session of attempts the scene was built for.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

struct AttemptSession;

/** Cached look-ups of the scene's ball ("ball"), goal ("door") and keeper ("keeper"); one per loaded kick
 *  scene, replays included. */
class KickSceneObjects : public eng::Component {
public:
    /** attempt: the session of attempts the scene plays, handed over by the scene's builder; it outlives
     *  the component. Null: look-ups only (tests). */
    explicit KickSceneObjects(AttemptSession* attempt = nullptr) : attempt_(attempt) {}

    /** The session of attempts the loaded kick scene was built for; null while no kick scene is loaded. */
    static AttemptSession* loadedAttempt();

    static eng::Object* ball();
    static eng::Object* door();
    /** Null for good once looked for and not found in this scene. */
    static eng::Object* keeper();
    /** Forgets the cache (the component does this when its scene goes). */
    static void clear();

    void awake() override;
    void onDestroy() override;

private:
    AttemptSession* attempt_;
    static inline eng::Weak<KickSceneObjects> loaded_;
    static inline eng::Weak<eng::Object> _ball, _door, _keeper;
    static inline bool noKeepr = false;
};
