#pragma once
// The career session: what the career needs between screens and scenes but does not save.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include "core/career/EncounterVO.h"
#include "core/data/BoostVO.h"

#include <memory>

class LeagueStatusVO;

/**
 * The fixture about to be played, the boosts armed for it, pacing flags and the change
 * notifications through which screens learn that coins, gems, experience, energy or items changed.
 * A component on its own object "LeagueSession", made by the first instance() call and kept across
 * scene loads until the career is left (QuitLeagueCommand destroys it). Main thread.
 */
class LeagueSession : public eng::Component {
public:
    /** A notification without arguments; raising it calls every handler in the order added. */
    using OnNoParamDelegate = eng::Event<>;

    /** How long after a view starts sliding out the shop commands stay shut, in game seconds. */
    static constexpr float SLIDE_UI_SECONDS = 1.0f;
    /** randomValue is drawn from 1 to this, both included. */
    static constexpr int MAX_RANDOM_VALUE = 99998;

    bool isPracticeForCoinKick = false;  ///< the training run being started is a practice run
    double _slideUITime = 0;             ///< engine game time when a view last started to slide out
    OnNoParamDelegate onCoinChange;
    OnNoParamDelegate onGemChange;
    OnNoParamDelegate onExpChange;
    OnNoParamDelegate onEnergyChange;
    OnNoParamDelegate onItemExpire;
    OnNoParamDelegate onItemAdd;
    OnNoParamDelegate onBuyPack;
    OnNoParamDelegate onItemViewStartClose;
    OnNoParamDelegate onItemViewShow;
    OnNoParamDelegate onItemViewHide;
    OnNoParamDelegate onReplaySlotChange;
    /** The experience boost armed for the match (an empty boost: none). */
    BoostVOPtr expBoost = std::make_shared<const BoostVO>();
    /** The coin boost armed for the match (an empty boost: none). */
    BoostVOPtr coinBoost = std::make_shared<const BoostVO>();
    /** A rewarded video was just watched on the post-match screen: the next screens skip their ad. */
    bool showAwardAD = false;
    /** Drawn anew each time evo is set, 1..99998; the kick scene's repeatable draws add it to their seed. */
    int randomValue = 0;

    /** The kit ids the two sides wear in the user's next match (0 or below: not chosen, the side wears
     *  its own). */
    struct MatchKits {
        int mine = 0;    ///< the user's side
        int theirs = 0;  ///< the opponents
        bool operator==(const MatchKits&) const = default;
    };
    /** The next match's kits: picked by the pre-match panel or the kit picker, kept through the match's
     *  chances and cleared after the user's match and whenever the hub or the event list opens. */
    MatchKits kits;
    /** The kits of the session, none chosen while there is no session. Makes no session. */
    static MatchKits currentKits() { return hasInstance() ? instance().kits : MatchKits{}; }
    /** The next match chooses its kits again. Makes no session (a new one has none chosen). */
    static void clearKits() {
        if (hasInstance()) instance().kits = {};
    }

    /** The session, made (on its own object, kept across scene loads) when there is none. */
    static LeagueSession& instance();
    /** Whether a session exists, without making one. */
    static bool hasInstance() { return s_instance.get() != nullptr; }
    /** The training run of the career (null: none) is a practice run: the player chose one
     *  (isPracticeForCoinKick), or there is no career (a run from the start page), so there is nothing
     *  to pay or to stamp. Makes no session. */
    static bool isPracticeTraining(const LeagueStatusVO* career);

    /** The user's next or current fixture; null when none is set. */
    const std::shared_ptr<EncounterVO>& evo() const { return _evo; }
    /** Stores the fixture and draws randomValue anew. */
    void setEvo(std::shared_ptr<EncounterVO> fixture);

    /** A view starts to slide out now. */
    void slidingUI();
    /** No more than SLIDE_UI_SECONDS of game time has passed since the last slidingUI(). */
    bool isSlideUI() const;

    /** The record has item or mail changes that the item view or the mail view saves when it closes. */
    bool needSave() const { return _needSave; }
    void setNeedSave(bool on) { _needSave = on; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /** Every notification, for giving them their empty handler and clearing them. */
    OnNoParamDelegate* events_[11] = {&onCoinChange,   &onGemChange,    &onExpChange,       &onEnergyChange,
                                      &onItemExpire,   &onItemAdd,      &onBuyPack,         &onItemViewStartClose,
                                      &onItemViewShow, &onItemViewHide, &onReplaySlotChange};
    std::shared_ptr<EncounterVO> _evo;
    bool _needSave = false;

    static inline eng::Weak<LeagueSession> s_instance;
};
