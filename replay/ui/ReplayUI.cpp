/*
 * Drives the replay screen: copies the player's current frame to one slider, turns drags on the
 * other into frame jumps, and runs the buttons. ReplayManager holds the playback position and the
 * pause flag; this screen writes them and polls the frame in update. start hides the screen
 * outside replay state, and otherwise sets the slider ranges and picks the buttons once. Saving,
 * uploading and closing finish later in callbacks, which reach the screen through weak handles
 * because it may be gone by then.
 */
#include "replay/ui/ReplayUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "core/ui/UICamera.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplaySaver.h"
#include "replay/ui/AReplayCam.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "replay/ui/ReplayAllControler.h"
#include "replay/ui/ReplayManager.h"
#include "replay/ui/ScreenScanLine.h"
#include "replay/ui/ScreenShotFrame.h"
#include "replay/ui/cloud/ReplayCloudActions.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ShareScreenShotView.h"

#include <cmath>

using eng::Object;
using eng::ui::Button;

namespace {

void setUsable(const eng::Weak<Button>& b, bool on) {
    if (Button* btn = b.get()) btn->interactable = on;
}

void setShown(const eng::Weak<Button>& b, bool on) {
    if (Button* btn = b.get()) btn->object().setActive(on);
}

/** A cloud replay is playing (the play list holds its record). */
bool playingCloud() {
    ReplayAllControler* c = ReplayAllControler::instance.get();
    return c && c->cloudReplayData;
}

}  // namespace

void ReplayUI::start() {
    if (!AttemptSession::current().isReplay) {
        object().setActive(false);
        return;
    }
    if (!manager) manager = ReplayManager::instance;
    startTime = eng::Time::timeD();
    // Highest frame index: 300 recorded frames give a range of 0 to 299. An empty record gives -1
    // here, which the clamp below turns into 0.
    const int last = ReplayManager::data ? static_cast<int>(ReplayManager::data->frames.size()) - 1 : 0;
    for (auto* s : {controlSlider.get(), showSlider.get()})
        if (s) {
            s->wholeNumbers = false;
            s->minValue = 0;
            s->maxValue = static_cast<float>(std::max(0, last));
            s->setValue(0, false);
        }
    // In library mode the record already exists as a file, so saving is not offered: a cloud
    // record gets the like button, a local one the upload button. In any other mode only saving is
    // shown.
    if (AttemptSession::current().mode == GameMode::REPLAY) {
        setShown(saveBtn, false);
        if (playingCloud()) {
            const std::string& name = ReplayAllControler::instance.get()->cloudReplayName;
            setShown(likeBtn, true);
            setUsable(likeBtn, !CookieForReplay::isReplayLiked(name));
            setShown(uploadBtn, false);
        } else {
            setShown(uploadBtn, true);
            setUsable(uploadBtn, !CookieForReplay::isReplayUploaded(ReplayManager::replayName));
            setShown(likeBtn, false);
        }
    } else {
        setShown(uploadBtn, false);
        setShown(likeBtn, false);
        setShown(saveBtn, true);
    }
    // The flag sits on the shared record, not on the screen, so a record saved once stays
    // unsavable when its replay is opened again.
    if (ReplayManager::data && ReplayManager::data->saved) setUsable(saveBtn, false);
    switchCam();
}

void ReplayUI::update() {
    ReplayManager* m = manager.get();
    if (!m) return;
    // Whole frames are compared, so the slider is written only when the player has moved to
    // another frame.
    if (eng::ui::Slider* s = showSlider.get())
        if (static_cast<int>(s->value()) != m->currentFrame())
            s->setValue(static_cast<float>(m->currentFrame()), false);
    // Without the guard, a tap made just as the screen opens would change the camera: one at 0.20
    // s is ignored, one at 0.30 s counts. Taps that hit a control are left to that control.
    if (eng::Input::getMouseButtonDown(0) && !UICamera::isHitUI() && eng::Time::timeD() - startTime > SWITCH_GUARD)
        onSwitchCam();
}

AReplayCam* ReplayUI::activeCam() const {
    if (_currentCamIndex < 0 || _currentCamIndex >= static_cast<int>(camList.size())) return nullptr;
    return camList[static_cast<size_t>(_currentCamIndex)].get();
}

