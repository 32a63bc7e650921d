#pragma once
// The storage permission flow: explain, ask, and when denied ask again or
// send the player to the app's settings page; the only way past it is the
// permission or quitting. On this computer the permission is always held, so
// the flow answers true at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

class Alert;

/** The flow, on an object "StoragePermission" made for the request. */
class StoragePermission : public eng::Component {
public:
    std::function<void(bool)> callBack;
    eng::Weak<Alert> alert;
    /** The settings page is open (the platform's settings object was asked for it). */
    bool pluginObject = false;

    /** callBack(true) at once when held; otherwise starts the flow (returned; null when held). */
    static StoragePermission* create(std::function<void(bool)> callBack);

    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

private:
    void ask();
    void onAnswer(bool granted);
    void explain(const char* textKey, const char* okKey, bool withQuit, void (StoragePermission::*ok)());
    void openSettings();
    void done();
};
