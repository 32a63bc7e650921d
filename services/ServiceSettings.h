#pragma once
// The one place for the online services' ids, addresses and plug-in class
// paths. Each has a default here; the addresses can be changed for a device
// through a stored preference (and the clock's for one run through the
// environment) without touching the code. On this computer no ad network,
// games service, store or notification plug-in exists, so most ids are only
// carried for the day a platform plug-in reads them.

#include <string>
#include <vector>

/** Ids, addresses and class paths of the online services, with their defaults. */
struct ServiceSettings {
    // ---- Network clock
    /** Stored preference with the clock's addresses, blank-separated. */
    static constexpr const char* CLOCK_URLS_PREF = "GMTTimerURLs";
    /** Environment variable that replaces the addresses for one run (blank-separated). */
    static constexpr const char* CLOCK_URLS_ENV = "TOUCHLINE_CLOCK_URLS";
    /** Three large public web sites asked over plain http for their Date header. */
    static inline const std::vector<std::string> DEFAULT_CLOCK_URLS = {
        "http://www.google.com", "http://www.wikipedia.org", "http://www.microsoft.com"};
    /** The clock's addresses: TOUCHLINE_CLOCK_URLS, else the preference, else the defaults; blanks
     *  and tabs separate them, anything but an http or https address is left out with a warning. */
    static std::vector<std::string> clockUrls();

    // ---- Video and banner ads
    /** The game's id at the video-ads service (preference "UAGameID"; none by default). */
    static std::string videoAdsGameId();
    /** The video-ads service's test mode (preference "UATestMode" = 1; off by default). */
    static bool videoAdsTestMode();
    /** Banner and full-screen unit ids at the banner network ("ADBannerUnitID", "ADInterstitialUnitID"). */
    static std::string bannerUnitId();
    static std::string interstitialUnitId();

    // ---- Games service
    /** Games-service ids of the four boards (a platform plug-in maps them to its own). */
    static constexpr const char* BOARD_TOTAL_GOALS = "board_total_goals";
    static constexpr const char* BOARD_TOTAL_ASSISTS = "board_total_assists";
    static constexpr const char* BOARD_COIN_KICK = "board_coin_kick";
    static constexpr const char* BOARD_MARKET_VALUE = "board_market_value";

    // ---- Store page, sharing, permissions, notifications
    /** The game's store page (preference "StorePageURL"); none on this computer. */
    static std::string storePageURL();
    /** Class path of the platform class that opens the app's settings page (none here). */
    static constexpr const char* SETTINGS_PAGE_CLASS = "";
    /** Class path of the notification plug-in's bridge (none here). */
    static constexpr const char* NOTIFICATION_BRIDGE_CLASS = "";
    /** Base addresses of the score rows' pictures: a social account's picture ("FBPictureBase") and
     *  any other player's ("ScoreImageBase"). */
    static std::string socialPictureBase();
    static std::string scoreImageBase();

    // ---- Event list and cloud replays
    // The event list's address and the cloud store's endpoints and identity pool are kept by the
    // modes and cloud code under their own preferences and variables; they are gathered here, under
    // those same names, as they land.
};
