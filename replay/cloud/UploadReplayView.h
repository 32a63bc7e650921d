#pragma once
// The upload dialog of a local replay ("ui/replay/UploadReplayView"). The
// cloud store is not in this build yet: the dialog says so, and closing it
// runs its close action.

#include "engine/core/Component.h"

#include <functional>

/** The upload dialog. */
class UploadReplayView : public eng::Component {
public:
    std::function<void()> closeHandler;

    static UploadReplayView* create(std::function<void()> closeHandler);
    /** Runs the close action and removes the dialog (once). */
    void onClose();

    static void registerTemplate();

private:
    bool closing_ = false;
};
