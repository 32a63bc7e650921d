#pragma once
// The records of the local games profile, kept as XML in the data folder.

#include "core/career/XmlArchive.h"

#include <string>
#include <vector>

/** One kept score of a board. */
struct LocalScoreVO {
    std::string name;
    int score = 0;
    std::string date;  ///< yyyy-MM-dd, local time of the submission
    bool operator==(const LocalScoreVO&) const = default;
};

/** One board: its ten best scores, best first. */
struct LocalBoardVO {
    std::string id;
    std::vector<LocalScoreVO> scores;
    bool operator==(const LocalBoardVO&) const = default;
};

/** One achievement's state. */
struct LocalAchievementVO {
    std::string id;
    int steps = 0;
    bool unlocked = false;
    bool operator==(const LocalAchievementVO&) const = default;
};

/** The whole profile. */
struct LocalGamesProfileVO {
    std::string playerName;
    std::vector<LocalBoardVO> boards;
    std::vector<LocalAchievementVO> achievements;
    bool operator==(const LocalGamesProfileVO&) const = default;
};

inline const char* xmlTypeName(const LocalScoreVO*) {
    return "score";
}
inline const char* xmlTypeName(const LocalBoardVO*) {
    return "board";
}
inline const char* xmlTypeName(const LocalAchievementVO*) {
    return "achievement";
}

template <class A>
void serialize(A& ar, LocalScoreVO& v) {
    ar.field("name", v.name);
    ar.field("score", v.score);
    ar.field("date", v.date);
}
template <class A>
void serialize(A& ar, LocalBoardVO& v) {
    ar.field("id", v.id);
    ar.field("scores", v.scores);
}
template <class A>
void serialize(A& ar, LocalAchievementVO& v) {
    ar.field("id", v.id);
    ar.field("steps", v.steps);
    ar.field("unlocked", v.unlocked);
}
template <class A>
void serialize(A& ar, LocalGamesProfileVO& v) {
    ar.field("playerName", v.playerName);
    ar.field("boards", v.boards);
    ar.field("achievements", v.achievements);
}
