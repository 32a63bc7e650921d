/*
 * Plays a list of replays by handing each record to ReplayManager's static data and then loading
 * the kick scene, whose manager picks it up. playCurrent starts an entry, onSceneLoaded arms the
 * end check once the requested scene is up, and update watches the manager's frame and starts the
 * next entry. The flags awaitingScene_ and checking_ carry this cycle across the scene loads.
 * Loading a scene other than the kick scene destroys the object.
 */
#include "replay/ui/ReplayAllControler.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Style.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/ReplayLoader.h"
#include "replay/ui/ReplayManager.h"

namespace {
void loadScene(const char* name) {
    eng::Engine::get().scenes().loadScene(name);
}
}  // namespace

ReplayAllControler* ReplayAllControler::create(std::vector<ReplaySimpleData> list) {
    auto* c = eng::Object::create("ReplayAllControler")->addComponent<ReplayAllControler>();
    c->replayList = std::move(list);
    return c;
}

void ReplayAllControler::awake() {
    if (ReplayAllControler* old = instance.get(); old && old != this) eng::Object::destroy(&old->object());
    instance = this;
    object().dontDestroyOnLoad();
}

void ReplayAllControler::start() {
    _currentIndex = 0;
    sceneHandler_ =
        eng::Engine::get().scenes().sceneLoaded.add([this](const std::string& s) { onSceneLoaded(s); }, this);
    if (replayList.empty()) {
        loadScene("LeagueScene");
        return;
    }
    playCurrent();
}

void ReplayAllControler::onDestroy() {
    // The engine may already be gone at shutdown, so its existence is tested before get() is
    // called.
    if (sceneHandler_ && eng::Engine::exists()) eng::Engine::get().scenes().sceneLoaded.remove(sceneHandler_);
    sceneHandler_ = 0;
    // An older list that goes after a newer one took over must not clear the newer one's handle.
    if (instance.get() == this) instance.reset();
}

void ReplayAllControler::playCurrent() {
    checking_ = false;
    // Stopping the routines also cancels a pending loop restart, and the disabled manager does not
    // advance while the next file loads.
    if (ReplayManager* m = ReplayManager::instance.get()) {
        m->stopAllRoutines();
        m->setEnabled(false);
    }
    if (cloudReplayData) {
        ReplayManager::setReplay(cloudReplayData);
        awaitingScene_ = true;
        loadScene("KickScene");
        return;
    }
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(replayList.size())) _currentIndex = 0;
    const std::string name = replayList[static_cast<size_t>(_currentIndex)].name;
    // The loader may report after this list is gone, so the callback holds a weak handle and then
    // does nothing.
    eng::Weak<ReplayAllControler> self(this);
    ReplayLoader::create(name,
                         [self, name](std::shared_ptr<ReplayData> record, std::optional<std::vector<uint8_t>> bytes) {
                             ReplayAllControler* c = self.get();
                             if (!c) return;
                             if (!record || !bytes) {
                                 c->broken = true;
                                 loadScene("LeagueScene");
                                 return;
                             }
                             ReplayManager::setLocalReplay(std::move(record), std::move(*bytes), name);
                             c->awaitingScene_ = true;
                             loadScene("KickScene");
                         });
}

void ReplayAllControler::onSceneLoaded(const std::string& scene) {
    if (scene == "KickScene") {
        if (awaitingScene_) {
            awaitingScene_ = false;
            checking_ = true;
        }
        return;
    }
    // The list is over (closed, or a file could not be played): the kick scene is no longer in replay state.
    AttemptSession::current().isReplay = false;
    if (broken) GameHint::create(LM::getText(BROKEN_TEXT), eng::ui::Palette::danger);
    eng::Object::destroy(&object());
}

void ReplayAllControler::update() {
    if (!checking_) return;
    ReplayManager* m = ReplayManager::instance.get();
    if (!m || !ReplayManager::data || ReplayManager::isDraging) return;
    if (m->currentFrame() < static_cast<int>(ReplayManager::data->frames.size()) - 1) return;
    checking_ = false;
    // The index wraps: with 3 entries, index 2 steps to 3 and becomes 0. With one entry it stays 0
    // and nothing is loaded.
    if (++_currentIndex >= static_cast<int>(replayList.size())) _currentIndex = 0;
    if (replayList.size() > 1) playCurrent();
}
