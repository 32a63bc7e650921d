#pragma once
// One row of the shop's other items (no ads, a day of unlimited energy, fast
// energy recovery, the goal celebration): its price or owned state, buying
// (store products through the store), the unlimited item's countdown, and
// wearing or taking off the celebration.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/ui/ARender.h"
#include "progression/OtherItemVO.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
}
}  // namespace eng

/** A row whose data is an OtherItemVOPtr. */
class OtherItemRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/OtherItemRender";
    eng::Weak<eng::ui::Button> buyBtn;
    eng::Weak<eng::Object> boughtBtn;  ///< shown when owned; its child "Text"
    eng::Weak<eng::ui::Button> equipBtn;

    OtherItemVOPtr item() const;
    void refreshView() override;
    void refreshStatus();
    virtual void refreshPrice();
    /** The buy button: ignored while saving; the unlimited item needs the network clock; then the way
     *  the price is shown. */
    void onClickBuy();
    /** The celebration's equip button. The change is saved with the career's next save. */
    void onToggleUsing();
    /** A tap on the row: a box with the item's description. */
    void onClickRender() override;
    void buyByCash();
    void buyByCoins();
    void buyByGems();
    void sendStatusChange();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void setBought(bool value);
    void buyWith(bool gems);
    eng::Routine countdown();
    int subs_[2] = {-1, -1};
};
