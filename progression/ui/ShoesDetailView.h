#pragma once
// The card of one pair of shoes: picture, name, what it does, how long it
// lasts, and the row's buy action.

#include "engine/core/Component.h"

#include "core/data/ShoesVO.h"

#include <functional>
#include <string>

/** The shoe card ("ui/league/ShoesDetailView"). */
class ShoesDetailView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ShoesDetailView";
    ShoesVOPtr item;
    std::function<void()> buyByCoins, buyByGems, buyByCash;

    static ShoesDetailView* create(ShoesVOPtr vo, std::function<void()> buyByCoin, std::function<void()> buyByGems,
                                   std::function<void()> buyByCash);
    /** Buys the way the price is shown, then closes. */
    void onClickBuy();
    void onClose();
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