void ReplayUI::switchCam() {
    if (camList.empty()) return;
    // The index is static and outlives the scene, so it may not fit this screen's list; it then
    // falls back to the first camera.
    if (_currentCamIndex < 0 || _currentCamIndex >= static_cast<int>(camList.size())) _currentCamIndex = 0;
    // All cameras go off before the chosen one goes on, so two are not on together. Their scan
    // lines go off too, or an effect started by a scrub would stay on the camera being left.
    for (auto& w : camList)
        if (AReplayCam* c = w.get()) {
            if (auto* fx = c->getComponent<ScreenScanLine>()) fx->setEnabled(false);
            c->setCamOn(false);
        }
    if (AReplayCam* c = activeCam()) {
        c->setCamOn(true);
        c->refresh();
    }
}

void ReplayUI::onSwitchCam() {
    if (camList.empty()) return;
    // Wraps round at the end: with three cameras, index 2 leads to (2 + 1) % 3 = 0.
    _currentCamIndex = (_currentCamIndex + 1) % static_cast<int>(camList.size());
    switchCam();
}

void ReplayUI::setScanLine(bool on) {
    if (AReplayCam* c = activeCam())
        if (auto* fx = c->getComponent<ScreenScanLine>()) fx->setEnabled(on);
}

void ReplayUI::onDrag() {
    ReplayManager* m = manager.get();
    eng::ui::Slider* s = controlSlider.get();
    if (!m || !s) return;
    // Set directly on the manager, not through pause(), which would overwrite _orgPaused, the
    // state that onEndDrag restores.
    m->paused = true;
    ReplayManager::isDraging = true;
    // The slider moves continuously, so the fraction is dropped: 41.9 shows frame 41.
    m->setCurrentFrame(static_cast<int>(std::trunc(s->value())));
    setScanLine(true);
    // Each drag step restarts the hold, so the effect stays on while steps come less than 0.15 s
    // apart and goes off when the finger rests.
    if (scanOff_) stopRoutine(scanOff_);
    // The screen is passed as a parameter, not captured: a coroutine copies its parameters into
    // its own frame, whereas captures live in the lambda object, which is destroyed at the end of
    // this statement.
    scanOff_ = startRoutine([](ReplayUI* self) -> eng::Routine {
        co_await eng::WaitSeconds{SCAN_LINE_HOLD};
        self->setScanLine(false);
    }(this));
}

void ReplayUI::onEndDrag() {
    if (ReplayManager* m = manager.get()) m->paused = _orgPaused;
    ReplayManager::isDraging = false;
    if (scanOff_) stopRoutine(scanOff_);
    setScanLine(false);
}

// Applies the pause and also records it as the state to return to after scrubbing. The icon shows
// what the next tap will do, so it is the play sign while paused. The slot shop, upload and
// screenshot paths pass true and do not resume afterwards; the player does that with the button.
void ReplayUI::pause(bool paused) {
    if (ReplayManager* m = manager.get()) m->paused = paused;
    _orgPaused = paused;
    if (Button* b = playBtn.get())
        if (Object* icon = b->object().find("icon"))
            if (auto* img = icon->getComponent<eng::ui::Image>()) img->sprite = paused ? playSprite : pauseSprite;
}

void ReplayUI::onClickPause() {
    ReplayManager* m = manager.get();
    if (!m) return;
    pause(!m->paused);
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void ReplayUI::onSave() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& record = CookieForLeague::currentLeagueData();
    // With no free slot, the slot shop opens instead and the save button stays usable, so the
    // player can try again after making room.
    if (record && CookieForReplay::isFull(*record, record->saveSlotID)) {
        pause(true);
        GameHint::create(LM::getText("replayFull"), eng::ui::Palette::danger);
        AddReplaySlotsView::create();
        return;
    }
    // Disabled before the save begins, so a second tap cannot start another one; only a failure
    // turns it on again.
    setUsable(saveBtn, false);
    eng::Weak<ReplayUI> self(this);
    // The callback keeps its own pointer to the record, so it marks the one that was saved even if
    // ReplayManager::data has changed or the screen has closed in the meantime.
    std::shared_ptr<ReplayData> data = ReplayManager::data;
    ReplaySaver::create(data, [self, data](bool ok) {
        if (!ok) {
            if (ReplayUI* ui = self.get()) setUsable(ui->saveBtn, true);
            GameHint::create(LM::getText("saveFail"), eng::ui::Palette::danger);
            return;
        }
        if (data) data->saved = true;
        GameHint::create(LM::getText("saveSucess"), eng::ui::Palette::primary);
    });
}

