// The slot file format: round trip, stable bytes, and every kind of damage loading as no career.

#include "core/career/BinaryArchive.h"
#include "core/career/SaveFile.h"
#include "core/career/SaveSchema.h"
#include "tests/core/career/RichCareer.h"

#include <gtest/gtest.h>

namespace {

/** A file around a payload, with any format version (the version is outside the checksum). */
std::vector<uint8_t> withHeader(const std::vector<uint8_t>& payload, uint16_t version = SaveFile::kFormatVersion) {
    // Packing computes the checksum over the given payload, so even a payload with faults inside
    // gets a matching one. The version is then overwritten as two bytes, low byte first.
    std::vector<uint8_t> out = SaveFile::pack(payload);
    out[4] = static_cast<uint8_t>(version);
    out[5] = static_cast<uint8_t>(version >> 8);
    return out;
}

// Comparing whole records covers every field the equality looks at; the single checks after it pin
// down order and a few values, so a failure says more than that something differs.
TEST(SaveFile, RichLateCareerRoundTripsFieldForFieldInOrder) {
    LeagueStatusVO rich = richcareer::make();
    std::vector<uint8_t> bytes = SaveFile::encode(rich);
    SaveFile::Result r = SaveFile::decode(bytes);
    ASSERT_EQ(r.status, SaveFile::Status::Ok) << r.reason;
    EXPECT_TRUE(*r.record == rich);
    // The leagues keep the order they were inserted in (not sorted: "8_1" came first).
    ASSERT_EQ(r.record->teamsStatus.size(), rich.teamsStatus.size());
    EXPECT_EQ(r.record->teamsStatus.entries().front().first, "8_1");
    for (size_t i = 0; i < rich.teamsStatus.size(); ++i)
        EXPECT_EQ(r.record->teamsStatus.entries()[i].first, rich.teamsStatus.entries()[i].first);
    ASSERT_NE(r.record->myTeamStatus(), nullptr);
    EXPECT_EQ(r.record->myTeamStatus()->id, 45);
    EXPECT_EQ(r.record->myTeamStatus()->simpleRoundRecords.size(), 38u);
    RecordProperty("fileBytes", static_cast<int>(bytes.size()));
    EXPECT_EQ(r.record->myPlayerName, rich.myPlayerName);
    // The last offer has p = 5, so 0.6 + 0.01 * 5 = 0.65.
    EXPECT_FLOAT_EQ(r.record->pendingContracts[5].contract.passRatio, 0.65f);
    EXPECT_EQ(r.record->lastTrainTime, 1714000000.25);
}

// Equal bytes after a load mean that nothing is lost, reordered or added by a round trip, for
// several seeds and for an empty record.
TEST(SaveFile, SaveLoadSaveGivesIdenticalBytes) {
    for (uint64_t seed : {1u, 7u, 99u}) {
        std::vector<uint8_t> first = SaveFile::encode(richcareer::make(seed));
        SaveFile::Result r = SaveFile::decode(first);
        ASSERT_EQ(r.status, SaveFile::Status::Ok);
        EXPECT_EQ(SaveFile::encode(*r.record), first);
    }
    // A new record too: no optional contract, empty lists.
    LeagueStatusVO fresh;
    auto bytes = SaveFile::encode(fresh);
    auto r = SaveFile::decode(bytes);
    ASSERT_EQ(r.status, SaveFile::Status::Ok);
    EXPECT_FALSE(r.record->myContract.has_value());
    EXPECT_EQ(SaveFile::encode(*r.record), bytes);
}

TEST(SaveFile, NegativeAndExtremeNumbersSurvive) {
    LeagueStatusVO v;
    v.lastAddSKillDex = -1;
    v.lastWatchADWeek = INT32_MIN;
    v.coin = INT32_MAX;
    // Integers are stored zigzag in 7-bit groups, so these values sit at the edges: -64 becomes
    // 127 and fits one byte, -65 becomes 129 and needs two, and INT32_MIN takes all five.
    v.expectTeams = {0, -1, 1, INT32_MIN, INT32_MAX, 127, 128, -64, -65};
    v.energyBeginTime = -0.0;
    auto r = SaveFile::decode(SaveFile::encode(v));
    ASSERT_EQ(r.status, SaveFile::Status::Ok);
    EXPECT_TRUE(*r.record == v);
}

TEST(SaveFile, TruncatedFilesLoadAsNone) {
    std::vector<uint8_t> bytes = SaveFile::encode(richcareer::make());
    // The cuts run from an empty file through the first bytes to a file missing only its last
    // byte. Each must be refused without reading past the end.
    for (size_t keep : {size_t{0}, size_t{3}, size_t{19}, size_t{20}, size_t{21}, bytes.size() / 2, bytes.size() - 1}) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_EQ(SaveFile::decode(cut).status, SaveFile::Status::Damaged) << "kept " << keep;
    }
}

