#pragma once
// The places where the developer aids attach to shipping screens and scenes.

#include <functional>

namespace eng {
class Object;
}

/**
 * Each hook is called by a shipping screen or scene at the point where a developer aid belongs: the
 * career hub's debug panel, the live match's skip buttons, the start page's clear-cache button, the
 * kick scene's camera outlines and restart keys, the frame-rate overlay of the persistent services.
 * The hooks are empty unless debug/ fills them (`registerDebugAids`, called by the app's registration
 * of the game), so no shipping code includes debug/ and a build without it still links. Each aid
 * still switches itself off outside development runs (--debug).
 */
struct DebugHooks {
    using OnObject = std::function<void(eng::Object&)>;
    /** The career hub's root, once it is built. */
    static inline OnObject hub;
    /** The live match view's root, once it is built. */
    static inline OnObject liveMatch;
    /** The start page's clear-cache button, once it is made. */
    static inline OnObject startPageClearCache;
    /** Each camera of the kick scene, once it is set up. */
    static inline OnObject kickSceneCamera;
    /** Once per kick-scene build, after its cameras. */
    static inline std::function<void()> kickScene;
    /** Once per scene, after the persistent services are added. */
    static inline std::function<void()> persistentServices;

    static void call(const OnObject& hook, eng::Object& target) {
        if (hook) hook(target);
    }
    static void call(const std::function<void()>& hook) {
        if (hook) hook();
    }
};
