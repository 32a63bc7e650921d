#pragma once
// The league chances' situations of a session of attempts: the one the kick
// scene plays in league mode (so a retried chance replays it until the next
// one is laid out), the one before it, and where the camera cycle of shot and
// set-piece chances stands. The league generator (LeagueLevelManager) lays a
// chance out into it.

#include <memory>
#include <utility>

struct LevelData;

/** The current league situation and what the next one follows on from (a plain record). */
struct LeagueSituation {
    /** The situation the kick scene plays in league mode; null before the first chance. */
    std::shared_ptr<LevelData> current;
    /** The situation before the current one, kept alive until the next replacement: the kick scene's
     *  people still read the situation they were placed for in the frames before the scene goes, while
     *  the live match may already have laid out the next chance. */
    std::shared_ptr<LevelData> previous;
    /** Index of the next entry of LeagueLevelManager::camTypes (0..3). */
    int nextCamTypeDex = 0;

    /** Makes d the current situation, keeping the one it replaces as previous. */
    void replace(std::shared_ptr<LevelData> d) {
        previous = std::move(current);
        current = std::move(d);
    }
    bool operator==(const LeagueSituation&) const = default;
};
