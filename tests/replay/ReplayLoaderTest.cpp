// Replay files are outside input: the loader refuses every damaged file with
// a warning naming its first fault and no crash; floats are written so they
// read back bit for bit; the file name gives the replay's identity; and the
// size caps are what our writer makes of the largest record the checks allow.
#include "ReplayFixture.h"
#include "core/career/GZip.h"
#include "kickscene/ClipLibrary.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

/** A small valid record: keeper, one team-mate, one opponent, two frames, a sound and a kick. */
ReplayData smallRecord() {
    // Every value here is legal, since the refusal cases each start from this record and must be
    // turned down for their own damage alone.
    ReplayData r;
    for (int i = 0; i < 2; ++i) {
        FrameData f;
        f.ball = ReplayObjectVO{};
        // The ball is at x 0 and then 0.25. Its z of 30 also serves as the text <z>30</z> that the
        // NaN and infinity cases replace.
        f.ball->pos = {0.25f * static_cast<float>(i), 0.11f, 30};
        f.keeper = ReplayObjectVO{};
        f.friends = {ReplayObjectVO{}};
        f.enemeys = {ReplayObjectVO{}};
        f.interval = 16;
        r.frames.push_back(f);
    }
    // The stamps 0 and 1 lie inside the two frames. The volume 0.5 is the text the "1.5x" case
    // edits, and the kick carries no sound name.
    r.events = {ReplayEventData(ReplayEventData::SOUND, 0, "groundHitBallSound", 0.5f),
                ReplayEventData(ReplayEventData::KICK, 1, std::nullopt, 1)};
    return r;
}

// Stops at plain XML so that a case can still edit the text before gz() compresses it. The name
// goes into the XML and need not match the file it is later written to.
std::string xmlOf(const ReplayData& r, const std::string& name = "R_1_0_0_0_0_0.rp0") {
    CompleteReplayData c;
    c.name = name;
    c.data = r;
    return ReplayXmlWriter::write(c);
}

// Compresses whatever text it is given, valid record or not, so a case can reach the checks that
// come after unpacking.
std::vector<uint8_t> gz(const std::string& xml) {
    return GZip::Compress(xml.data(), xml.size(), 9);
}

/** The text with its first occurrence of from replaced. */
std::string edit(std::string s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    // If the writer's text changes, the case fails here with the missing text instead of quietly
    // testing an undamaged file. EXPECT does not stop the test, so the guard below is needed to
    // keep replace() from throwing on npos.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Comparing bits tells -0 from 0, which == calls equal: they are 0x80000000 and 0x00000000. The
// memcpy reads the bits without breaking the aliasing rules.
uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class ReplayLoading : public ReplayFixture {};

}  // namespace

