// The per-slot history store (XML in the stored preferences) and the gzip helper.

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/GZip.h"
#include "core/career/SeralizeUtil.h"
#include "tests/core/career/RichCareer.h"

#include <gtest/gtest.h>

namespace {

// A slot that was never stored reads as an empty list, which callers can tell apart from the
// missing value that unreadable text gives.
TEST(CookieForHistory, StoresEachSlotApartAndReadsBackWhole) {
    eng::test::Harness h;
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1).has_value());
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)
                    ->empty());  // never stored: an empty list, not none

    auto seasons = richcareer::history(13);
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 1, seasons);
    // Slot 2 gets a different, one-season history, so a store that mixed up the slots would show
    // in either read.
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 2, richcareer::history(1, 5));
    EXPECT_TRUE(eng::Prefs::hasKey("HISTORY_PREFIX_1"));
    auto back = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == seasons);  // names with <, &, quotes and non-ASCII letters survive
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2)->size(), 1u);

    ASSERT_TRUE(eng::Prefs::save());
    // Reloading replaces the values in memory with those of the file, so the next comparison
    // proves the text survived on disk and not only in the process.
    eng::Prefs::reload();  // through the preferences file
    EXPECT_TRUE(*CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1) == seasons);

    CookieForHistory::deleteSlot(1);
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->empty());
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2)->size(), 1u);
}

TEST(CookieForHistory, UnreadableTextGivesNoneWithAWarning) {
    eng::test::Harness h;
    // Three kinds of bad text: a season that is not a number, a document cut off before its
    // closing tags, and a well-formed one with the wrong root element.
    for (const char* text : {"<ArrayOfHistroyVO><HistroyVO><season>x</season></HistroyVO></ArrayOfHistroyVO>",
                             "<ArrayOfHistroyVO><HistroyVO>", "<Other/>"}) {
        eng::Prefs::setString("HISTORY_PREFIX_0", text);
        eng::Log::Capture log;
        EXPECT_FALSE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 0).has_value()) << text;
        EXPECT_TRUE(log.hasWarning("history of slot 0")) << text;
    }
}

TEST(SeralizeUtil, XmlFormNamesElementsAfterFields) {
    HistroyVO h;
    h.season = 3;
    // One default entry is enough to show the nesting: the list takes the field's name, each entry
    // the type's name, and isHome is true by default.
    h.roundRecords.resize(1);
    std::string xml = SeralizeUtil::SerializeObject(h, "HistroyVO");
    EXPECT_NE(xml.find("<season>3</season>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<roundRecords><RoundRecords><isHome>true</isHome>"), std::string::npos) << xml;
    // Elements it does not find keep their defaults.
    auto partial = SeralizeUtil::DeserializeObject<HistroyVO>("<HistroyVO><season>4</season></HistroyVO>", "HistroyVO");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->season, 4);
    EXPECT_EQ(partial->diffculty, 1);
    EXPECT_EQ(partial->trainTimes, 1);
}

TEST(GZip, RoundTripsAndWritesRfc1952) {
    std::vector<uint8_t> data;
    for (int i = 0; i < 100000; ++i) data.push_back(static_cast<uint8_t>((i * 7) ^ (i >> 5)));
    std::vector<uint8_t> packed = GZip::Compress(data);
    // A gzip member has at least a 10-byte header and an 8-byte trailer, 18 bytes before any
    // compressed data. This also guards the index reads below.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);  // gzip magic
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[2], 8);  // deflate
    auto back = GZip::Decompress(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
    // Empty input must come back as an empty buffer, not as a missing result.
    EXPECT_EQ(GZip::Decompress(GZip::Compress({}))->size(), 0u);

    // Two members one after the other read as their bytes joined.
    std::vector<uint8_t> a = {'a', 'b'}, b = {'c'};
    auto two = GZip::Compress(a);
    auto pb = GZip::Compress(b);
    two.insert(two.end(), pb.begin(), pb.end());
    EXPECT_EQ(*GZip::Decompress(two), (std::vector<uint8_t>{'a', 'b', 'c'}));
}

// Each failure gives no value and logs a warning, whether the stream ends early, fails its
// checksum or is not gzip at all.
TEST(GZip, DamagedOrOversizedStreamsGiveNone) {
    std::vector<uint8_t> zeros(1 << 20, 0);
    std::vector<uint8_t> packed = GZip::Compress(zeros);
    auto cut = packed;
    cut.resize(packed.size() / 2);
    auto flipped = packed;
    // The last eight bytes are the CRC-32 and then the length, four bytes each, so the sixth from
    // the end lies inside the CRC and the data itself stays intact.
    flipped[packed.size() - 6] ^= 0xFF;  // the stored CRC-32
    std::vector<uint8_t> plain = {'h', 'e', 'l', 'l', 'o'};
    for (const auto* bad : {&cut, &flipped, &plain}) {
        eng::Log::Capture log;
        EXPECT_FALSE(GZip::Decompress(*bad).has_value());
        EXPECT_TRUE(log.hasWarning("GZip"));
    }
    EXPECT_FALSE(GZip::Decompress(packed, 1000).has_value());  // a bomb stops at the limit
    // The limit is inclusive: output of exactly the allowed size, here 1 MiB, still succeeds.
    EXPECT_TRUE(GZip::Decompress(packed, zeros.size()).has_value());
}

}  // namespace
