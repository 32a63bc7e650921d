#pragma once
// One inbox mail: a folded row with its title and age that opens on a tap
// to show the body and the buttons that take its award (coins, gems, an
// item, energy), or lead to the shop or the dream-club pick.

#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include "career/MailClaim.h"
#include "core/career/MailVO.h"
#include "core/career/PendingContractVO.h"
#include "core/ui/ARender.h"

#include <optional>
#include <string>

namespace eng::ui {
class Button;
}

/** An inbox row ("ui/league/MailRender"); its data is a MailVO. */
class MailRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/MailRender";
    /** Row heights, canvas units: folded (the title bar) and opened. */
    static constexpr float FOLDED_H = 104;
    static constexpr float OPEN_H = 420;
    /** Seconds added to the row's slide-in delay before it may open. */
    static constexpr float LAYOUT_DELAY = 0.6f;

    eng::Weak<eng::ui::Button> coinBtn;
    eng::Weak<eng::ui::Button> expireBtn;
    eng::Weak<eng::ui::Button> teamBtn;
    eng::Weak<eng::ui::Button> itemBtn;
    eng::Weak<eng::Object> expectTeam;
    eng::Weak<eng::ui::Button> gemBtn;
    /** The pending offer of the mail's club for a contract mail (no mail type is one). */
    std::optional<PendingContractVO> C;
    eng::Color readColor;
    eng::Color unReadColor;

    void refreshView() override;
    void refreshReaded();
    void refreshBtns();
    /** Opens or folds the row; the first opening marks the mail read. */
    void onClickTitle();
    /** The coin button: asks the mail rules to pay the coins and mark the award taken, then saves once
     *  (a rating request also opens the store page). Nothing once taken. */
    void onGetAward();
    void onGetGem();
    /** The item button: the item (or the energy) is handed over and the award marked taken. */
    void onCheckItem();
    void handleItemGot(const MailVO& vo);
    /** The expiry button: to the shop's tab of the item. */
    void onCheckExpireItem();
    /** The dream-club button: the transfer list's pick. */
    void onSetExpectTeam();
    void hide();
    void realHide();
    void setLayoutBack();

    bool opened() const { return opened_; }

    void start() override;
    static void registerTemplate();

private:
    /** Runs one of the mail's award rules on the current career for the row's mail. */
    MailClaim::Result claim(const MailClaim::Rule& rule);
    /** The career's own copy of the row's mail (the row shows a sorted copy), or null. */
    MailVO* liveMail();
    void keep(const MailVO& m);
    void setOpen(bool on);
    bool layoutBack_ = false;
    bool opened_ = false;
};
