#pragma once
// The remote settings: a small file fetched once per run that tunes the
// keeper's reaction delay in the kick scene and the strength of the user's
// club in the simulated match. Until it has loaded, or when it never loads,
// both multipliers stay 1, so the game plays normally offline. A failed
// fetch is tried again every 60 s of game time until one succeeds.

#include "engine/core/Component.h"
#include "engine/net/Http.h"

#include <string>

/** The persistent component that fetches "GlobalSetting.xml". */
class GlobalSetting : public eng::Component {
public:
    /** Scales the keeper's reaction delay; 0.3 to 2 after a load. */
    static inline float keeperReactMultiper = 1.0f;
    /** Scales the user's club's attack and defence in the simulated match; 0.3 to 3 after a load. */
    static inline float myAbilityMultiper = 1.0f;
    static inline eng::Weak<GlobalSetting> instance;

    /** Our settings file: the object "GlobalSetting.xml" in the bucket "kickeventsbucket". */
    static constexpr const char* DEFAULT_URL = "https://kickeventsbucket.s3.amazonaws.com/GlobalSetting.xml";
    /** The stored preference that replaces the address (a test server, a mirror). */
    static constexpr const char* URL_PREF = "GlobalSettingURL";
    /** Game seconds between a failed fetch and the next. */
    static constexpr float RETRY_SECONDS = 60.0f;
    /** Bounds of the two multipliers after a load. */
    static constexpr float KEEPER_MIN = 0.3f, KEEPER_MAX = 2.0f;
    static constexpr float ABILITY_MIN = 0.3f, ABILITY_MAX = 3.0f;

    /** The address fetched: the stored preference, else DEFAULT_URL. */
    static std::string URL();
    /** The element path of a key: "GlobalSetting>0>" + key + ">0>_text". */
    static std::string propertyString(const std::string& key);

    /** The file has been received once. */
    bool configLoaded = false;

    /** Stops the component's routines; unless the file has loaded, starts a fetch. */
    void startLoad();
    /** Applies a received file. */
    void onLoadConfigSuccess(const std::string& text);
    /** Sets the multipliers from a settings file's text, each clamped to its range; a value missing
     *  keeps its multiplier, one that is not a number gives the range's low end. */
    static void applySettings(const std::string& text);
    /** Fetches started by this component (for the debug panel and tests). */
    int requestsMade() const { return requests_; }
    /** Game time of the next try after a failure; negative when none is pending. */
    double retryAt() const { return retryAt_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    eng::Routine loadConfig();

    bool primary_ = false;  ///< this copy holds the instance
    double retryAt_ = -1;   ///< game time of the next startLoad; negative: none pending
    eng::HttpRequestId request_ = 0;
    bool answered_ = false;
    eng::HttpResponse answer_;
    int requests_ = 0;
};
