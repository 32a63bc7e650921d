#pragma once
// The paging strip above an offer's detail view: "3/7" with arrows that
// slide the current offer out and the next one in, and the back button that
// closes both. The arrows pulse until the player has turned a page once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include "core/career/PendingContractVO.h"

#include <string>
#include <vector>

class ContractDetailView;

/** The strip ("ui/league/ContractMoreView"); at most one at a time. */
class ContractMoreView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ContractMoreView";
    static inline eng::Weak<ContractMoreView> instance;
    /** The stored preference that marks the paging hint as seen. */
    static inline const std::string hintCookieName = "moreContractHint";
    /** Real seconds within which a second turn is ignored. */
    static constexpr float TURN_GAP = 0.8f;
    /** Seconds of the outgoing offer's slide, and the wait before the next one opens. */
    static constexpr float SWITCH_SLIDE = 0.35f;
    static constexpr float SWITCH_DELAY = 0.1f;

    float lastTime = -1000;  ///< real time of the last page turn
    int currentContractIndex = 0;
    eng::Weak<ContractDetailView> currentView;
    std::vector<PendingContractVO> enableContracts;

    static ContractMoreView* create(ContractDetailView* cv);
    void refreshMoreView();
    void onNext();
    void onPrev();
    /** Closes the current detail view (its handler returns to the list) and the strip. */
    void onClickBack();
    /** Slides the strip out and destroys it. */
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void turn(int by);
    void switchContract(bool left2Right);
    void setPulse(bool on);
    bool own_ = false;
    bool closing_ = false;
    std::vector<eng::Tween> pulses_;
};
