#pragma once
// The item shop: four tabs (shoes, boosts, coins and gems, other items), the
// pack offer behind its gift, and the way back to the screen that opened it.
// Screens that stay open under it (the pre-match confirmation, the event
// list, the read-only skill screen) hide on LeagueSession::onItemViewShow,
// set their return flag here, and come back on onItemViewHide.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include "core/data/ItemVO.h"

#include <any>
#include <string>
#include <vector>

/** The shop ("ui/league/ItemView"). */
class ItemView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ItemView";
    /** Tabs: shoes, boosts, coins and gems, other items. */
    static constexpr int SHOES_TAB = 0, BOOSTS_TAB = 1, COINS_TAB = 2, OTHERS_TAB = 3;
    /** Seconds from the start of closing to the shop's end. */
    static constexpr float CLOSE_SECONDS = 1.0f;

    bool isBackToReplayView = false;             ///< closing reopens the replay library's slot shop
    bool isBackToEventView = false;              ///< the event list is under the shop
    bool isBackToConfirmStartMatchView = false;  ///< the pre-match confirmation is under the shop
    bool canOnlyBuyCoinOrGem = false;            ///< during a match: the coin and gem tab only
    bool isBackToSkillView = false;              ///< the skill screen is under the shop
    std::string shoesRender = "ui/league/ItemRender";
    std::string coinGemsRender = "ui/league/CoinGemItemRender";
    std::string boostRender = "ui/league/ItemRender";
    std::string otherRender = "ui/league/OtherItemRender";
    static inline eng::Weak<ItemView> instance;
    bool showUnBoughtItemFirst = false;  ///< equipped shoes last instead of first
    int tab = SHOES_TAB;
    bool gemFirst = true;    ///< on the coin and gem tab, gem products first
    bool agentFirst = true;  ///< coin boosts before experience boosts (with the pre-match flag)
    bool _destroyed = false;

    /** Opens the shop on a tab (an open shop switches to it instead) and returns it. */
    static ItemView* create(int tab, bool gemFirst, bool agentFirst);
    /** Redraws the tab buttons and fills the list of the current tab. */
    void refreshView();
    /** A tab button: nothing for the current tab, or for another than coins and gems in coin-only mode. */
    void onSwitchTab(int dex);
    /** The close button: the shop slides away and the opener's screen comes back. */
    void close();
    void onClose() { close(); }
    /** The gift button: the pack offer (not in coin-only mode). */
    void showPack();
    /** A row changed something: every shoe, boost and other-item row redraws its status. */
    void onStatusChange();

    /** The shoes of the shop in this shop's order. */
    std::vector<ItemVOPtr> shoeOrder() const;
    /** The boosts of the shop in this shop's order. */
    std::vector<ItemVOPtr> boostOrder() const;
    /** The career owns the item and it has not run out (an expired item counts as not owned). */
    static bool owns(int itemID);
    /** The item is equipped. */
    static bool isEquipped(int itemID);

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    int shoeKey(const ItemVO& p, const ItemVO& q) const;
    int boostKey(const ItemVO& b) const;
    void fill(const std::string& rowTemplate, std::vector<std::any> items);
    bool closing_ = false;
    eng::Tween giftTween_;
};
