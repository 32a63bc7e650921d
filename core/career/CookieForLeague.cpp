/*
 * Moves careers between memory and the slot files. Loads go through readSlot, which decodes the
 * file, fills in a missing career id and gathers the history that belongs to it; the callers
 * differ in what they log and whether the record becomes the current one. Immediate writes go
 * through save, while saveCurrentLeague hands the record in memory to the background saver. Code
 * that writes or deletes a slot file directly settles that saver for the slot first.
 */
#include "core/career/CookieForLeague.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"

#include "core/career/BackgroundSaver.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/SaveFile.h"

#include <cctype>

namespace {

/** A slot's file read and decoded. */
struct SlotRead {
    // Stays Empty when the key gives no path or the file does not exist, so neither case counts as
    // damage.
    CookieForLeague::SlotState state = CookieForLeague::SlotState::Empty;
    std::shared_ptr<LeagueStatusVO> record;
    std::string reason;
    uint16_t version = 0;  ///< the file's format, with a record
};

/** The format from which the slot file holds the career's history. */
constexpr uint16_t kHistoryInFileFormat = 3;

SlotRead readSlot(const std::string& key) {
    SlotRead out;
    std::string path = CookieForLeague::slotPath(key);
    if (path.empty() || !eng::Paths::exists(path)) return out;
    auto bytes = eng::Files::readBytes(path, SaveFile::kMaxFileBytes);
    // A file that exists but yields no bytes is reported as Damaged, which keeps it distinct from
    // an empty slot.
    if (!bytes) {
        out.state = CookieForLeague::SlotState::Damaged;
        out.reason = "it cannot be read or is larger than any career";
        return out;
    }
    SaveFile::Result r = SaveFile::decode(*bytes);
    switch (r.status) {
        case SaveFile::Status::Ok:
            out.state = CookieForLeague::SlotState::Career;
            out.record = std::move(r.record);
            // Saved before careers had ids: it takes on its slot's adopted id (written with its next save).
            if (out.record->careerID.empty())
                out.record->careerID = CareerID::adopted(CookieForLeague::slotIndexOf(key));
            // setCurrentLeauge needs the format later to decide what happens to the copy in the
            // preferences.
            out.version = r.version;
            if (r.version < kHistoryInFileFormat) {
                // Its seasons were kept in the preferences; its next save keeps them in the file.
                const int slot = CookieForLeague::slotIndexOf(key);
                // A key outside the three slots has index -1 and no stored history; its record
                // keeps what was decoded. The same holds when the stored text cannot be read.
                if (slot >= 0)
                    if (auto stored = CookieForHistory::storedHistory(slot, out.record->careerID))
                        out.record->history = std::move(*stored);
            } else {
                // The id was settled above, before this filter: with an adopted id, seasons
                // without an id are kept; with a made one they are dropped.
                const std::string& id = out.record->careerID;
                std::erase_if(out.record->history, [&](const HistroyVO& h) { return !CareerID::owns(id, h.careerID); });
            }
            break;
        case SaveFile::Status::Newer:
            out.state = CookieForLeague::SlotState::Newer;
            break;
        case SaveFile::Status::Damaged:
            out.state = CookieForLeague::SlotState::Damaged;
            break;
    }
    // For Newer and Damaged the record stays null, and this reason is what the callers log.
    out.reason = std::move(r.reason);
    return out;
}

}  // namespace

void CookieForLeague::setCurrentLeagueData(std::shared_ptr<LeagueStatusVO> record) {
    _data = std::move(record);
}

void CookieForLeague::clearCurrentLeagueData() {
    _data.reset();
}

std::string CookieForLeague::getNameBySlotIndex(int dex) {
    // The empty name returned here carries on: slotPath turns it into an empty path, so
    // getSlotState(3) ends as Empty and haveDataInSlot(3) as false.
    if (dex < 0 || dex >= static_cast<int>(LEAGUE_DATA_NAMES.size())) {
        eng::Log::warn(eng::cat("no save slot ", dex));
        return {};
    }
    return LEAGUE_DATA_NAMES[static_cast<size_t>(dex)];
}

std::string CookieForLeague::folderPath() {
    return eng::Paths::dataDir() + "/leaguedata/";
}

std::string CookieForLeague::slotPath(const std::string& key) {
    if (key.empty()) return {};
    // Dots and slashes are refused, so a key cannot name a path outside the slot folder. The cast
    // is needed because isalnum is undefined for negative char values.
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) {
            eng::Log::warn("not a slot key: " + key);
            return {};
        }
    return folderPath() + key;
}

std::optional<std::vector<uint8_t>> CookieForLeague::retrive(const std::string& key) {
    std::string path = slotPath(key);
    if (path.empty()) return std::nullopt;
    return eng::Files::readBytes(path, SaveFile::kMaxFileBytes);
}

bool CookieForLeague::haveDataInSlot(int dex) {
    std::string path = slotPath(getNameBySlotIndex(dex));
    return !path.empty() && eng::Paths::exists(path);
}

std::shared_ptr<LeagueStatusVO> CookieForLeague::getLeagueData(const std::string& name) {
    SlotRead r = readSlot(name);
    // An empty slot returns null without a warning; only a file that is there but unusable is
    // logged.
    if (r.state == SlotState::Damaged || r.state == SlotState::Newer)
        eng::Log::warn("save slot " + name + " holds no career that can be loaded: " + r.reason);
    return r.record;
}

