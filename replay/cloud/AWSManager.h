#pragma once
// The client of the cloud replay store. This build has no cloud store yet:
// what the game asks of it is logged and nothing is sent.

#include <string>

/** The cloud store's client (static while the store is not in the game). */
class AWSManager {
public:
    /** Likes a cloud replay: logged only, nothing is sent. */
    static void like(const std::string& replayName);
};
