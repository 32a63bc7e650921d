/*
 * Carries out the save as a coroutine launched by start(). Each step leaves its result in a local
 * for the next one: record, XML text, packed bytes. Each exit goes through report, so a failure at
 * one step ends the routine with a single false. The wait that opens save also lets create set
 * data and callBack before they are read.
 */
#include "replay/ReplaySaver.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"

#include "replay/CompleteReplayData.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlWriter.h"

ReplaySaver* ReplaySaver::create(std::shared_ptr<ReplayData> data, Callback callBack) {
    auto* s = eng::Object::create("ReplaySaver")->addComponent<ReplaySaver>();
    s->data = std::move(data);
    s->callBack = std::move(callBack);
    return s;
}

void ReplaySaver::start() {
    startRoutine(save());
}

void ReplaySaver::report(bool saved) {
    // Takes the callback out first, so a second report finds none to call, and the running
    // function survives if it destroys this saver, which clears callBack.
    Callback cb = std::move(callBack);
    callBack = {};
    if (cb) cb(saved);
}

eng::Routine ReplaySaver::save() {
    co_await eng::NextFrame{};
    if (!data || static_cast<int>(data->frames.size()) < MIN_FRAMES) {
        eng::Log::warn("replay not saved: the record has fewer than " + std::to_string(MIN_FRAMES) + " frames");
        report(false);
        co_return;
    }
    auto record = std::make_shared<CompleteReplayData>();
    record->name =
        CookieForReplay::getName(CookieForReplay::REPLAY_VER, data->time, data->team1, data->team2, data->slot);
    // A copy of the record, so changes made to data in later frames do not reach the file.
    record->data = *data;
    record->data.saved = false;  // the file holds false; only the record in memory knows it was saved
    fileName = record->name;
    const std::string dir = CookieForReplay::folderPath();
    if (!eng::Paths::exists(dir) && !eng::Paths::makeDirs(dir)) {
        eng::Log::warn("replay not saved: cannot make the folder " + dir);
        report(false);
        co_return;
    }

    co_await eng::NextFrame{};
    std::string xml = ReplayXmlWriter::write(*record);
    // Frees the copied frames before the packed bytes are allocated.
    record.reset();

    co_await eng::NextFrame{};
    std::vector<uint8_t> bytes = ReplayFormat::pack(xml);
    xml.clear();
    xml.shrink_to_fit();

    co_await eng::NextFrame{};
    if (bytes.empty() || !eng::Files::writeAtomic(dir + fileName, bytes.data(), bytes.size())) {
        eng::Log::warn("replay not saved: cannot write " + dir + fileName);
        report(false);
        co_return;
    }
    report(true);
}
