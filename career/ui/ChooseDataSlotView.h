#pragma once
// The save-slot picker ("ui/league/ChooseDataSlotView"): the three slots,
// to load a career (from the start page) or to keep the new one (the last
// step of a new career, which then makes it, asks about the games profile
// and goes to the hub).

#include "engine/core/Component.h"

#include "career/InitLeagueSession.h"

#include <string>

/** The slot picker. */
class ChooseDataSlotView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/ChooseDataSlotView";
    /** Opened to load a career (true) or to pick a slot for a new one (false). */
    bool forLoad = false;
    /** Game seconds of the slide-out before the next screen. */
    float hideDuration = 0.8f;
    static constexpr float REOPEN_DELAY = 0.8f;
    /** The new-career wizard's choices the career is made from (saving), handed back to the offers. */
    InitLeagueSessionPtr wizard;

    /** The picker for loading, or for saving the career of the wizard whose choices those are (none:
     *  nothing chosen). */
    static ChooseDataSlotView* create(bool forLoad, InitLeagueSessionPtr wizard = nullptr);
    /** Makes the new career in the slot; false (the picker stays, the player was told) when it could not. */
    bool onSave(int slotDex);
    /** Makes the slot's career current and loads the career scene. */
    void onLoad(int slotDex);
    /** Back: the start page (loading) or a new list of first-contract offers (saving). */
    void onCancel();

    void start() override;
    static void registerTemplate();

private:
    void hide(int direction);
    bool closing_ = false;
};
