#pragma once
// The hand-made challenge levels, read from the level table "leveldata", and
// the one place every kick-scene class asks for the situation of the current
// attempt (the league generator's in LEAGUE mode, the training level in
// ACADEMY mode, the table's otherwise).

#include "engine/math/Vector.h"

#include "kickscene/LevelData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class XmlNode;
}

/** The level table and the situation router (a lazily made singleton). */
class LevelManager {
public:
    /** The singleton; made (and the table read) on first use. */
    static LevelManager& instance();

    /** The situation of an attempt: by mode, else the table's record (null when missing). */
    LevelData* getDataByLevel(int level);
    /** The situation of the kick scene's attempt (GameSession::sceneAttempt()'s level; null when missing). */
    static LevelData* sceneLevel();
    /** The levels of a page in table order (empty when none). */
    const std::vector<std::shared_ptr<LevelData>>& getDataByPage(int page);
    const std::map<int, std::vector<std::shared_ptr<LevelData>>>& pageDic() const { return _pageDic; }
    /** Forgets the table; it is read again on the next request. */
    void reset();
    /** Level + 1 has no record or lies on another page. */
    bool isLastLevelInPage(int level);
    /** Number of entries read. */
    int maxLevels = 0;

    /** Reads the table resource (warning and skipping entries that lack a field). */
    void setSource();
    /** Reads a table from XML text instead of the resource (tests). */
    void setSourceText(const std::string& xml);
    void setPageData(std::shared_ptr<LevelData> vo);
    /** "x|y|z" with a point as decimal mark; nothing when unreadable. */
    static std::optional<eng::Vec3> stringToVec3(const std::string& s);

private:
    LevelManager() = default;
    void readEntries(const std::vector<eng::XmlNode>& entries);
    std::shared_ptr<LevelData> readEntry(const eng::XmlNode& node, int index);
    std::map<int, std::vector<std::shared_ptr<LevelData>>> _pageDic;
    std::unique_ptr<std::map<int, std::shared_ptr<LevelData>>> _dic;
};