TEST(SaveFile, BitFlipsAnywhereLoadAsNone) {
    std::vector<uint8_t> bytes = SaveFile::encode(richcareer::make());
    eng::Rng g(3);
    // Fixed positions cover the start of the file and its last byte; the random ones come from a
    // fixed seed, so a failure can be repeated.
    std::vector<size_t> positions = {0, 4, 6, 8, 12, 16, 20, 21, bytes.size() - 1};
    for (int i = 0; i < 40; ++i) positions.push_back(static_cast<size_t>(g.range(0, static_cast<int>(bytes.size()))));
    for (size_t at : positions) {
        for (int bit : {0, 7}) {
            auto bad = bytes;
            bad[at] ^= static_cast<uint8_t>(1u << bit);
            SaveFile::Result r = SaveFile::decode(bad);
            // A flip in the version's high bits may read as a newer game; never as a career.
            EXPECT_NE(r.status, SaveFile::Status::Ok) << "byte " << at << " bit " << bit;
            EXPECT_EQ(r.record, nullptr);
        }
    }
}

TEST(SaveFile, ForeignAndNewerFilesAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        SaveFile::Status want;
    };
    std::vector<uint8_t> payload = SaveFile::encodePayload(LeagueStatusVO{});
    std::vector<uint8_t> xml = {'<', '?', 'x', 'm', 'l', ' ', 'v', 'e', 'r', 's', 'i', 'o',
                                'n', '=', '"', '1', '"', '?', '>', '<', 'a', '/', '>'};
    auto longer = withHeader(payload);
    longer.push_back(0);
    auto shortDeclared = withHeader(payload);
    // The length is stored low byte first at offset 8, so this declares one byte less than the
    // stream yields, while setting byte 11, the highest, declares about 2 GB.
    shortDeclared[8] -= 1;  // the payload length is outside the checksum
    auto huge = withHeader(payload);
    huge[11] = 0x7F;
    const Case cases[] = {
        {"another program's file", xml, SaveFile::Status::Damaged},
        {"a newer game's file", withHeader(payload, SaveFile::kFormatVersion + 1), SaveFile::Status::Newer},
        {"format version 0", withHeader(payload, 0), SaveFile::Status::Damaged},
        {"a byte after the stored stream", longer, SaveFile::Status::Damaged},
        {"a stream longer than its payload length", shortDeclared, SaveFile::Status::Damaged},
        {"a payload length of 2 GB", huge, SaveFile::Status::Damaged},
    };
    // A newer format has its own status, so a caller can tell a file from a later game from a
    // damaged one.
    for (const Case& c : cases) EXPECT_EQ(SaveFile::decode(c.bytes).status, c.want) << c.what;
}

TEST(SaveFile, PayloadFaultsBehindAValidChecksumAreCaught) {
    // Hand-made payloads with a correct header and checksum: the counts inside must still fit.
    auto payloadWith = [](auto&& tweak) {
        // A valid name is written first, so the tweak places its bytes where the reader expects
        // the field after it. A plain checksum test cannot catch these cases; the reader has to
        // check each count and value itself.
        std::vector<uint8_t> p;
        BinaryWriter w(p);
        std::string name = "x";
        w.value(name);
        tweak(w, p);
        w.finish();
        return withHeader(p);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"a list count far beyond the bytes", payloadWith([](BinaryWriter& w, auto&) { w.varint(0xFFFFFFF0u); })},
        {"a varint of six bytes", payloadWith([](BinaryWriter& w, auto&) {
             // A 32-bit value needs at most five groups of 7 bits, so a fifth byte that still says
             // more follow is already an error. The bytes go straight into the buffer because the
             // writer would not produce them.
             w.finish().insert(w.finish().end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01});
         })},
        {"a flag of 2", payloadWith([](BinaryWriter& w, auto&) {
             int n = 9;
             w.value(n);
             // A flag is one byte, 0 or 1; any other value is refused and not read as true.
             w.finish().push_back(2);
         })},
        {"the record cut short", payloadWith([](BinaryWriter&, auto&) {})},
    };
    for (const Case& c : cases) {
        SaveFile::Result r = SaveFile::decode(c.bytes);
        EXPECT_EQ(r.status, SaveFile::Status::Damaged) << c.what;
        // The reason text must be filled too, so that a refused file can be explained.
        EXPECT_FALSE(r.reason.empty()) << c.what;
    }
}

