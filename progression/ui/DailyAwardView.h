#pragma once
// The daily award: once per 24 hours of network time, coins from a
// seven-step table, one or two gems and a shoe for one or two rounds,
// revealed with a light, a flash and sparkles. After the reveal a watched
// video grants a second award at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "progression/DailyAward.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace eng

/** The award screen ("ui/league/DailyAwardView"); its rows (coins, gems, shoe) are the children of
 *  "Panel/list". */
class DailyAwardView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/DailyAwardView";
    /** Seconds between two awards, on the network clock. */
    static constexpr double CD_SECONDS = DailyAward::CD_SECONDS;

    static inline eng::Weak<DailyAwardView> instance;
    bool fromAD = false;  ///< the second award, after a watched video: no gate, no further video
    bool _destroyed = false;
    eng::Weak<eng::ui::Button> closeBtn, adBtn;
    eng::Weak<eng::ui::Image> lightImg, bg, awardIcon, mask;
    eng::Weak<eng::Object> particle;
    /** itemID when the award holds no shoe. */
    static constexpr int NO_SHOE = DailyAward::NO_SHOE;
    /** The award shown and granted: the rule's choice for the career (what shows without a career). */
    DailyAward::Award award{0, 0, 1, 2};
    float hideDuration = 1.0f;

    static DailyAwardView* create(bool fromAD);
    /** Seconds until the next award is due (0 when due), on the network clock. */
    static double leftSeconds();
    /** Takes the rule's award for the current career (DailyAward::choose). */
    void setAward();
    /** The award holds a shoe of the item catalogue. */
    bool hasShoe() const;
    /** Asks the rule for the award when due (or after a video), raises the balance notices and saves once. */
    void giveMeAwardNow();
    void close();
    void onAd();
    /** The award was granted by this screen. */
    bool granted() const { return granted_; }

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine reveal();
    void setButtons(bool on);
    bool closing_ = false;
    bool granted_ = false;
};
