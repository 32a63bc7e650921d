/*
 * Turns a replay file into a ReplayData record in one routine launched by start. The routine
 * checks the name and size, reads the bytes, unpacks them to XML and parses that, and a failed
 * step goes to fail, which logs, removes the overlay and reports an empty result. On success the
 * stored bytes are handed on with the record.
 */
#include "replay/ui/ReplayLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/ui/StageLoading.h"
#include "replay/CompleteReplayData.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlReader.h"

#include <filesystem>

ReplayLoader* ReplayLoader::create(const std::string& replayName, Callback callBack) {
    auto* l = eng::Object::create("ReplayLoader")->addComponent<ReplayLoader>();
    l->replayName = replayName;
    l->callBack = std::move(callBack);
    return l;
}

void ReplayLoader::start() {
    StageLoading::create("");
    startRoutine(load());
}

void ReplayLoader::fail(const std::string& why) {
    fault = why;
    eng::Log::warn("replay " + replayName.substr(0, ReplayFormat::MAX_NAME) + " refused: " + why);
    if (StageLoading* s = StageLoading::instance.get()) eng::Object::destroy(&s->object());
    // The callback is moved out before the call, so it cannot run twice, and clearing the member
    // meanwhile does not destroy the function being run.
    Callback cb = std::move(callBack);
    callBack = {};
    if (cb) cb(nullptr, std::nullopt);
}

eng::Routine ReplayLoader::load() {
    if (!CookieForReplay::isSafeName(replayName)) {
        fail("not a file name of the replay folder");
        co_return;
    }
    // The name is joined to the folder only after isSafeName has accepted it.
    const std::string path = CookieForReplay::folderPath() + replayName;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        fail("cannot be read: " + ec.message());
        co_return;
    }
    // The size is tested before reading, so an oversized file is refused without being loaded.
    if (size > ReplayFormat::MAX_FILE_BYTES) {
        fail("the file is larger than " + std::to_string(ReplayFormat::MAX_FILE_BYTES) + " bytes");
        co_return;
    }
    std::optional<std::vector<uint8_t>> bytes = eng::Files::readBytes(path, ReplayFormat::MAX_FILE_BYTES);
    if (!bytes) {
        fail("cannot be read");
        co_return;
    }

    co_await eng::NextFrame{};
    std::string why;
    std::optional<std::string> xml = ReplayFormat::unpack(*bytes, &why);
    if (!xml) {
        fail(why);
        co_return;
    }

    co_await eng::NextFrame{};
    std::optional<CompleteReplayData> record = ReplayXmlReader::read(*xml, &why);
    xml.reset();
    if (!record) {
        fail(why);
        co_return;
    }
    auto data = std::make_shared<ReplayData>(std::move(record->data));
    Callback cb = std::move(callBack);
    callBack = {};
    if (cb) cb(std::move(data), std::move(bytes));
}
