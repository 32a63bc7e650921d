#pragma once
// The play list: a temporary object that survives scene loads and feeds the
// kick scene one replay after the other (the library's play of one or of all
// replays, the cloud browser's play). Local files go through ReplayLoader; a
// file that cannot be used ends the list with the "replayBroken" toast and the
// return to "LeagueScene". With one entry the player loops it by itself; with
// more, the next one loads when the current one reaches its last frame. Any
// scene other than "KickScene" ends the list.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "replay/ReplayData.h"
#include "replay/ReplaySimpleData.h"

#include <memory>
#include <string>
#include <vector>

/** The play list of replays. */
class ReplayAllControler : public eng::Component {
public:
    /** The text key of the toast for a replay that cannot be played. */
    static inline const std::string BROKEN_TEXT = "replayBroken";

    static inline eng::Weak<ReplayAllControler> instance;
    /** The record of a cloud replay; null for local replays. */
    std::shared_ptr<ReplayData> cloudReplayData;
    /** The cloud replay's name (for likes). */
    std::string cloudReplayName;
    /** The replays to play, in order. */
    std::vector<ReplaySimpleData> replayList;
    int _currentIndex = 0;
    int currentIndex() const { return _currentIndex; }
    /** A file could not be played; the toast shows once the career scene is up. */
    bool broken = false;

    /** A play list of local replays on a new object (it starts on its next frame). */
    static ReplayAllControler* create(std::vector<ReplaySimpleData> list);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void playCurrent();
    void onSceneLoaded(const std::string& scene);
    int sceneHandler_ = 0;
    /** A kick scene was asked for; its load starts the end check. */
    bool awaitingScene_ = false;
    bool checking_ = false;
};
