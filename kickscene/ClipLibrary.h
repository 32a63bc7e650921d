#pragma once
// The movements every body of the kick scene can play: each clip is a few key
// poses, expanded into frames at a deliberate frame interval, so the flip-book
// reads as what it names (runs, kicks, ball control, tackles, dives, saves,
// celebrations and disappointments). Every clip name an AI state plays is here.
//
// Sided movements (kicks, dives, tackles) are authored for the body's right
// (+x): a kick with the right foot, a dive to the right; states mirror them
// with a local x scale of -1 on the clip object "body/<clip>".

#include "engine/math/Vector.h"

#include "kickscene/Pose.h"

#include <optional>
#include <string>
#include <vector>

/** One key pose and how many frames lead from it to the next key. */
struct ClipKey {
    Pose pose;
    int frames = 1;
};

/** A clip of the library. */
struct ClipDef {
    std::string name;
    /** Seconds each frame is shown. */
    float interval = 0.1f;
    std::vector<ClipKey> keys;
    /** A loop: the last key leads back to the first. */
    bool cycle = false;
    /** Shows nothing (the hidden kicker). */
    bool empty = false;
};

/** The clip table. */
class ClipLibrary {
public:
    static const std::vector<ClipDef>& all();
    static const ClipDef* find(const std::string& name);
    /** The frames of a clip (interpolated between its keys). */
    static std::vector<Pose> frames(const ClipDef& c);
    /** Body-local point where a ball-control or catching clip holds the ball, if it has one. */
    static std::optional<eng::Vec3> holdPoint(const std::string& clip);
};