void ReplayUI::onUpload() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the level counts as 1. The comparison includes the limit: level 4 is
    // refused and level 5 is the first accepted.
    if ((career ? ExpUtil::currentLevel(*career) : 1) <= UPLOAD_MIN_LEVEL) {
        GameHint::create(LM::getText("needLevelToUpCloud"), eng::ui::Palette::danger);
        return;
    }
    pause(true);
    // The dialog takes the back key and the taps while it is up: the screen under it waits.
    if (auto* canvas = getComponent<eng::ui::Canvas>()) canvas->inputEnabled = false;
    eng::Weak<ReplayUI> self(this);
    // On return the screen takes input again and the upload state is read afresh, so the button
    // goes off only if the replay is now marked as uploaded.
    ReplayCloudActions::openUpload([self] {
        ReplayUI* ui = self.get();
        if (!ui) return;
        if (auto* canvas = ui->getComponent<eng::ui::Canvas>()) canvas->inputEnabled = true;
        setUsable(ui->uploadBtn, !CookieForReplay::isReplayUploaded(ReplayManager::replayName));
    });
}

void ReplayUI::likeReplay() {
    SoundManager::playSound(&SoundManager::btnClickSound);
    ReplayAllControler* c = ReplayAllControler::instance.get();
    if (!c) return;
    setUsable(likeBtn, false);
    ReplayCloudActions::like(c->cloudReplayName);
}

void ReplayUI::onScreenShot() {
    // The routine handle doubles as the busy flag: further taps are ignored until shoot clears it.
    if (shotScreenCor) return;
    shotScreenCor = startRoutine(shoot());
    SoundManager::playSound(&SoundManager::screenShot);
}

eng::Routine ReplayUI::shoot() {
    pause(true);
    ScreenShotFrame* flash = ScreenShotFrame::create();
    eng::Weak<Object> flashObj(flash ? &flash->object() : nullptr);
    auto* canvas = getComponent<eng::ui::Canvas>();
    // The controls are hidden before the frame is drawn and the shot is read at its end, which
    // keeps them out of the picture. They come back a frame later, whether or not a shot was
    // obtained.
    if (canvas) canvas->setEnabled(false);
    co_await eng::EndOfFrame{};
    if (std::shared_ptr<eng::Texture> shot = GPlayService::getScreenShot())
        ShareScreenShotView::create(std::move(shot));
    co_await eng::NextFrame{};
    if (canvas) canvas->setEnabled(true);
    shotScreenCor = {};
    // Held weakly because the flash may have been removed during the two waits.
    if (Object* f = flashObj.get()) Object::destroy(f, ScreenShotFrame::LIFE_SECONDS);
}

void ReplayUI::onClose() {
    // The screen stays up for CLOSE_DELAY after the tap, so a second tap has to be stopped from
    // leaving twice.
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (ReplayManager* m = manager.get()) m->paused = true;
    AttemptSession::current().isReplay = false;
    const bool library = AttemptSession::current().mode == GameMode::REPLAY;
    // Only the instant replay of the attempt just played hands that attempt's result on; a kept
    // highlight replayed after the match (its session, if one lingers, long ended) goes back to the
    // career scene.
    const GameSession* session = GameSession::instance.get();
    // Both conditions are read now and copied into the delayed call, so later changes to the
    // session do not alter the way out.
    const bool attemptOpen = session && !session->isSessionEnd;
    if (library) StageLoading::create("");
    eng::Weak<ReplayUI> self(this);
    // Runs through DelayCall rather than a routine of this screen, because it destroys the screen
    // first and must still go on to the next one.
    DelayCall::call(
        [self, library, attemptOpen] {
            if (ReplayUI* ui = self.get()) Object::destroy(&ui->object());
            if (library) {
                eng::Engine::get().scenes().loadScene("LeagueScene");
            } else if (CheckIsGameOver* c = CheckIsGameOver::instance.get(); c && attemptOpen) {
                c->showResultView();
            } else {
                eng::Engine::get().scenes().loadScene("LeagueScene");
            }
        },
        CLOSE_DELAY);
}

// The drag position is not taken from the event: the screen reads the control slider's value
// itself.
void ReplayTimelineDrag::onDrag(eng::ui::PointerEventData& e) {
    (void)e;
    if (ReplayUI* u = ui.get()) u->onDrag();
}

void ReplayTimelineDrag::onEndDrag(eng::ui::PointerEventData& e) {
    (void)e;
    if (ReplayUI* u = ui.get()) u->onEndDrag();
}
