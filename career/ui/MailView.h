#pragma once
// The inbox: the career's mails newest first, each a row that opens to its
// text and award, with the running and the signed contract a tap away.
// Leaving returns to the hub, or to the shop tab a mail pointed at.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "career/ui/ContractDetailView.h"
#include "core/career/MailVO.h"

#include <optional>
#include <string>

/** The inbox ("ui/league/MailView"). */
class MailView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MailView";
    static inline eng::Weak<MailView> instance;
    /** Seconds after the first frame during which back is ignored, and of the slide-out. */
    static constexpr float BACK_GUARD = 0.8f;
    static constexpr float HIDE_SECONDS = 1.0f;
    /** Seconds of the fade-in when the inbox comes back from a contract. */
    static constexpr float BACK_FADE = 0.4f;

    bool _needUpdate = false;
    bool _hiding = false;
    float _startTime = 0;
    bool goItemView = false;  ///< after closing: the shop's shoes tab
    bool goGtView = false;    ///< after closing: the shop's boosts tab
    bool goExpView = false;   ///< after closing: the shop's boosts tab with agentFirst
    bool agentFirst = true;
    bool goContractList = false;  ///< after closing: the transfer list (the dream-club mail)

    static MailView* create();
    void forceRefresh() { _needUpdate = true; }
    void refreshView();
    /** Adds a row at the top (nothing sends one). */
    void addMail(const MailVO& mail);
    void close();
    void onMyContract();
    void onNextContract();
    void onAllContract() {}
    void onCheckContract(const std::optional<PendingContractVO>& c, ContractDetailViewType type);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool own_ = false;
};
