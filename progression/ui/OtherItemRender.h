#pragma once
// One row of the shop's other items (no ads, a day of unlimited energy, fast
// energy recovery, the goal celebration): its price or owned state, buying
// (the shop rows' one buy flow, ShopRow), the unlimited item's countdown, and
// wearing or taking off the celebration.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "progression/OtherItemVO.h"
#include "progression/ui/ShopRow.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
}
}  // namespace eng

/** A row whose data is an OtherItemVOPtr. */
class OtherItemRender : public ShopRow {
public:
    static inline const std::string TEMPLATE = "ui/league/OtherItemRender";
    eng::Weak<eng::ui::Button> buyBtn;
    eng::Weak<eng::Object> boughtBtn;  ///< shown when owned; its child "Text"
    eng::Weak<eng::ui::Button> equipBtn;

    OtherItemVOPtr item() const;
    void refreshView() override;
    void refreshStatus();
    virtual void refreshPrice();
    /** The celebration's equip button. The change is saved with the career's next save. */
    void onToggleUsing();
    /** A tap on the row: a box with the item's description. */
    void onClickRender() override;
    void sendStatusChange();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

protected:
    std::optional<Goods> goods() const override;
    /** ShopPurchase::buyOther. */
    ShopPurchase::Result pay(LeagueStatusVO& career, bool gems) const override;
    /** The unlimited item needs the network clock: without it, the connection prompt instead. */
    bool mayBuy() override;
    /** sendStatusChange. */
    void statusChanged() override;

private:
    void setBought(bool value);
    eng::Routine countdown();
    int subs_[2] = {-1, -1};
};
