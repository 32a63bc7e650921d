#include "core/career/BackgroundSaver.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveFile.h"

void BackgroundSaver::run(std::shared_ptr<LeagueStatusVO> data, const std::string& key) {
    if (!data || key.empty()) {
        eng::Log::warn("want to save null data ?");
        return;
    }
    if (BackgroundSaver* running = instance.get()) {
        if (!GameConfig::AUTO_PLAY()) eng::Log::warn("there have been a BackgroundSaver running");
        running->newKey = key;
        running->newData = std::move(data);
        return;
    }
    eng::Object* obj = eng::Object::create("BackgroundSaver");
    // Kept across scene loads from the start, so that a scene load in this frame cannot drop the save.
    obj->dontDestroyOnLoad();
    auto* saver = obj->addComponent<BackgroundSaver>();
    saver->key = key;
    saver->data = std::move(data);
    instance = eng::Weak<BackgroundSaver>(saver);
}

void BackgroundSaver::settleSlot(const std::string& key) {
    BackgroundSaver* s = instance.get();
    if (!s) return;
    if (s->newKey == key) {
        s->newKey.clear();
        s->newData.reset();
    }
    if (s->key != key) return;
    if (s->started_)
        s->joinWorker();  // the frame's poll then takes the result as usual
    else
        s->cancelled_ = true;
}

BackgroundSaver::~BackgroundSaver() {
    joinWorker();
}

void BackgroundSaver::awake() {
    object().dontDestroyOnLoad();
}

void BackgroundSaver::start() {
    if (snapshotHolds > 0 && !cancelled_) {
        waitingSnapshot_ = true;  // update() takes the snapshot once the writer handed the career back
        return;
    }
    begin();
}

void BackgroundSaver::begin() {
    waitingSnapshot_ = false;
    if (cancelled_) {
        _serialized.store(true, std::memory_order_release);
        return;  // the poll hands over to the waiting request and goes
    }
    // The snapshot: the record as it stands at this moment, on the main thread.
    bytes = SaveFile::encodePayload(*data);
    std::string path = CookieForLeague::slotPath(key);
    eng::Paths::makeDirs(CookieForLeague::folderPath());
    started_ = true;
    workerFrame_ = eng::Time::frameCount();
    pThread = std::thread(&BackgroundSaver::work, this, std::move(path));
}

void BackgroundSaver::work(std::string path) {
    if (beforeWrite) beforeWrite();
    std::vector<uint8_t> file = SaveFile::pack(*bytes);
    bool ok = !path.empty() && !file.empty() && eng::Files::writeAtomic(path, file.data(), file.size());
    if (!ok) {
        eng::Log::warn("BackgroundSaver: writing " + (path.empty() ? key : path) + " failed");
        bytes.reset();
    }
    _serialized.store(true, std::memory_order_release);
}

void BackgroundSaver::update() {
    if (waitingSnapshot_) {
        if (snapshotHolds <= 0 || cancelled_) begin();
        return;
    }
    // A worker that finished within its own frame is still taken on the next one.
    if (_saved || (started_ && eng::Time::frameCount() <= workerFrame_) || !_serialized.load(std::memory_order_acquire))
        return;
    takeResult(true);
    eng::Object::destroy(&object());
}

void BackgroundSaver::takeResult(bool startWaiting) {
    _saved = true;
    joinWorker();
    if (instance.get() == this) instance.reset();
    if (!cancelled_) {
        if (!bytes) {
            eng::Log::warn("BackgroundSaver save error");
            CookieForLeague::reportSaveFailure(key);
        }
        CookieForLeague::setLastUsedLeagueName(key);
        if (bytes && onWritten) onWritten(key, *bytes);
    }
    bytes.reset();
    if (!newKey.empty()) {
        std::string k = std::move(newKey);
        auto d = std::move(newData);
        newKey.clear();
        newData.reset();
        if (startWaiting)
            run(std::move(d), k);
        else
            writeNow(d, k);
    }
}

void BackgroundSaver::onDestroy() {
    if (_saved) return;
    // Destroyed before the result was taken (shutdown, or an early destroy): finish the write in
    // progress, or write the request now, and then whatever waited behind it.
    if (instance.get() == this || !instance.get()) instance.reset();
    if (!started_ && !cancelled_) {
        writeNow(data, key);
        cancelled_ = true;  // reported by writeNow
    }
    takeResult(false);
    eng::Prefs::save();
}

void BackgroundSaver::writeNow(const std::shared_ptr<LeagueStatusVO>& record, const std::string& slotKey) {
    if (!record || slotKey.empty()) return;
    eng::Log::info("BackgroundSaver: writing " + slotKey + " before the saver goes");
    if (!CookieForLeague::save(slotKey, SaveFile::encode(*record))) {
        eng::Log::warn("BackgroundSaver save error");
        CookieForLeague::reportSaveFailure(slotKey);
    }
    CookieForLeague::setLastUsedLeagueName(slotKey);
}

void BackgroundSaver::joinWorker() {
    if (pThread.joinable()) pThread.join();
}
