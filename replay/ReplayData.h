#pragma once
// A recorded attempt: the parts the kick scene writes so far (frame count,
// events, the pitch look, the kits and the wind). The recorder itself and the
// per-frame records come with the replays.

#include "engine/math/Vector.h"

#include <string>
#include <vector>

/** One event of a recording (type 3 plays a sound, 7 / 8 switch the super-power trail). */
struct ReplayEventData {
    ReplayEventData() = default;
    ReplayEventData(int type, int frame, std::string sound, float soundVol)
        : frame(frame), sound(std::move(sound)), soundVol(soundVol), type(type) {}
    int frame = 0;
    std::string sound;
    float soundVol = 1;
    int type = 0;
};

/** One recorded frame (its contents come with the recorder). */
struct FrameData {};

/** One recorded attempt. */
struct ReplayData {
    std::vector<FrameData> frames;
    std::vector<ReplayEventData> events;
    int groundID = 1;
    int kit1 = 1;  ///< team-mate kit
    int kit2 = 2;  ///< opponent kit
    eng::Vec3 windVel;
    int time = 0;  ///< the match minute of a recorded league chance
};
