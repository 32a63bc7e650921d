/*
 * Keeps replay files in one folder and uses the file name as the index: the name carries the slot,
 * so a listing picks files by name and opens one only to compare its career id. No list is cached,
 * so a listing reads the folder again. Loading takes a name through the name check, a size check
 * and ReplayFormat::decode before it hands back the stored bytes with the record. Deleting also
 * updates the uploaded list, which CloudReplayUserData keeps along with the liked list.
 */
#include "replay/CookieForReplay.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"

#include "core/career/LeagueStatusVO.h"
#include "core/career/SeralizeUtil.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlReader.h"
#include "replay/ReplayXmlWriter.h"
#include "replay/cloud/CloudReplayUserData.h"

#include <algorithm>
#include <filesystem>

std::string CookieForReplay::folderPath() {
    return eng::Paths::dataDir() + "/replays/";
}

// With ver 1, minute 45, teams 7 and 9 and slot 2, a save at second 300 gives
// "R_1_300_45_7_9_2.rp0". Two calls with equal arguments within the same second return the same
// name.
std::string CookieForReplay::getName(int ver, int time, int team1, int team2, int slot) {
    return "R_" + std::to_string(ver) + "_" + std::to_string(ReplaySimpleData::secondsSince2015Now()) + "_" +
           std::to_string(time) + "_" + std::to_string(team1) + "_" + std::to_string(team2) + "_" +
           std::to_string(slot) + EXTENSION_STR;
}

int CookieForReplay::slotOfFileName(const std::string& fileName) {
    ReplaySimpleData s(fileName);
    return s.wellFormed ? s.slot : -1;
}

