/*
 * Runs the upload dialog from opening to the store's answer. create() attaches the close handler,
 * start() fills in the name and the field handler keeps the button in step with the texts.
 * upload() passes a chain of checks, turns the dialog busy and posts the replay; the answer comes
 * back through a weak handle to onUploaded(), which closes the dialog or frees it again. busy_
 * blocks a second upload, while closing_ and _destroyed stop late answers and repeated closes.
 */
#include "replay/ui/cloud/UploadReplayView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/platform/InstallId.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/Alert.h"
#include "core/ui/UIZoomEffect.h"
#include "replay/CookieForReplay.h"
#include "replay/cloud/AWSManager.h"
#include "replay/cloud/ReplayCloudSession.h"
#include "replay/ui/ReplayManager.h"
#include "services/GMTTimer.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/GPlayService.h"

using eng::Object;
using eng::ui::InputField;

namespace {

// Strips spaces and tabs at both ends and keeps inner ones: for "  Al B " the first kept index is
// 2 and the last 5, so 5 - 2 + 1 = 4 characters, "Al B". Line breaks are not stripped.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

eng::ui::Image* background(const eng::Weak<InputField>& f) {
    InputField* field = f.get();
    return field ? field->getComponent<eng::ui::Image>() : nullptr;
}

// Tests the raw text, not the trimmed one, so a name of spaces enables the button and is turned
// down later in upload().
bool filled(const eng::Weak<InputField>& f) {
    InputField* field = f.get();
    return field && !field->text().empty();
}

}  // namespace

// Returns null when the template or its component is missing; the close handler is then dropped
// without being run.
UploadReplayView* UploadReplayView::create(std::function<void()> closeHandler) {
    Object* o = eng::Templates::instantiate("ui/replay/UploadReplayView");
    UploadReplayView* v = o ? o->getComponent<UploadReplayView>() : nullptr;
    if (!v) return nullptr;
    v->closeHandler = std::move(closeHandler);
    // Off until start() has filled the fields and worked out the real state.
    if (eng::ui::Button* b = v->uploadBtn.get()) b->interactable = false;
    return v;
}

void UploadReplayView::start() {
    // Must be read before upload() can paint the field red, since this colour is what a valid name
    // restores.
    if (eng::ui::Image* bg = background(nameTxt)) enableColor = bg->color;
    const AWSManager* cloud = AWSManager::instance.get();
    if (Object* line = notSetUpLine.get()) line->setActive(!cloud || !cloud->isSetUp());
    if (Object* l = loading.get()) l->setActive(false);
    InputField* name = nameTxt.get();
    GPlayService* games = GPlayService::instance.get();
    if (name && games && games->isReady()) {
        name->setText(games->currentPlayer.name);
        ownerIcon = games->currentPlayer.pictureUrl;
    } else if (name) {
        name->setText("");
    }
    // Sets the button from the texts as they now stand; with the description still empty it stays
    // off.
    onTextFiledChange();
}

void UploadReplayView::onTextFiledChange() {
    if (eng::ui::Button* b = uploadBtn.get()) b->interactable = !busy_ && filled(nameTxt) && filled(descTxt);
}

void UploadReplayView::upload() {
    if (closing_ || _destroyed || busy_) return;
    InputField* name = nameTxt.get();
    InputField* desc = descTxt.get();
    if (!name || !desc) return;
    const std::string owner = trimmed(name->text());
    const std::string title = trimmed(desc->text());
    eng::ui::Image* bg = background(nameTxt);
    if (owner.empty()) {
        if (bg) bg->color = ERROR_COLOR;
        return;
    }
    if (bg) bg->color = enableColor;
    // Asked before the clock and the store are looked at, so a replay already shared reports
    // success even when neither is available.
    if (CookieForReplay::isReplayUploaded(ReplayManager::replayName)) {
        Alert::create(LM::getText("uploadSuccess"), {}, {}, false);
        close();
        return;
    }
    // The entry's time orders everyone's newest list: only the network clock stamps it.
    if (!GMTTimer::isReady()) {
        ConnectInternetView::create({});
        return;
    }
    AWSManager* cloud = AWSManager::instance.get();
    // Both the file's bytes and its name are needed: the bytes are dereferenced below, and the
    // name is the key of the already-shared check above.
    if (!cloud || !ReplayManager::rawData || ReplayManager::replayName.empty()) {
        eng::Log::warn(cloud ? "upload: no local replay file is being played" : "upload: no cloud store service");
        Alert::create(LM::getText("uploadReplayFail"), {}, {}, false);
        return;
    }
    // Set before the post, so that even an answer given within the call finds the dialog busy and
    // can release it afterwards.
    setBusy(true);
    // The answer may come after the dialog is gone; a weak handle then yields null where a
    // captured this would dangle.
    eng::Weak<UploadReplayView> self(this);
    cloud->PostObjectWithServerTime(eng::InstallId::get(), title, owner, ownerIcon, *ReplayManager::rawData,
                                    ReplayManager::replayName, [self](bool ok) {
                                        // The newest pages miss this replay now, whether the dialog is
                                        // still there to say so or not.
                                        if (ok) ReplayCloudSession::reset();
                                        if (UploadReplayView* v = self.get()) v->onUploaded(ok);
                                    });
}

void UploadReplayView::onUploaded(bool ok) {
    if (closing_ || _destroyed) return;
    if (ok) {
        Alert::create(LM::getText("uploadSuccess"), {}, {}, false);
        close();
        return;
    }
    Alert::create(LM::getText("uploadReplayFail"), {}, {}, false);
    // The fields' texts are left as they were, so the player can try again without retyping.
    setBusy(false);
}

void UploadReplayView::setBusy(bool on) {
    // Must change before onTextFiledChange() below, which reads it to decide the button.
    busy_ = on;
    if (Object* l = loading.get()) l->setActive(on);
    for (const auto* f : {&nameTxt, &descTxt})
        if (InputField* field = f->get()) {
            if (on) field->deactivate();
            field->interactable = !on;
        }
    onTextFiledChange();
}

void UploadReplayView::close() {
    if (closing_ || _destroyed) return;
    // Marks the dialog as leaving at once, because with a zoom effect the object can outlive this
    // call.
    closing_ = true;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
}

void UploadReplayView::onDestroy() {
    _destroyed = true;
    // Moved out and cleared before the call, so the handler runs at most once even if it leads
    // back to this dialog.
    std::function<void()> h = std::move(closeHandler);
    closeHandler = {};
    if (h) h();
}
