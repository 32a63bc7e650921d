#pragma once
// The connection prompt: screens that need the network clock open it while
// the clock is not ready. Retry asks the time servers again; the close button
// gives up. Whatever the outcome, the callback runs when the prompt goes, and
// the caller tests GMTTimer::isReady again there.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace eng::ui {
class Button;
}

/** The prompt ("ui/league/ConnectInternetView"). */
class ConnectInternetView : public eng::Component {
public:
    /** Game seconds before a failed ask gives the retry button back. */
    static constexpr float RETRY_AGAIN_DELAY = 1.0f;

    /** Runs once when the prompt is destroyed; cleared after it ran. */
    std::function<void()> callBack;
    /** The prompt is closing (hide ran). */
    bool hiding = false;

    static ConnectInternetView* create(std::function<void()> callBack);
    /** Retry button: hides at once when the clock is already ready; otherwise asks the clock again,
     *  disables the button and shows "connecting". */
    void retry();
    /** Closes the prompt once (zoom out, then destroyed). */
    void hide();

    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    void onTime();
    void setMessage(const std::string& text);
};
