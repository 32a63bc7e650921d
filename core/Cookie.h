#pragma once
// Device-wide settings and one-way flags in the stored preferences. They
// belong to the device, not to a career. A one-way flag is stored as the
// text "true" and can never be cleared: every setter writes "true" whatever
// it is given.

#include <string>

/** The stored preference flags of the device. */
class Cookie {
public:
    // Presence flags: true when the key exists at all.
    static bool teamInfoHint();
    static void setTeamInfoHint(bool ignored);
    static bool isGPConnectedBefore();
    static void setIsGPConnectedBefore(bool ignored);
    static bool noAds();
    static void setNoAds(bool ignored);
    static bool seeWCPack();
    static void setSeeWCPack(bool ignored);

    // Content flags: true when the stored text is neither missing nor empty.
    static bool choosedCloth();
    static void setChoosedCloth(bool ignored);
    static bool gameFirstStart();
    static void setGameFirstStart(bool ignored);
    static bool isReviewd();  ///< key "PREVIEW"
    static void setIsReviewd(bool ignored);
    static bool submitScoreHint();
    static void setSubmitScoreHint(bool ignored);
    static bool cupHint();
    static void setCupHint(bool ignored);
    /** The tutorial's finished screen was confirmed or the tutorial skipped: the start page offers the
     *  challenge levels and training from then on. */
    static bool tutoFinished();
    static void setTutoFinished(bool ignored);

    /** The chosen text language id, 0 until one is stored; LANG_NOT_A_NUMBER when what is stored
     *  is not a number. */
    static int langID();
    static constexpr int LANG_NOT_A_NUMBER = -1;
    static void setLangID(int id);

    /** Best stars of a challenge page, 0 when none are stored. */
    static int getPageStar(int page);
    /** Stores star only when it beats the stored value; stars never go down. */
    static void setPageStar(int page, int star);
    /** Page 1 is always open; another page is open in debug or when the previous page has a star. */
    static bool unlocked(int page);

private:
    static bool byPresence(const std::string& key);
    static bool byContent(const std::string& key);
    static void setFlag(const std::string& key);
};
