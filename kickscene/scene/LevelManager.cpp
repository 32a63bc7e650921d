/*
 * Reads the level table into two indexes that share the same records: _dic by level number and
 * _pageDic by page. Lookups load the table on demand, and a null _dic is the sign that it has to
 * be read. getDataByLevel first looks at the scene attempt's mode, so the table answers only
 * outside league and academy play. An entry is kept whole or dropped whole: readEntry returns null
 * for one it can't read, and readEntries passes over it.
 */
#include "kickscene/scene/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Xml.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "modes/AcademyLevelManager.h"

#include <charconv>

namespace {

// Trims blanks at both ends, then wants the number to use up all that is left: " 12 " gives 12,
// while "12a" and an empty text fail. After a failure such as "12a" out may already hold 12, so
// callers must go by the result.
bool parseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\n' || *b == '\t' || *b == '\r')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\n' || e[-1] == '\t' || e[-1] == '\r')) --e;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && b != e;
}

// Follows the same rule as parseInt. from_chars ignores the locale, so "1.5" reads alike on every
// device and "1,5" fails at the comma.
bool parseFloat(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\n' || *b == '\t' || *b == '\r')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\n' || e[-1] == '\t' || e[-1] == '\r')) --e;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && b != e;
}

}  // namespace

LevelManager& LevelManager::instance() {
    // The lambda runs once, so the table is loaded before the first caller gets the reference. The
    // object is never deleted and stays usable during shutdown.
    static LevelManager* m = [] {
        auto* lm = new LevelManager();
        lm->setSource();
        return lm;
    }();
    return *m;
}

std::optional<eng::Vec3> LevelManager::stringToVec3(const std::string& s) {
    size_t a = s.find('|');
    // Exactly two bars are accepted. For "1|2|3" a is 1 and b is 3, which cuts out "1", "2" and
    // "3"; a missing or a third bar gives nothing.
    size_t b = a == std::string::npos ? a : s.find('|', a + 1);
    if (b == std::string::npos || s.find('|', b + 1) != std::string::npos) return std::nullopt;
    eng::Vec3 v;
    if (!parseFloat(s.substr(0, a), v.x) || !parseFloat(s.substr(a + 1, b - a - 1), v.y) ||
        !parseFloat(s.substr(b + 1), v.z))
        return std::nullopt;
    return v;
}

LevelData* LevelManager::sceneLevel() {
    return instance().getDataByLevel(GameSession::sceneAttempt().level);
}

// In league mode the level number is ignored, as the attempt holds just one current situation. The
// pointer is borrowed: reset or a new read of the table lets go of the table's records, so don't
// keep it across those.
LevelData* LevelManager::getDataByLevel(int level) {
    if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) return GameSession::sceneAttempt().league.current.get();
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY)
        return AcademyLevelManager::getLevelData(GameSession::sceneAttempt().trainingLevels, level);
    // A failed load leaves an empty map rather than a null one, so the resource isn't tried again
    // on each lookup, only after reset.
    if (!_dic) setSource();
    auto it = _dic->find(level);
    return it == _dic->end() ? nullptr : it->second.get();
}

const std::vector<std::shared_ptr<LevelData>>& LevelManager::getDataByPage(int page) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::shared_ptr<LevelData>> kEmpty;
    if (!_dic) setSource();
    auto it = _pageDic.find(page);
    return it == _pageDic.end() ? kEmpty : it->second;
}

void LevelManager::reset() {
    _dic.reset();
    maxLevels = 0;
    _pageDic.clear();
}

bool LevelManager::isLastLevelInPage(int level) {
    if (!_dic) setSource();
    auto next = _dic->find(level + 1);
    if (next == _dic->end()) return true;
    // The probe lets page() work from the number alone, so the level asked about needs no record
    // of its own.
    LevelData probe;
    probe.level = level;
    return next->second->page() != probe.page();
}

void LevelManager::setPageData(std::shared_ptr<LevelData> vo) {
    _pageDic[vo->page()].push_back(std::move(vo));
}

// The old table is dropped before the new one is opened. If loading fails, lookups find nothing
// instead of stale levels.
void LevelManager::setSource() {
    maxLevels = 0;
    _dic = std::make_unique<std::map<int, std::shared_ptr<LevelData>>>();
    _pageDic.clear();
    eng::XmlDoc doc;
    if (!doc.loadResource("leveldata")) return;
    readEntries(doc.query("LevelData>0>LevelDataNode"));
}

