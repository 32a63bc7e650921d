#pragma once
// Reads one local replay file, one step per frame behind the loading overlay:
// read the file, unpack it, read the record. Files are outside input (the
// cloud store shares them): every size and count is checked before use, and a
// damaged file is refused with a warning naming its first fault.

#include "engine/core/Component.h"

#include "replay/ReplayData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/** A temporary loader of one replay file (on its own scene object; gone with the next scene load). */
class ReplayLoader : public eng::Component {
public:
    /** The record and the file's stored bytes; (null, none) when the file cannot be used. */
    using Callback = std::function<void(std::shared_ptr<ReplayData>, std::optional<std::vector<uint8_t>>)>;

    std::string replayName;
    Callback callBack;
    /** The first fault of a refused file (empty otherwise). */
    std::string fault;

    /** Loads the file from the next frame on and reports once through callBack, unless destroyed
     *  first. On success the loading overlay stays up (the caller's scene load takes it away); on a
     *  failure it is removed. */
    static ReplayLoader* create(const std::string& replayName, Callback callBack);

    void start() override;
    void onDestroy() override { callBack = {}; }

private:
    eng::Routine load();
    void fail(const std::string& why);
};
