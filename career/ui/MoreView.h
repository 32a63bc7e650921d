#pragma once
// The hub's more menu: back to the start page, the games profile, the
// career history, the skills, the club and kit editor, the running
// contract, the event matches and the partner's page, or back to the hub.

#include "engine/core/Component.h"

#include <string>

/** The more menu ("ui/league/MoreView"). */
class MoreView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MoreView";
    /** Level from which the event matches open. */
    static constexpr int EVENT_LEVEL = 10;
    /** Stored setting with the partner page's address; without one the button stays hidden. */
    static constexpr const char* PARTNER_URL_PREF = "PartnerPageURL";

    float hideDuration = 0.7f;
    bool _destroyed = false;

    static MoreView* create();
    void onMainMenu();
    void onGPlay();
    void onStats();
    void onSKill();
    void onKit();
    void showContract();
    void onEvent();
    void onBack();
    void visitPolish();
    /** The games profile connected: one green toast. */
    void onCoonectGPlay();
    /** The common slide-out. */
    void onClose();

    void awake() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void unsubscribe();
    int connectId_ = 0;
    bool closing_ = false;
};