TEST_F(ReplayLoading, DamagedFilesAreRefusedWithTheirFirstFaultAndNoCrash) {
    // The lambdas in the table capture this by reference and run only in the loop below, so it has
    // to outlive the table.
    const std::string good = xmlOf(smallRecord());
    struct Case {
        const char* what;
        // Built on demand: the bytes of a case are made when the loop reaches it, not when the
        // table is set up.
        std::function<std::vector<uint8_t>()> bytes;
        const char* fault;
    };
    // Damage that a ReplayData can hold is made in the record and then written; damage that it
    // cannot, such as "1.5x" in a float, is made by editing the XML text.
    const Case cases[] = {
        {"truncated gzip",
         [&] {
             auto b = gz(good);
             // The first half keeps the gzip header, so the data still passes as gzip and the
             // fault lies in the stream that ends too early.
             b.resize(b.size() / 2);
             return b;
         },
         "not a whole gzip stream"},
        {"a gzip bomb",
         [] { return gz("<CompleteReplayData><name>" + std::string(ReplayFormat::MAX_XML_BYTES + 1, 'a')); },
         "unpacks to more than"},
        {"not gzip", [&] { return std::vector<uint8_t>(good.begin(), good.end()); }, "not a gzip file"},
        {"not XML", [] { return gz("this is <not> XML <<"); }, "not XML"},
        {"wrong root",
         [&] { return gz(edit(edit(good, "<CompleteReplayData>", "<Replay>"), "</CompleteReplayData>", "</Replay>")); },
         "not <CompleteReplayData>"},
        {"no data", [] { return gz("<CompleteReplayData><name>R_1_0_0_0_0_0.rp0</name></CompleteReplayData>"); },
         "no data"},
        {"0 frames",
         [] {
             ReplayData r = smallRecord();
             r.frames.clear();
             return gz(xmlOf(r));
         },
         "0 frames"},
        {"902 frames",
         [] {
             ReplayData r = smallRecord();
             // The added frames are copies of a valid one, which leaves the count as the only
             // fault.
             r.frames.resize(902, r.frames[0]);
             return gz(xmlOf(r));
         },
         "902 frames"},
        {"uneven counts",
         [] {
             ReplayData r = smallRecord();
             // Frame 0 sets the expected count of 1; frame 1 now has 2 and is the one reported.
             r.frames[1].friends.push_back({});
             return gz(xmlOf(r));
         },
         "2 bodies where the first frame has 1"},
        {"31 opponents",
         [] {
             ReplayData r = smallRecord();
             // Changed in every frame, because growing only one would be refused for uneven counts
             // instead of for the limit.
             for (auto& f : r.frames) f.enemeys.resize(31);
             return gz(xmlOf(r));
         },
         "more than 30"},
        {"a frame without a ball",
         [] {
             ReplayData r = smallRecord();
             r.frames[1].ball.reset();
             return gz(xmlOf(r));
         },
         "no ball"},
        {"a keeper in some frames only",
         [] {
             ReplayData r = smallRecord();
             r.frames[1].keeper.reset();
             return gz(xmlOf(r));
         },
         "no keeper in an attempt with one"},
        {"a keeper without one",
         [] {
             ReplayData r = smallRecord();
             // Frame 0 keeps its keeper against the flag and is the fault. Frame 1 loses its own
             // and so agrees with the flag.
             r.haveKeepr = false;
             r.frames[1].keeper.reset();
             return gz(xmlOf(r));
         },
         "a keeper in an attempt without one"},
        {"101 events",
         [] {
             ReplayData r = smallRecord();
             r.events.resize(101, r.events[1]);
             return gz(xmlOf(r));
         },
         "101 events"},
        {"event type 9",
         [] {
             ReplayData r = smallRecord();
             r.events[1].type = 9;
             return gz(xmlOf(r));
         },
         "9 is not an event type"},
        {"an unknown enum", [&] { return gz(edit(good, "<camType>FORWARD</camType>", "<camType>BEHIND</camType>")); },
         "unknown name \"BEHIND\""},
        {"1.5x", [&] { return gz(edit(good, "<soundVol>0.5</soundVol>", "<soundVol>1.5x</soundVol>")); },
         "\"1.5x\" is not a number"},
        {"a fraction for a whole number", [&] { return gz(edit(good, "<team1>0</team1>", "<team1>1.5</team1>")); },
         "\"1.5\" is not a whole number"},
        {"NaN", [&] { return gz(edit(good, "<z>30</z>", "<z>nan</z>")); }, "is not finite"},
        {"infinity", [&] { return gz(edit(good, "<z>30</z>", "<z>inf</z>")); }, "is not finite"},
        {"an over-long name", [] { return gz(xmlOf(smallRecord(), "R_1_0_0_0_0_0" + std::string(250, 'x') + ".rp0")); },
         "longer than 255 bytes"},
        {"interval 101",
         [] {
             ReplayData r = smallRecord();
             r.frames[0].interval = 101;
             return gz(xmlOf(r));
         },
         "101 is not 0 to 100"},
        {"a clip outside the library",
         [] {
             ReplayData r = smallRecord();
             r.frames[0].friends[0].aniDex = 999;
             return gz(xmlOf(r));
         },
         "999 is not a clip"},
        {"a file over the size cap", [] { return std::vector<uint8_t>(ReplayFormat::MAX_FILE_BYTES + 1, 0x1f); },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same name is written over for each case, and it is well formed, so a refusal comes
        // from the contents.
        const std::string name = "R_1_5_0_1_2_0.rp0";
        writeFile(name, c.bytes());
        // Begun anew in each pass, so a warning from an earlier case cannot satisfy this one.
        eng::Log::Capture log;
        std::optional<std::vector<uint8_t>> raw;
        std::shared_ptr<ReplayData> record = loadThroughLoader(name, &raw);
        EXPECT_FALSE(record);
        // A refused file must hand over neither a record nor its bytes.
        EXPECT_FALSE(raw);
        EXPECT_TRUE(log.hasWarning(c.fault))
            << (log.warnings().empty() ? std::string("no warning") : log.warnings().back());
        EXPECT_FALSE(StageLoading::instance) << "the loading overlay stays up after a refusal";
    }
    // The same checks hold for the direct read, and the valid record itself loads.
    std::vector<uint8_t> raw;
    // The file name differs from the name inside the XML, R_1_0_0_0_0_0.rp0, and the load must
    // still succeed.
    writeFile("R_1_5_0_1_2_0.rp0", gz(good));
    EXPECT_TRUE(CookieForReplay::loadReplay("R_1_5_0_1_2_0.rp0", raw));
    EXPECT_FALSE(raw.empty());
    eng::Log::Capture log;
    // raw still holds the bytes of the good load, so the check after this shows that a refusal
    // empties it. The name is refused for leading out of the replay folder.
    EXPECT_FALSE(CookieForReplay::loadReplay("../prefs.xml", raw));
    EXPECT_TRUE(raw.empty());
    EXPECT_TRUE(log.hasWarning("not a file name of the folder"));
}

TEST_F(ReplayLoading, FloatsRoundTripBitExact) {
    struct Case {
        float value;
        const char* text;
    };
    // The expected texts are the shortest that read back to the same float. For example,
    // denorm_min is about 1.4e-45 and its neighbours are 0 and 2.8e-45, so "1e-45" is already
    // nearest to it and one digit is enough.
    const Case cases[] = {{0.1f, "0.1"},
                          {-0.0f, "-0"},
                          {FLT_MIN, "1.1754944e-38"},
                          {FLT_MAX, "3.4028235e+38"},
                          {1.0f / 3.0f, "0.33333334"},
                          {std::numeric_limits<float>::denorm_min(), "1e-45"},
                          {-52.003742f, "-52.003742"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplayFormat::floatText(c.value), c.text);
        ReplayData r = smallRecord();
        // Both signs of each value make the trip; for the -0 case, y carries the plain 0.
        r.windVel = {c.value, -c.value, 0};
        r.frames[1].keeper->rotation.w = c.value;
        std::string fault;
        auto back = ReplayFormat::decode(encode(r), &fault);
        ASSERT_TRUE(back) << fault;
        EXPECT_EQ(bits(back->data.windVel.x), bits(c.value));
        EXPECT_EQ(bits(back->data.windVel.y), bits(-c.value));
        EXPECT_EQ(bits(back->data.frames[1].keeper->rotation.w), bits(c.value));
    }
}

// The parts after R are, in order, version, seconds, time, two teams and slot: 1, 123, 0, 5, 7 and
// 2 here. The seconds count from the start of 2015, so 123 is 00:02:03 on 1 January.
TEST_F(ReplayLoading, TheFileNameGivesTheReplaysIdentity) {
    ReplaySimpleData s("R_1_123_0_5_7_2.rp0");
    EXPECT_TRUE(s.wellFormed);
    EXPECT_EQ(s.slot, 2);
    EXPECT_EQ(s.team1, 5);
    EXPECT_EQ(s.team2, 7);
    EXPECT_EQ(s.time, 0);
    EXPECT_EQ(s.ver, 1);
    EXPECT_EQ(s.sec, 123u);
    EXPECT_TRUE(s.avialiable());
    EXPECT_EQ(s.date(), "01/2015/01 00:02:03");
    // Month first and the year in the middle, on the calendar (2015 has no 29 February).
    EXPECT_EQ(ReplaySimpleData::dateText(86400 * 59 + 3661), "03/2015/01 01:01:01");
    // The largest 32-bit count, 4294967295 s, is 49710 days and 23295 s. The remainder is
    // 06:28:15, and the date must not wrap or turn negative on the way.
    EXPECT_EQ(ReplaySimpleData::dateText(UINT32_MAX), "02/2151/07 06:28:15");
    struct Name {
        const char* name;
        bool wellFormed;
        // Compared only when the name is well formed; on the other rows the value has no effect.
        bool playable;
    };
    // Version 2 parses but cannot be played. The others break one rule each: a part that is not a
    // number, one part too few, one too many, no parts at all, and another extension.
    for (const Name& n : {Name{"R_2_9_45_5_7_0.rp0", true, false}, Name{"R_1_x_0_5_7_0.rp0", false, false},
                          Name{"R_1_9_0_5_7.rp0", false, true}, Name{"R_1_9_0_5_7_0_3.rp0", false, true},
                          Name{"notes.rp0", false, false}, Name{"R_1_9_0_5_7_0.txt", false, true}}) {
        ReplaySimpleData p(n.name);
        EXPECT_EQ(p.wellFormed, n.wellFormed) << n.name;
        if (n.wellFormed) {
            EXPECT_EQ(p.avialiable(), n.playable) << n.name;
        }
    }
    // A name made now reads back with its parts.
    ReplaySimpleData made(CookieForReplay::getName(1, 67, 12, 34, 2));
    EXPECT_TRUE(made.wellFormed);
    EXPECT_EQ(made.time, 67);
    EXPECT_EQ(made.team1, 12);
    EXPECT_EQ(made.team2, 34);
    EXPECT_EQ(made.slot, 2);
    // 300000000 s is about 3472 days after the start of 2015, which falls in July 2024, so the
    // machine's clock must be later than that.
    EXPECT_GT(made.sec, 300000000u);  // after 2024
}

TEST_F(ReplayLoading, TheSizeCapsHoldTheLargestLegalRecordWithLittleToSpare) {
    // Every count at its limit and every value at its longest text, the numbers varied like a real
    // flight's so that the compressed size is a fair one.
    const int lastClip = static_cast<int>(ClipLibrary::all().size()) - 1;
    // A fixed seed gives the same numbers, and so the same sizes, on each run. The unsigned
    // arithmetic below wraps by definition.
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    auto longFloat = [&] {
        // Nine significant digits, a sign and a two-digit negative exponent.
        const float mant = 1.17549435f + static_cast<float>(next() % 80000000u) * 1e-8f;
        // The results run from about -1.18e-38 to -1.98e-38, at the bottom of the normal float
        // range. Going lower would lose precision, and with it digits of text.
        return -mant * 1e-38f;
    };
    // This is the number of frames in the clip, not the index of the last one; the decode at the
    // end must accept it as aniFrame.
    const int lastClipFrames = static_cast<int>(ClipLibrary::frames(ClipLibrary::all().back()).size());
    auto body = [&] {
        ReplayObjectVO o;
        o.rotation = {longFloat(), longFloat(), longFloat(), longFloat()};
        o.pos = {longFloat(), longFloat(), longFloat()};
        o.aniDex = lastClip;
        o.aniFrame = lastClipFrames;
        o.scaleX = longFloat();
        return o;
    };
    ReplayData r;
    r.haveKeepr = true;
    // INT_MIN has the longest text an int can have, the 11 characters of -2147483648. The decode
    // at the end must accept it in all of these fields.
    r.team1 = r.team2 = r.kit1 = r.kit2 = r.slot = r.goalMan = r.time = r.groundID = INT_MIN;
    r.camType = CamType::RIGHT_CORNOR;
    r.forwardCamType = ForwardCamType::RANDOM;
    r.mode = GameMode::CHALLANGE;
    r.windVel = r.bullEyePos = {longFloat(), longFloat(), longFloat()};
    // Exactly at the limit, which is still legal; only a longer text is refused.
    r.careerID = std::string(ReplayFormat::MAX_NAME, 'c');
    for (int i = 0; i < ReplayFormat::MAX_FRAMES; ++i) {
        FrameData f;
        f.ball = body();
        f.keeper = body();
        // With the limit of 30 from the opponents case, a frame holds 62 bodies of 8 floats each,
        // 496 in all, so the bodies make up nearly the whole size.
        for (int k = 0; k < ReplayFormat::MAX_BODIES; ++k) {
            f.friends.push_back(body());
            f.enemeys.push_back(body());
        }
        f.interval = ReplayFormat::MAX_INTERVAL;
        r.frames.push_back(std::move(f));
    }
    // A stamp of INT_MIN matches no frame, yet it is legal in a file and has the longest text.
    for (int i = 0; i < ReplayFormat::MAX_EVENTS; ++i)
        r.events.emplace_back(ReplayEventData::SOUND, INT_MIN, std::string(ReplayFormat::MAX_NAME, 's'), longFloat());
    CompleteReplayData c;
    c.name = std::string(ReplayFormat::MAX_NAME, 'n');
    c.data = r;
    const std::string xml = ReplayXmlWriter::write(c);
    const std::vector<uint8_t> file = ReplayFormat::pack(xml);
    std::printf("[ caps ] largest legal record: XML %zu bytes (cap %zu), file %zu bytes (cap %zu)\n", xml.size(),
                ReplayFormat::MAX_XML_BYTES, file.size(), ReplayFormat::MAX_FILE_BYTES);
    RecordProperty("largest_xml_bytes", std::to_string(xml.size()));
    RecordProperty("largest_file_bytes", std::to_string(file.size()));
    // If either of these fails, the game could write a replay that its own loader refuses. A
    // longer tag or a new field in the format means raising the caps.
    EXPECT_LE(xml.size(), ReplayFormat::MAX_XML_BYTES);
    EXPECT_LE(file.size(), ReplayFormat::MAX_FILE_BYTES);
    // A margin, not room for a bomb.
    EXPECT_LE(static_cast<double>(ReplayFormat::MAX_XML_BYTES), 1.3 * static_cast<double>(xml.size()));
    // Compression varies more with the data than the XML length does, hence the wider factor. For
    // a largest file of 1000000 bytes, the cap has to lie between 1000000 and 1500000.
    EXPECT_LE(static_cast<double>(ReplayFormat::MAX_FILE_BYTES), 1.5 * static_cast<double>(file.size()));
    // It is legal: it loads, and back to the same record.
    std::string fault;
    auto back = ReplayFormat::decode(file, &fault);
    ASSERT_TRUE(back) << fault;
    // Compares the whole record, name included, so a value clamped or cut short while loading
    // would show here.
    EXPECT_EQ(*back, c);
}
