#pragma once
// The negotiation pop-up: two sliders ask a club for more salary and a
// higher transfer fee; after a short suspense bar the club's answer shows
// (accepted, a counter-offer, or talks broken off). One request per opening.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include "core/career/PendingContractVO.h"

#include <functional>
#include <string>

namespace eng::ui {
class Slider;
class Text;
}  // namespace eng::ui

/** The pop-up ("ui/league/NegotiatingView"). */
class NegotiatingView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/NegotiatingView";
    using Action = std::function<void()>;
    /** Seconds the suspense bar takes to fill, and until the answer shows. */
    static constexpr float BAR_SECONDS = 2.5f;
    static constexpr float ANSWER_SECONDS = 2.55f;

    eng::Weak<eng::ui::Slider> salarySlider;
    eng::Weak<eng::ui::Slider> transerFeeSlider;
    eng::Weak<eng::ui::Text> transferFeeTxt;
    eng::Weak<eng::ui::Text> salaryTxt;
    /** The answer's background: accepted, a counter-offer, broken off. */
    eng::Color acceptedColor;
    eng::Color newContractColor;
    eng::Color closedColor;
    PendingContractVO pvo;
    int res = 0;
    Action onCloseHandle;  ///< called once when the pop-up is destroyed

    static NegotiatingView* create(const PendingContractVO& pvo, Action onCloseHandle);
    /** The labels with the asked extras (none: the offer as it stands). */
    void updateFeeTxt(int exTranserFee, int exSalary);
    void onSliderChange();
    /** Sends the request and runs the suspense bar to the answer. */
    void confirmNegotiate();
    void onClose();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine showAnswer();
    bool closing_ = false;
};
