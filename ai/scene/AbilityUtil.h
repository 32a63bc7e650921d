#pragma once
// The numbers the AI reads from the strength of the match's opponent, the
// user's place in the career (season and round), the score so far and, for
// the keeper, the league's difficulty and a remote multiplier. Outside
// league matches they fall back to fixed values (training nudges them by
// the goals of the run). Stateless: make one, call it once, drop it.

class KeeperAI;
class KeeperHoldBallAI;
class KeeperPenaltyAI;

/** What the ability rules read, gathered from the game's state at the moment of the call. */
struct AbilityInputs {
    int mode = 0;    ///< AttemptSession::mode as its number
    float a = 0.2f;  ///< opponent strength 0.2..0.99 (league mode)
    float g = 0;     ///< training progress 0..0.01
    bool haveCareer = false;
    int season = 1, round = 1;
    bool haveResult = false;   ///< a simulator with a running result exists
    int L = 0;                 ///< user's goals minus opponent's
    int leagueDifficulty = 0;  ///< 1..3 of the user's league when the current fixture is a league match, else 0
    float keeperReactMultiper = 1;
    bool isFreeKick = false, isCornor = false;
    bool haveSimulator = false;
    float dribbleRatio = 0;

    /** The inputs as the game stands now. */
    static AbilityInputs now();
};

/** The keeper's numbers. */
class InitKeeperAbility {
public:
    explicit InitKeeperAbility(AbilityInputs in = AbilityInputs::now()) : in(in) {}
    AbilityInputs in;

    void init(KeeperAI& ai);
    void initHoldBallSpd(KeeperHoldBallAI& ai);
    void initPenaltyAI(KeeperPenaltyAI& ai) { (void)ai; }
    /** Score factor on the reaction delay: > 1 for a trailing user early in the career, < 1 for a leading one. */
    float harderRatio() const;

    float reactDelay() const;
    float maxRunSpd() const;
    float maxJumpSpd() const;
    float reactDis() const;
    float holdBallSpd() const;
};

/** The opponent field players' numbers (filled into any state with these five fields). */
class InitEnemeyPlayerAbility {
public:
    explicit InitEnemeyPlayerAbility(AbilityInputs in = AbilityInputs::now()) : in(in) {}
    AbilityInputs in;

    /** Score factor on the reaction time, at most 1. */
    float harderRatio() const;
    float reactTime() const;
    float taclePassReactDis() const;
    float maxSpd() const;
    float slideTackeRatio() const;
    float collideBallNoReactTime() const;

    template <class T>
    void InitEnemeyPlayerAI(T& ai) const {
        ai.reactTime = reactTime();
        ai.taclePassReactDis = taclePassReactDis();
        ai.maxSpd = maxSpd();
        ai.slideTackeRatio = slideTackeRatio();
        ai.collideBallNoReactTime = collideBallNoReactTime();
    }
};

/** The dribble duel slider's two difficulty values (filled into any state with these fields). */
class InitDribblingAIAiblity {
public:
    explicit InitDribblingAIAiblity(AbilityInputs in = AbilityInputs::now()) : in(in) {}
    AbilityInputs in;

    float goodRatio() const;
    float slowRatio() const;

    template <class T>
    void InitDribblingAI(T& ai) const {
        ai.dSliderGoodRatio = goodRatio();
        ai.dSliderSlowRatio = slowRatio();
    }
};