void LevelManager::setSourceText(const std::string& xml) {
    maxLevels = 0;
    _dic = std::make_unique<std::map<int, std::shared_ptr<LevelData>>>();
    _pageDic.clear();
    eng::XmlDoc doc;
    std::string err;
    if (!doc.parse(xml, &err)) {
        eng::Log::warn("level table unreadable: " + err);
        return;
    }
    readEntries(doc.query("LevelData>0>LevelDataNode"));
}

void LevelManager::readEntries(const std::vector<eng::XmlNode>& entries) {
    int index = 0;
    for (const eng::XmlNode& node : entries) {
        // The index also counts skipped entries, so the number in a warning is the entry's place
        // in the table, from 0.
        std::shared_ptr<LevelData> vo = readEntry(node, index++);
        if (!vo) continue;
        setPageData(vo);
        (*_dic)[vo->level] = vo;
        // Counts kept entries, not distinct levels: a repeated level number replaces the record in
        // _dic but adds to the page list and to this count.
        ++maxLevels;
    }
}

std::shared_ptr<LevelData> LevelManager::readEntry(const eng::XmlNode& node, int index) {
    // Holds the name of the first unreadable field. Reading carries on after it, and the entry is
    // turned down at the end with one warning.
    std::string missing;
    auto text = [&](const char* name) { return node.queryText(std::string(name) + ">0>_text"); };
    auto readInt = [&](const char* name, int& out) {
        if (!parseInt(text(name), out) && missing.empty()) missing = name;
    };
    auto readFloat = [&](const char* name, float& out) {
        if (!parseFloat(text(name), out) && missing.empty()) missing = name;
    };
    auto vo = std::make_shared<LevelData>();
    int v = 0;
    readInt("level", vo->level);
    readInt("haveKeeper", v);
    vo->haveKeeper = v == 1;
    v = 0;
    readInt("ballUnmove", v);
    vo->ballNoDribble = v == 1;
    if (auto p = stringToVec3(text("ballPos")))
        vo->ballPos = *p;
    else if (missing.empty())
        missing = "ballPos";
    readFloat("ballComeTime", vo->ballComeTime);
    v = 0;
    readInt("camType", v);
    // A readable number outside the enum's range doesn't reject the entry; the field keeps
    // LevelData's default. The same goes for forwardCamType and kickType.
    if (v >= 0 && v <= 4) vo->camType = static_cast<CamType>(v);
    v = 0;
    readInt("forwardCamType", v);
    if (v >= 0 && v <= 2) vo->forwardCamType = static_cast<ForwardCamType>(v);
    float wind = 0;
    readFloat("wind", wind);
    // Asked only after both camera types are set. For a corner camera the wind must still be
    // readable, but it isn't stored.
    if (!vo->isCornorCam()) {
        vo->wind = wind;
        if (wind > 0) {
            eng::Vec3 dir(eng::Random::range(-1.0f, 1.0f), 0, eng::Random::range(-1.0f, 1.0f));
            // A zero draw has no direction: blow towards the goal.
            dir = dir.sqrMagnitude() > 1e-8f ? dir.normalized() : eng::Vec3(0, 0, 1);
            // Any wind above 0 blows at more than 0.2: a wind of 0.5 gives a speed of 0.6, and 1
            // gives 1. The direction is drawn once per read of the table, so a level keeps it
            // until the table is read again.
            vo->windVel = dir * (wind * 0.8f + 0.2f);
        }
    }
    readInt("playerWallNum", vo->playerWallNum);
    readFloat("keeperDis", vo->keeperDis);
    std::string model = text("useModel");
    int m = 0;
    // The one optional field: an absent or unreadable value means false and doesn't reject the
    // entry.
    vo->useModel = !model.empty() && parseInt(model, m) && m == 1;
    v = -1;
    readInt("kickType", v);
    if (v >= 0 && v <= 6) vo->kickType = static_cast<KickType>(v);
    readInt("tuto", vo->tuto);
    // Having no such nodes is fine, but a single unreadable point drops the whole entry.
    for (const eng::XmlNode& e : node.query("enemey")) {
        auto p = stringToVec3(e.text());
        if (p)
            vo->enemeys.push_back(*p);
        else if (missing.empty())
            missing = "enemey";
    }
    for (const eng::XmlNode& e : node.query("friend")) {
        auto p = stringToVec3(e.text());
        if (p)
            vo->friends.push_back(*p);
        else if (missing.empty())
            missing = "friend";
    }
    vo->groundID = 3;
    if (!missing.empty()) {
        eng::Log::warn("level table entry " + std::to_string(index) + " has no readable <" + missing + ">; skipped");
        return nullptr;
    }
    return vo;
}
