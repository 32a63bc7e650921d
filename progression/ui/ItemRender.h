#pragma once
// One shoe or boost row of the shop: its price or how long it lasts, buying
// (the shop rows' one buy flow, ShopRow), equipping and unequipping, and the
// detail card on a tap.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/data/ItemVO.h"
#include "progression/ui/ShopRow.h"

#include <string>

namespace eng::ui {
class Button;
}

/** A row whose data is an ItemVOPtr (a shoe or a boost). */
class ItemRender : public ShopRow {
public:
    static inline const std::string TEMPLATE = "ui/league/ItemRender";
    eng::Weak<eng::ui::Button> buyBtn;     ///< "Panel/buyBtn"
    eng::Weak<eng::ui::Button> toggleBtn;  ///< "Panel/toggleBtn": equip or unequip

    /** The row's item, none when its data is something else. */
    ItemVOPtr item() const;
    void refreshView() override;
    /** Equipped, owned or on sale: the status text, the buttons and the mask. */
    void refreshStatus();
    void refreshPrice();
    /** The toggle button: unequips an equipped item, equips an owned one; saved when the shop goes. */
    void onToggleUsing();
    /** A tap on the row: the shoe card or the boost card. */
    void onClickRender() override;

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

protected:
    std::optional<Goods> goods() const override;
    /** Shoes or a boost: ShopPurchase::buyItem, worn from now. */
    ShopPurchase::Result pay(LeagueStatusVO& career, bool gems) const override;
    /** The shop's rows redrawn (none without the shop). */
    void statusChanged() override;

private:
    eng::Routine countdown(int itemID);
    eng::RoutineHandle cor_;
    int sub_ = -1;
};
