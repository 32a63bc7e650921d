/*
 * Obtains the external-storage permission before handing control to callBack. When it is not yet
 * held, an explaining alert leads to ask, and onAnswer either finishes through done or shows
 * another alert leading back to ask or to the settings page. A refusal is never passed to
 * callBack; the flow goes round until the permission is granted or the player quits.
 */
#include "services/StoragePermission.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"

#include "core/LM.h"
#include "core/ui/Alert.h"
#include "services/PermissionAsker.h"
#include "services/ServiceSettings.h"

StoragePermission* StoragePermission::create(std::function<void(bool)> callBack) {
    if (PermissionAsker::hasPermission(PermissionAsker::WRITE_EXTERNAL_STORAGE)) {
        if (callBack) callBack(true);
        return nullptr;
    }
    auto* p = eng::Object::create("StoragePermission")->addComponent<StoragePermission>();
    p->callBack = std::move(callBack);
    return p;
}

void StoragePermission::start() {
    explain("askForStoragePermission", "ok", false, &StoragePermission::ask);
}

void StoragePermission::explain(const char* textKey, const char* okKey, bool withQuit,
                                void (StoragePermission::*ok)()) {
    // The button may be pressed after this component is gone, so it holds a weak handle and then
    // does nothing.
    eng::Weak<StoragePermission> self(this);
    Alert2* a = Alert2::create(
        LM::getText(textKey),
        [self, ok] {
            if (StoragePermission* p = self.get()) (p->*ok)();
        },
        withQuit ? Alert::Action([] { eng::Device::quit(); }) : Alert::Action(), withQuit);
    if (!a) return;
    a->setBtnStr(LM::getText(okKey), withQuit ? LM::getText("quit") : "");
    alert = eng::Weak<Alert>(a);
}

void StoragePermission::ask() {
    eng::Weak<StoragePermission> self(this);
    PermissionAsker::ask(PermissionAsker::WRITE_EXTERNAL_STORAGE, [self](bool granted) {
        if (StoragePermission* p = self.get()) p->onAnswer(granted);
    });
}

void StoragePermission::onAnswer(bool granted) {
    if (granted) {
        eng::Log::info(PermissionAsker::WRITE_EXTERNAL_STORAGE + "  granted");
        done();
        return;
    }
    if (PermissionAsker::service().canAskAgain(PermissionAsker::WRITE_EXTERNAL_STORAGE))
        explain("askForStoragePermission", "grantAG", true, &StoragePermission::ask);
    else
        explain("storagePermission", "goSetting", true, &StoragePermission::openSettings);
}

void StoragePermission::openSettings() {
    // Marks the coming pause as a trip to the settings page; without it onApplicationPause would
    // ignore the return.
    pluginObject = true;
    PermissionAsker::service().openAppSettings(ServiceSettings::SETTINGS_PAGE_CLASS);
}

void StoragePermission::onApplicationPause(bool paused) {
    if (paused || !pluginObject) return;
    // Cleared first, so one trip leads to one check and later resumes do nothing.
    pluginObject = false;
    if (PermissionAsker::hasPermission(PermissionAsker::WRITE_EXTERNAL_STORAGE))
        done();
    else
        ask();
}

void StoragePermission::done() {
    // Emptied before the call, so a repeated done finds no callback to run.
    std::function<void(bool)> cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb(true);
    eng::Object::destroy(&object());
}

void StoragePermission::onDestroy() {
    callBack = nullptr;
    alert = {};
}
