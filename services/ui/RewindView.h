#pragma once
// The gem-paid retry offer after a lost attempt: a lost career chance, or a
// training run out of lives. It shows the price (free in some early rounds)
// and the gems left and counts down 1.5 s; a retry plays the same situation
// again, the countdown running out ends the attempt as it would have ended.
// Short of gems, the player is sent to the shop's gem tab; the countdown
// waits while the shop covers the offer and starts again 1 s after it goes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace eng {
class Object;
namespace ui {
class Text;
}
}  // namespace eng
class RetryCountdown;

/** The gem-paid offer ("ui/league/RewindView"). */
class RewindView : public eng::Component {
public:
    /** Share of the countdown after which a skipped offer ends the attempt (0.9 s of 1.5 s). */
    static constexpr float SKIPPED_END_FACTOR = 0.6f;
    /** Gems below which a dear early retry is not offered. */
    static constexpr int FEW_GEMS = 30;

    /** Hears true on a retry, false on cancel (may be empty; the kick scene passes none). */
    std::function<void(bool)> callBack;
    eng::Weak<eng::ui::Text> costTxt, leftTxt;
    eng::Weak<eng::Object> freeObj, costObj;
    eng::Weak<RetryCountdown> countdown;

    static RewindView* create(std::function<void(bool)> callBack);
    /** The gem price of the next retry of the current situation. */
    static int needUseNum();
    /** The offer is skipped (nothing is shown and the attempt ends after 0.9 s). */
    static bool tooManyRetry();
    /** The gems the player can spend. */
    static int leftGems();

    /** Retry button: pays and replays, or, short of gems, goes to the gem tab. */
    void onRewind();
    /** More-gems button: the shop's gem tab. */
    void onGetMoreGems();
    /** Cancel button and the end of the countdown: the attempt ends. */
    void onCancel();

    void start() override;
    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    void refreshGems();
    void showCanvas(bool on);
    static void showCamera(bool on);
    void onShopShow();
    void onShopStartClose();
    void onShopHide();
    bool ended_ = false;
    int subs_[3] = {0, 0, 0};
};
