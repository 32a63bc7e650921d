#pragma once
// The card of one boost: its effects (pay, goals, assists, experience, free
// energy), how many matches it lasts, and the row's buy action.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/data/BoostVO.h"

#include <functional>
#include <string>

namespace eng::ui {
class Button;
class Image;
class Text;
}  // namespace eng::ui

/** The boost card ("ui/league/BoostDetailView"); its effect rows are the children of "Panel/effects". */
class BoostDetailView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/BoostDetailView";
    std::function<void()> callBack;  ///< kept for the card's opener; unused
    std::function<void()> buyByCoins, buyByGems, buyByCash;
    eng::Weak<eng::ui::Button> buyBtn, closeBtn;
    eng::Weak<eng::ui::Image> iconImg;
    eng::Weak<eng::ui::Text> nameTxt, statusTxt;
    BoostVOPtr item;

    static BoostDetailView* create(BoostVOPtr vo, std::function<void()> buyByCoin, std::function<void()> buyByGems,
                                   std::function<void()> buyByCash);
    void onClickBuy();
    void onClose();
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
