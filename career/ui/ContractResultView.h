#pragma once
// The season-end contract review: each target of the running contract is
// ticked or crossed in turn, a miss takes 15 % of the final award off, and
// the rest is paid when the player continues. Once a season. The verdicts
// and the payment are FinalAward's rules.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include "core/career/ContractVO.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

/** The review ("ui/league/ContractResultView"). */
class ContractResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractResultView";
    static inline eng::Weak<ContractResultView> instance;
    /** Seconds after the checks start at which each row's mark grows, top to bottom. */
    static constexpr std::array<float, 6> ROW_DELAYS = {0.8f, 1.5f, 2.3f, 3.0f, 3.7f, 4.4f};
    /** Seconds a mark takes to grow; the continue button wakes this long after the last row's delay. */
    static constexpr float MARK_SECONDS = 0.35f;
    /** Seconds the coin label counts after a miss. */
    static constexpr float COUNT_SECONDS = 0.5f;
    /** Seconds from the slide-out to the hub. */
    static constexpr float HUB_DELAY = 1.0f;

    ContractVO contract;
    eng::Color doneColor;
    eng::Color undoneColor;
    std::function<void()> onBtnEnableCallBack;  ///< once, when continue becomes usable
    bool isAllDone = true;
    bool hiding = false;
    int coins = 0;

    /** Opens the review of a contract (none: the running contract); nothing once the award was taken. */
    static ContractResultView* create(std::optional<ContractVO> cvo = std::nullopt);
    void onContinue();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void checkIsDone();
    void countTo(int value);
    bool own_ = false;
    int shownCoins_ = 0;
};
