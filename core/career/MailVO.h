/*
 * Describes an inbox mail as a plain value whose kind is a string compared by content, not an
 * enum. The career record holds its mails by value, so these fields are part of what a save keeps.
 * The named kinds are shared inline constants, also gathered in one list, and mails paired with a
 * contract offer are recognised by a prefix that none of the listed kinds has.
 */
#pragma once
// One inbox mail and the mail types.

#include <string>
#include <vector>

/** A mail of the career inbox: its type, the club, its award and whether it was read and paid. */
struct MailVO {
    // Mail types: each holds its own name.
    static inline const std::string CLUB_NEW_JOIN = "CLUB_NEW_JOIN";
    // Being inline, each constant is one object shared by every source file that includes this
    // header, with no definition elsewhere.
    static inline const std::string CLUB_HALF_CHAMPION = "CLUB_HALF_CHAMPION";
    static inline const std::string CLUB_OWN_SCORER = "CLUB_OWN_SCORER";
    static inline const std::string CLUB_HAT_TRICK = "CLUB_HAT_TRICK";
    // The number is just part of the text; nothing in this type reads a count from it, so another
    // threshold needs its own constant.
    static inline const std::string CLUB_WIN_3 = "CLUB_WIN_3";
    static inline const std::string CLUB_WIN_5 = "CLUB_WIN_5";
    static inline const std::string CLUB_WIN_10 = "CLUB_WIN_10";
    static inline const std::string CLUB_LOSE_3 = "CLUB_LOSE_3";
    static inline const std::string CLUB_LOSE_5 = "CLUB_LOSE_5";
    // The spelling is part of the stored value. Correcting the text here would make mails saved
    // with the old text compare unequal to the constant.
    static inline const std::string CLUB_POOR_PERFORMENCE = "CLUB_POOR_PERFORMENCE";
    static inline const std::string CLUB_GOOD_PERFORMENCE = "CLUB_GOOD_PERFORMENCE";
    static inline const std::string CLUB_GREAT_PERFORMENCE = "CLUB_GREAT_PERFORMENCE";
    static inline const std::string CLUB_AMAZING_PERFORMENCE = "CLUB_AMAZING_PERFORMENCE";
    static inline const std::string CLUB_PERFECT_PERFORMENCE = "CLUB_PERFECT_PERFORMENCE";
    static inline const std::string SET_EXPECT_TEAM = "SET_EXPECT_TEAM";
    // The kind carries no amounts: coins, gems and the item of a mail are held in awardCoins,
    // awardGems, itemID and freeRound.
    static inline const std::string FREE_SHOES = "FREE_SHOES";
    static inline const std::string FREE_ENERGY = "FREE_ENERGY";
    static inline const std::string FREE_GEMS = "FREE_GEMS";
    static inline const std::string ITEM_EXPIRE = "ITEM_EXPIRE";
    static inline const std::string REVIEW = "REVIEW";
    static inline const std::string CLUB_STAR_MAN_5 = "CLUB_STAR_MAN_5";
    static inline const std::string CLUB_STAR_MAN_10 = "CLUB_STAR_MAN_10";
    static inline const std::string CLUB_STAR_MAN_20 = "CLUB_STAR_MAN_20";
    static inline const std::string BEST_PLAYER = "BEST_PLAYER";
    static inline const std::string CUP_CHAMPION_LEAGUE = "CUP_CHAMPION_LEAGUE";
    static inline const std::string CUP_CHAMPION_NATION = "CUP_CHAMPION_NATION";
    static inline const std::string CUP_END_NATION = "CUP_END_NATION";
    static inline const std::string CUP_END_LEAGUE = "CUP_END_LEAGUE";
    static inline const std::string JOIN_NATIONAL_TEAM = "JOIN_NATIONAL_TEAM";
    // A new kind belongs above TYPES and also has to be added to it. The list copies the strings
    // when it is initialised, and these members are initialised in the order they are declared, so
    // a constant placed below it would be copied before it exists.
    static inline const std::string JOIN_WC_CONDITION = "JOIN_WC_CONDITION";
    /** Every type above, in that order. */
    static inline const std::vector<std::string> TYPES = {CLUB_NEW_JOIN,
                                                          CLUB_HALF_CHAMPION,
                                                          CLUB_OWN_SCORER,
                                                          CLUB_HAT_TRICK,
                                                          CLUB_WIN_3,
                                                          CLUB_WIN_5,
                                                          CLUB_WIN_10,
                                                          CLUB_LOSE_3,
                                                          CLUB_LOSE_5,
                                                          CLUB_POOR_PERFORMENCE,
                                                          CLUB_GOOD_PERFORMENCE,
                                                          CLUB_GREAT_PERFORMENCE,
                                                          CLUB_AMAZING_PERFORMENCE,
                                                          CLUB_PERFECT_PERFORMENCE,
                                                          SET_EXPECT_TEAM,
                                                          FREE_SHOES,
                                                          FREE_ENERGY,
                                                          FREE_GEMS,
                                                          ITEM_EXPIRE,
                                                          REVIEW,
                                                          CLUB_STAR_MAN_5,
                                                          CLUB_STAR_MAN_10,
                                                          CLUB_STAR_MAN_20,
                                                          BEST_PLAYER,
                                                          CUP_CHAMPION_LEAGUE,
                                                          CUP_CHAMPION_NATION,
                                                          CUP_END_NATION,
                                                          CUP_END_LEAGUE,
                                                          JOIN_NATIONAL_TEAM,
                                                          JOIN_WC_CONDITION};

    // Any text is accepted, since nothing checks it against TYPES. The empty default matches no
    // listed kind and is not a contract mail.
    std::string type;
    int team = 0;  ///< the user's club when the mail was sent
    // Independent of awardGot: both start false and nothing here links them, so a mail can be read
    // while its award is still open.
    bool readed = false;
    int awardCoins = 0;
    int awardGems = 0;
    bool awardGot = false;
    int startRound = 0;  ///< the career round when the mail was sent
    int itemID = 0;      ///< item granted, 0 for none
    // The default of 10 stands even in a mail that grants no item, so itemID has to be tested
    // before this is used.
    int freeRound = 10;  ///< rounds the granted item lasts
    int gtNum = 0;
    int id = 0;  ///< the length of the mail list when the mail was appended

    /** Whether the mail pairs with a contract offer (its type begins with "CONTRACT_"). */
    bool isForContrast() const { return type.rfind("CONTRACT_", 0) == 0; }

    // Compares every field, including readed and awardGot, so reading a mail makes it differ from
    // an earlier copy. The defaulted comparison of the whole career record relies on this one.
    bool operator==(const MailVO&) const = default;
};