CookieForLeague::SlotState CookieForLeague::getSlotState(int dex) {
    return readSlot(getNameBySlotIndex(dex)).state;
}

void CookieForLeague::setCurrentLeauge(const std::string& name) {
    // Set even when nothing can be loaded, so the slot becomes current with a null record in
    // memory.
    current_league_name = name;
    SlotRead r = readSlot(name);
    if (r.state == SlotState::Damaged || r.state == SlotState::Newer)
        eng::Log::warn("save slot " + name + " holds no career that can be loaded: " + r.reason);
    _data = std::move(r.record);
    eng::Log::warn("set current league " + name);
    const int slot = slotIndexOf(name);
    if (!_data || slot < 0) return;
    // Called for its effect on the store, its result unused: readSlot has already put the seasons
    // in the record without changing the preferences. The remaining copy stays until a load finds
    // the file in format 3 or later.
    if (r.version < kHistoryInFileFormat) {
        // Seasons another career of this slot left behind (its end cut short) are dropped here.
        CookieForHistory::getHistory(slot, _data->careerID);
    } else if (CookieForHistory::hasStored(slot) && CookieForHistory::storedHistory(slot, _data->careerID)) {
        // The file holds the seasons: the copy an older save kept in the preferences goes (a text
        // that cannot be read stays as it is).
        eng::Log::info(eng::cat("the history of slot ", slot, " is kept in its save file from now on"));
        CookieForHistory::deleteSlot(slot);
    }
}

std::optional<std::string> CookieForLeague::careerIDOfSlot(int dex) {
    const std::string key = getNameBySlotIndex(dex);
    if (key.empty()) return std::nullopt;
    // The file, not the record in memory: what is stored beside the slot belongs to the career
    // written there (a new career in memory whose first write failed owns nothing yet).
    SlotRead r = readSlot(key);
    // Covers empty, damaged and newer files alike; a career saved without an id has its adopted
    // one by now, so the result is not an empty string.
    if (!r.record) return std::nullopt;
    return r.record->careerID;
}

std::shared_ptr<LeagueStatusVO> CookieForLeague::recordOfSlot(int dex) {
    // The range is tested here rather than through getNameBySlotIndex, which would log a warning
    // for a bad index.
    if (dex < 0 || dex >= static_cast<int>(LEAGUE_DATA_NAMES.size())) return nullptr;
    return readSlot(LEAGUE_DATA_NAMES[static_cast<size_t>(dex)]).record;
}

bool CookieForLeague::holdsCurrent(int dex) {
    // Compares the record's own slot number, not current_league_name, since a record can be put in
    // memory without changing that name.
    return _data && dex >= 0 && _data->saveSlotID == dex;
}

int CookieForLeague::slotIndexOf(const std::string& key) {
    for (size_t i = 0; i < LEAGUE_DATA_NAMES.size(); ++i)
        if (LEAGUE_DATA_NAMES[i] == key) return static_cast<int>(i);
    return -1;
}

bool CookieForLeague::createLeagueData(const LeagueStatusVO& vo, const std::string& name) {
    // Settled first so that an earlier background save of this slot cannot land on top of the
    // bytes written below.
    BackgroundSaver::settleSlot(name);
    bool ok = save(name, SaveFile::encode(vo));
    setLastUsedLeagueName(name);
    if (!ok) reportSaveFailure(name);
    return ok;
}

bool CookieForLeague::save(const std::string& key, const std::vector<uint8_t>& value) {
    std::string path = slotPath(key);
    if (path.empty()) return false;
    // The folder may not exist before the first save, and the write needs it.
    eng::Paths::makeDirs(folderPath());
    return eng::Files::writeAtomic(path, value.data(), value.size());
}

void CookieForLeague::deleteSlot(const std::string& key, int slotID) {
    // A background save finishing after the removal would bring the deleted career back.
    BackgroundSaver::settleSlot(key);
    std::string path = slotPath(key);
    if (!path.empty() && eng::Paths::exists(path)) eng::Files::remove(path);
    // Runs even when there was no file, so seasons left in the preferences do not outlive the
    // slot. The key and slotID must name the same slot; nothing here checks that.
    CookieForHistory::deleteSlot(slotID);
}

void CookieForLeague::saveCurrentLeague(bool asyc) {
    (void)asyc;  // every save runs in the background
    // Counts requests, not completed writes, so a save that later fails is included.
    ++saveRequests;
    BackgroundSaver::run(_data, current_league_name);
}

std::string CookieForLeague::lastUsedLeagueName() {
    return eng::Prefs::getString(lastUsedLeagueNameKey, "");
}

void CookieForLeague::setLastUsedLeagueName(const std::string& name) {
    eng::Prefs::setString(lastUsedLeagueNameKey, name);
}

bool CookieForLeague::haveOldData() {
    for (const auto& k : OLD_LEAGUE_DATA_NAMES)
        if (eng::Prefs::hasKey(k)) return true;
    return false;
}

void CookieForLeague::reportSaveFailure(const std::string& key) {
    // Logged before the event is raised, so the message comes ahead of anything the listeners log.
    eng::Log::warn("the career could not be saved in " + key + "; the previous save is kept");
    onSaveFailed(key);
}
