#pragma once
// Writes one record as a replay file, one step per frame so that no frame both
// serialises, compresses and writes: wait a frame, check and name the file,
// write the XML, compress it, replace the file. The file is written to a
// temporary name and renamed over any file of the same name, so a failed
// write never leaves a half file or loses the old one.

#include "engine/core/Component.h"

#include "replay/ReplayData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/** A temporary saver of one record (on its own scene object; gone with the next scene load). */
class ReplaySaver : public eng::Component {
public:
    using Callback = std::function<void(bool saved)>;
    /** A record needs this many frames to be saved. */
    static constexpr int MIN_FRAMES = 30;

    std::shared_ptr<ReplayData> data;
    Callback callBack;
    /** The file name chosen (empty until the second step). */
    std::string fileName;

    /** Saves data from the next frame on; callBack(true) once the file is written, callBack(false)
     *  when nothing was written (no record, fewer than 30 frames, a write failure). The callback runs
     *  once, unless the saver is destroyed first. */
    static ReplaySaver* create(std::shared_ptr<ReplayData> data, Callback callBack);

    void start() override;
    void onDestroy() override { callBack = {}; }

private:
    eng::Routine save();
    void report(bool saved);
};
