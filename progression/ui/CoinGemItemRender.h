#pragma once
// One row of the shop's coin and gem tab: a coin pack bought with gems here,
// or a gem product bought with money through the store.

#include "engine/core/Handle.h"

#include "core/ui/ARender.h"

#include <memory>
#include <string>

namespace eng::ui {
class Button;
struct Sprite;
}  // namespace eng::ui

/** A row whose data is a MoneyItemVOPtr (a CoinItemVO or a GemsItemVO). */
class CoinGemItemRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/CoinGemItemRender";
    std::shared_ptr<eng::ui::Sprite> coinIcon, gemIcon;
    eng::Weak<eng::ui::Button> buyBtn;  ///< "Panel/buyBtn"

    void refreshView() override;
    void refreshPrice();
    /** A gem product goes to the store; a coin pack is exchanged for gems. */
    void onClickBuy();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void buyCoins();
    int sub_ = -1;
};
