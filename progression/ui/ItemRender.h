#pragma once
// One shoe or boost row of the shop: its price or how long it lasts, buying
// with coins or gems (a store product goes through the store), equipping and
// unequipping, and the detail card on a tap.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include "core/data/ItemVO.h"
#include "core/ui/ARender.h"

#include <string>

namespace eng::ui {
class Button;
}

/** A row whose data is an ItemVOPtr (a shoe or a boost). */
class ItemRender : public ARender {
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
    /** The buy button: the way the price is shown (coins, gems, or the store). Ignored while saving. */
    void onClickBuy();
    void buyByCoins();
    void buyByGems();
    /** Asks the store for the item's product; its goods come only with the store's success. */
    void buyByCash();
    /** The toggle button: unequips an equipped item, equips an owned one; saved when the shop goes. */
    void onToggleUsing();
    /** A tap on the row: the shoe card or the boost card. */
    void onClickRender() override;

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine countdown(int itemID);
    void buyWith(bool gems);
    eng::RoutineHandle cor_;
    int sub_ = -1;
};