// The name is appended to the folder path, so it must not lead elsewhere; loadReplay and
// deleteReplay ask this before they touch the disk.
bool CookieForReplay::isSafeName(const std::string& name) {
    if (name.empty() || name.size() > ReplayFormat::MAX_NAME || name == "." || name == "..") return false;
    // The length 3 is passed because the set ends in a NUL byte, which a plain C string would
    // lose.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::vector<ReplaySimpleData> CookieForReplay::getReplayList(int slot, const std::string& careerID) {
    const std::string dir = folderPath();
    if (!eng::Paths::exists(dir)) eng::Paths::makeDirs(dir);
    std::vector<ReplaySimpleData> out;
    for (const std::string& file : eng::Files::list(dir)) {
        // The length test comes first: it keeps the subtraction from wrapping below zero and drops
        // a file named just ".rp0".
        if (file.size() <= EXTENSION_STR.size() ||
            file.compare(file.size() - EXTENSION_STR.size(), EXTENSION_STR.size(), EXTENSION_STR) != 0)
            continue;
        ReplaySimpleData s(file);
        if (!s.wellFormed) {
            eng::Log::warn("replays: skipped " + file + ": the name is not one of a replay");
            continue;
        }
        if (s.slot != slot) continue;
        // Reading a head opens and partly unpacks the file, so it comes last, for files of this
        // slot only.
        if (!careerID.empty()) {
            std::optional<std::string> owner = ReplayFormat::peekCareerID(dir + file);
            if (owner && !owner->empty() && *owner != careerID) continue;
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<ReplaySimpleData> CookieForReplay::replayListOf(const LeagueStatusVO& c) {
    return getReplayList(c.saveSlotID, c.careerID);
}

bool CookieForReplay::isFull(const LeagueStatusVO& c, int slot) {
    // Files without a readable career id count too, since the listing keeps them. A maxReplays of
    // 0 is full even with an empty folder.
    return static_cast<int>(getReplayList(slot, c.careerID).size()) >= c.maxReplays;
}

std::optional<CompleteReplayData> CookieForReplay::loadReplay(const std::string& name, std::vector<uint8_t>& rawData) {
    // Cleared before the first check, so a caller's old bytes cannot survive an early return.
    rawData.clear();
    if (!isSafeName(name)) {
        eng::Log::warn("replays: refused to read \"" + name.substr(0, 64) + "\": not a file name of the folder");
        return std::nullopt;
    }
    const std::string path = folderPath() + name;
    std::error_code ec;
    // Asked from the file system first, so an oversized file is refused without loading it.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        eng::Log::warn("replays: " + name + " cannot be read: " + ec.message());
        return std::nullopt;
    }
    if (size > ReplayFormat::MAX_FILE_BYTES) {
        eng::Log::warn("replays: " + name + " is damaged: the file is larger than " +
                       std::to_string(ReplayFormat::MAX_FILE_BYTES) + " bytes");
        return std::nullopt;
    }
    auto bytes = eng::Files::readBytes(path, ReplayFormat::MAX_FILE_BYTES);
    if (!bytes) {
        eng::Log::warn("replays: " + name + " cannot be read");
        return std::nullopt;
    }
    std::string fault;
    auto record = ReplayFormat::decode(*bytes, &fault);
    if (!record) {
        eng::Log::warn("replays: " + name + " is damaged: " + fault);
        return std::nullopt;
    }
    // Moved only after decode has accepted the bytes; a failed decode leaves rawData empty.
    rawData = std::move(*bytes);
    return record;
}

void CookieForReplay::deleteReplay(const std::string& name) {
    if (!isSafeName(name)) return;
    const std::string path = folderPath() + name;
    if (eng::Paths::exists(path) && !eng::Files::remove(path)) eng::Log::warn("replays: cannot delete " + name);
    removeUploadReplay(name);
}

void CookieForReplay::deleteSlot(int slot) {
    // Tested here because getReplayList would create a missing folder.
    if (!eng::Paths::exists(folderPath())) return;
    // Without a career id the listing covers the slot's files of every career. It is a finished
    // copy, so deleting files does not disturb the loop.
    for (const ReplaySimpleData& s : getReplayList(slot))
        if (s.slot == slot) deleteReplay(s.name);
}

int CookieForReplay::removeLeftovers() {
    const std::string dir = folderPath();
    if (!eng::Paths::exists(dir)) return 0;
    static const std::string kTemporary = ".tmp";  // eng::Files::writeAtomic writes "<path>.tmp" first
    int removed = 0;
    for (const std::string& file : eng::Files::list(dir)) {
        if (file.size() <= kTemporary.size() ||
            file.compare(file.size() - kTemporary.size(), kTemporary.size(), kTemporary) != 0)
            continue;
        // "R_1_300_45_7_9_2.rp0.tmp" becomes "R_1_300_45_7_9_2.rp0", which must pass as a replay
        // name before the temporary file is deleted.
        const std::string replay = file.substr(0, file.size() - kTemporary.size());
        if (replay.size() <= EXTENSION_STR.size() ||
            replay.compare(replay.size() - EXTENSION_STR.size(), EXTENSION_STR.size(), EXTENSION_STR) != 0 ||
            !ReplaySimpleData(replay).wellFormed)
            continue;
        if (eng::Files::remove(dir + file))
            ++removed;
        else
            eng::Log::warn("replays: cannot delete the leftover " + file);
    }
    if (removed > 0) eng::Log::info(eng::cat("replays: deleted ", removed, " leftovers of unfinished saves"));
    return removed;
}

std::vector<uint8_t> CookieForReplay::SerializeObject(const CompleteReplayData& record) {
    // Plain XML without the gzip layer, so loadReplay would refuse these bytes as a file;
    // ReplayFormat::encode makes the packed form.
    std::string xml = ReplayXmlWriter::write(record);
    return std::vector<uint8_t>(xml.begin(), xml.end());
}

std::optional<CompleteReplayData> CookieForReplay::DeserializeObject(const std::vector<uint8_t>& bytes) {
    std::string fault;
    auto r = ReplayXmlReader::read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &fault);
    if (!r) eng::Log::warn("replays: not a replay record: " + fault);
    return r;
}

// The uploaded and liked lists are the cloud store's record of this device; these forward to it.
void CookieForReplay::addUploadReplay(const std::string& name) {
    CloudReplayUserData::addUploadReplay(name);
}

void CookieForReplay::removeUploadReplay(const std::string& name) {
    CloudReplayUserData::removeUploadReplay(name);
}

bool CookieForReplay::isReplayUploaded(const std::string& name) {
    return CloudReplayUserData::isReplayUploaded(name);
}

void CookieForReplay::addLikedReplay(const std::string& name) {
    CloudReplayUserData::addLikedReplay(name);
}

bool CookieForReplay::isReplayLiked(const std::string& name) {
    return CloudReplayUserData::isReplayLiked(name);
}

void CookieForReplay::resetUserData() {
    CloudReplayUserData::forget();
}