TEST(SaveFile, RepeatedLeagueKeyIsDamage) {
    LeagueStatusVO v;
    // Looking up a missing key creates it, so these lines add two leagues with empty team lists.
    v.teamsStatus["1_1"];
    v.teamsStatus["1_2"];
    std::vector<uint8_t> p = SaveFile::encodePayload(v);
    // Both keys have the same length: rename the second to the first.
    std::string s(p.begin(), p.end());
    size_t at = s.find("1_2");
    ASSERT_NE(at, std::string::npos);
    // Changing one character in place keeps the stored string length and all later bytes valid.
    // The header is built afterwards, so the checksum matches and only the repeated key can cause
    // the refusal.
    p[at + 2] = '1';
    EXPECT_EQ(SaveFile::decode(withHeader(p)).status, SaveFile::Status::Damaged);
}

// An erased key that is added again counts as new and goes to the end, giving b, c, d, a. Lookup
// must still find d after the entries behind the erased one have moved up.
TEST(OrderedMap, KeepsInsertionOrderThroughErase) {
    OrderedMap<std::string, int> m;
    for (const char* k : {"b", "a", "c", "d"}) m[k] = k[0];
    m.erase("a");
    m["a"] = 1;
    std::string order;
    for (auto& [k, v] : m) order += k;
    EXPECT_EQ(order, "bcda");
    EXPECT_EQ(*m.find("d"), 'd');
}

}  // namespace

// The writer fills the buffer's spare room through a cursor: the bytes must be the documented
// encoding whatever the buffer held before and however often it has to grow on the way.
TEST(BinaryWriter, WritesTheDocumentedBytesAcrossGrowthAndAfterExistingBytes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> before;
        size_t reserve;
    };
    const Case cases[] = {
        {"empty, no room", {}, 0},
        {"bytes already there", {7, 7, 7}, 0},
        {"room for everything", {}, 1 << 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out = c.before;
        // Without spare room the writer has to grow the buffer many times; with 65536 bytes
        // reserved, the roughly 48000 written here fit without growing.
        out.reserve(c.reserve);
        std::vector<uint8_t> expected = c.before;
        {
            BinaryWriter w(out);
            for (int i = 0; i < 3000; ++i) {
                int v = (i % 7 == 0) ? -i * 40503 : i * i;  // one to five varint bytes
                w.value(v);
                // Zigzag folds the sign into the lowest bit, so small negative numbers stay short:
                // 0, -1, 1, -2 become 0, 1, 2, 3.
                const uint32_t z = (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
                for (uint32_t u = z;; u >>= 7) {
                    // The high bit marks that more bytes follow. For i = 20 the value 400 becomes
                    // 800 after zigzag, written as 0xA0 and then 0x06.
                    expected.push_back(static_cast<uint8_t>(u >= 0x80 ? (u | 0x80) : u));
                    if (u < 0x80) break;
                }
                std::string s(static_cast<size_t>(i % 5), 'a' + static_cast<char>(i % 26));
                w.value(s);
                // The length is a varint as well, but at most 4 here, so it takes a single byte.
                expected.push_back(static_cast<uint8_t>(s.size()));
                expected.insert(expected.end(), s.begin(), s.end());
                bool flag = i % 2 == 0;
                w.value(flag);
                expected.push_back(flag ? 1 : 0);
                double d = i * 0.25;
                w.value(d);
                // The expected bytes are the double's eight bytes as they lie in memory, with no
                // varint step.
                const auto* db = reinterpret_cast<const uint8_t*>(&d);
                expected.insert(expected.end(), db, db + 8);
            }
            EXPECT_EQ(w.finish(), expected);
            int more = 5;
            w.value(more);  // writing goes on after a finish
            // Zigzag turns 5 into 10. This byte is compared only after the writer's scope has
            // closed.
            expected.push_back(10);
        }
        EXPECT_EQ(out, expected);  // and the writer's end trims the rest
    }
}
