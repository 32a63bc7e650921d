#pragma once
// The intermediate "LoadingScene": waits a moment, then loads the next scene.

#include "engine/core/Component.h"

#include <string>

/** On its first frame waits 0.2 s and then loads the scene named by nextSceneName (none when empty). */
class LoadingNextScene : public eng::Component {
public:
    static inline std::string nextSceneName = "LeagueScene";
    void start() override;

private:
    eng::Routine run();
};
