/*
 * Plays an unattended career in frames of fixed length and turns it into one pass or fail result.
 * main prepares the data folder and the engine and calls play, which swaps in the simulated clocks
 * and seeds, then runs frames until over_ is set. A save listener queues what was written; after
 * each stepped frame the queue is drained and checked, which either fails the run, lets it go on
 * or passes it once the requested rounds or seasons are reached. Screens mode leaves the stepping
 * to a ScreenDriver, while skip mode steps in a plain loop. The clocks, the listener and the debug
 * switches are process-wide, so setUp has to come before the first frame and tearDown after the
 * last.
 */
#include "debug/AutoPlayRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveFile.h"
#include "core/ui/CoreScenes.h"
#include "debug/AutoPlay.h"
#include "debug/LayoutCheck.h"
#include "debug/LayoutTour.h"
#include "debug/ScreenDriver.h"
#include "debug/SkipMatchComp.h"
#include "debug/WorldChecker.h"
#include "services/GMTTimer.h"
#include "simulation/BackgroundWork.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// Keeps a failure to one readable line: seven problems give the first five parted by "; " and then
// "; and 2 more". An empty list gives an empty string.
std::string joined(const std::vector<std::string>& problems) {
    std::string s;
    for (size_t i = 0; i < problems.size() && i < 5; ++i) s += (i ? "; " : "") + problems[i];
    if (problems.size() > 5) s += eng::cat("; and ", problems.size() - 5, " more");
    return s;
}

// Covers only the season held in vo; checkSaves carries the finished seasons over in
// matchesBefore_.
int userMatches(const LeagueStatusVO& vo) {
    int n = static_cast<int>(vo.records.size());
    for (const CupStatusVO& c : vo.cupStatus) n += static_cast<int>(c.records.size());
    return n;
}

}  // namespace

std::string AutoPlayRun::Result::line() const {
    if (!ok) return "autoplay FAILED: " + failure;
    // Sixteen hex digits and the terminating null. Leading zeros are kept, so the hash has the
    // same width in every result line.
    char h[17];
    std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(hash));
    return eng::cat("autoplay ok: seasons ", seasons, " rounds ", rounds, " matches ", matches, " chances ", chances,
                    " hash ", h);
}

// Goes by the findings alone and does not look at ok; main asks for both before it returns 0.
std::string AutoPlayRun::Result::layoutLine() const {
    if (!layoutFindings.empty()) return "layout FAILED: " + layoutFindings.front();
    return eng::cat("layout ok: screens ", layoutScreens, " widgets ", layoutWidgets);
}

AutoPlayRun::AutoPlayRun(Options o) : o_(o) {}
AutoPlayRun::~AutoPlayRun() = default;

void AutoPlayRun::registerScene() {
    eng::SceneManager::registerScene("AutoPlayScene", [] {
        core::addPersistentServices();
        eng::Object* o = eng::Object::create("AutoPlay");
        o->addComponent<SkipMatchComp>();
        o->addComponent<AutoPlay>()->bounded = true;
    });
}

uint64_t AutoPlayRun::careerHash(const LeagueStatusVO& vo) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const uint8_t* p, size_t n) {
        // Each byte is xored in before the multiplication, so the order of the bytes counts as
        // well as their values. The product wraps modulo 2^64, which is well defined for unsigned
        // numbers.
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // The career as it is saved, its history included.
    const std::vector<uint8_t> bytes = SaveFile::encodePayload(vo);
    add(bytes.data(), bytes.size());
    return h;
}

void AutoPlayRun::setUp() {
    eng::Random::seed(o_.seed);
    // The career ids have a generator of their own, seeded one higher so that the two do not start
    // from the same number. Both depend only on the seed option, which makes a run repeatable.
    CareerID::seed(o_.seed + 1);
    if (!o_.lang.empty())
        for (size_t i = 0; i < LM::LANG_ARR.size(); ++i)
            if (LM::LANG_ARR[i] == o_.lang) {
                // Reached only on an exact match with an entry of LANG_ARR; an unknown code leaves
                // the language as it was.
                Cookie::setLangID(static_cast<int>(i));
                LM::setCURRENT_LANG(static_cast<int>(i));
            }
    AutoPlayRun* self = this;
    // The clocks read waited_ at each call, so wait() shows at once without a frame being run: 10
    // s of engine time and 3600 s waited read as CLOCK_START + 3610. They hold a bare pointer to
    // this run, so tearDown must replace them before the run is destroyed.
    eng::Clock::setDeviceClock([self] { return CLOCK_START + eng::Time::unscaledTimeD() + self->waited_; }, 0);
    eng::Clock::setRealtimeClock([self] { return eng::Time::unscaledTimeD() + self->waited_; });
    GMTTimer::setNetworkTime(CLOCK_START);
    GMTTimer::pinStartMinutes(0);
    // The listener only copies the save into the queue; checkSaves judges it after the frame.
    BackgroundSaver::onWritten = [self](const std::string& key, const std::vector<uint8_t>& payload) {
        self->saves_.push_back({key, payload});
    };
    // The engine may have run before play() was called, so the stall timer starts from its present
    // time and not from zero.
    lastProgress_ = eng::Time::unscaledTime();
}

void AutoPlayRun::tearDown() {
    // The listener holds a pointer to this run and must be gone before the run is.
    BackgroundSaver::onWritten = nullptr;
    GameConfig::setAUTO_PLAY(false);
    GameConfig::IS_DEBUG = false;
    CareerID::seed(0);
    GMTTimer::pinStartMinutes(-1);
    GMTTimer::resetNetworkTime();
    eng::Clock::useSystemClocks();
}

AutoPlayRun::Result AutoPlayRun::play(eng::Engine& engine) {
    engine_ = &engine;
    setUp();
    if (o_.screens) {
        driver_ = std::make_unique<ScreenDriver>(*this);
        // Set before begin(), so that even the first screen can be checked.
        if (o_.layoutCheck) driver_->onSettled = [this](eng::Object& s) { return checkLayout(s); };
        driver_->begin(o_.startScene);
        while (!over_) driver_->tick();
        // Only a passed run is toured. over_ is already true by then, so step() would run nothing
        // and the tour needs frames() instead.
        if (o_.layoutCheck && result_.ok) layoutTour();
    } else {
        engine.scenes().loadScene("AutoPlayScene");
        // Carries out the requested load now, so that the harness can be found and given its
        // onProblem before the first frame.
        engine.processPendingSceneLoad();
        // A rule the harness finds broken (the purse after the final award) fails the run.
        if (AutoPlay* a = eng::Object::findObjectOfType<AutoPlay>()) {
            AutoPlayRun* self = this;
            a->onProblem = [self](const std::string& p) { self->fail(p); };
        }
        // afterFrame() clears the addresses only once a frame has run; without this call the first
        // frame would still have them.
        quietNetworkClock();
        while (!over_) step(1);
    }
    // Let a save that is under way land before the engine goes.
    for (int i = 0; i < 600 && BackgroundSaver::busy(); ++i) {
        // over_ is set here, so step() would do nothing and the frames are run directly. Their
        // saves are no longer checked, and the limit of 600 frames is ten seconds of game time.
        waitForWorkers();
        eng::Input::beginFrame();
        engine.frame(FRAME);
    }
    tearDown();
    return result_;
}

void AutoPlayRun::waitForWorkers() {
    waitForBackgroundWork();
}

// over_ is tested before each frame: if the second of ten frames ends the run, the other eight are
// not played.
bool AutoPlayRun::step(int frames) {
    for (int i = 0; i < frames && !over_; ++i) {
        waitForWorkers();
        eng::Input::beginFrame();
        engine_->frame(FRAME);
        afterFrame();
    }
    return !over_;
}

// Unlike step(), this applies neither the save checks nor the stall rule. Saves made meanwhile are
// dropped so that the queue does not grow.
void AutoPlayRun::frames(int n) {
    for (int i = 0; i < n; ++i) {
        waitForWorkers();
        eng::Input::beginFrame();
        engine_->frame(FRAME);
        quietNetworkClock();
        saves_.clear();
    }
}

bool AutoPlayRun::checkLayout(eng::Object& screen) {
    if (LayoutCheck::moving(screen)) return false;
    int widgets = 0;
    const std::vector<LayoutCheck::Finding> found = LayoutCheck::check(screen, &widgets);
    // Widgets add up on every visit, while a screen counts once by name: a screen of 40 widgets
    // checked twice adds 80 widgets and one screen.
    result_.layoutWidgets += widgets;
    if (std::find(layoutScreenNames_.begin(), layoutScreenNames_.end(), screen.name) == layoutScreenNames_.end()) {
        layoutScreenNames_.push_back(screen.name);
        ++result_.layoutScreens;
        eng::Log::info("layout: checking " + screen.name);
    }
    if (!o_.layoutShots.empty() && eng::RenderSystem::get() && eng::RenderSystem::get()->hasGpu()) {
        std::error_code ec;
        std::filesystem::create_directories(o_.layoutShots, ec);
        const std::string lang = o_.lang.empty() ? "en" : o_.lang;
        std::string path = o_.layoutShots + "/" + screen.name + "_" + lang + ".png";
        // Keeps earlier pictures: a screen named Hub gives Hub_en.png, then Hub_en_2.png, then
        // Hub_en_3.png.
        for (int n = 2; std::filesystem::exists(path, ec); ++n)
            path = eng::cat(o_.layoutShots, "/", screen.name, "_", lang, "_", n, ".png");
        eng::captureScreenshot(path);
    }
    for (const LayoutCheck::Finding& f : found) {
        const std::string l = f.line();
        // The same finding on a later visit has the same text and is neither listed nor logged
        // again.
        if (std::find(result_.layoutFindings.begin(), result_.layoutFindings.end(), l) ==
            result_.layoutFindings.end()) {
            result_.layoutFindings.push_back(l);
            eng::Log::warn("layout: " + l);
        }
    }
    // True means that the screen was checked, not that it had no findings.
    return true;
}

void AutoPlayRun::layoutTour() {
    LayoutTour::run(*this);
}

bool AutoPlayRun::runUntil(const std::function<bool()>& pred, float seconds) {
    // Rounds to the nearest whole frame, so 0.5 s is 30 frames even if the float division lands
    // just below 30.
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (over_) return false;
        // Tested before the frame, so a condition that already holds costs no frame. The test
        // after the loop covers the last frame.
        if (pred()) return true;
        step(1);
    }
    return !over_ && pred();
}

void AutoPlayRun::wait(double seconds) {
    // Zero and negative waits are ignored, so the clocks do not run backwards. The stall timer
    // uses the engine's own time and is not moved by a wait.
    if (seconds > 0) waited_ += seconds;
}

void AutoPlayRun::progressed() {
    lastProgress_ = eng::Time::unscaledTime();
}

void AutoPlayRun::fail(const std::string& why) {
    // Also holds after a pass: a problem reported later cannot turn a passed result into a
    // failure.
    if (over_) return;
    over_ = true;
    result_.ok = false;
    result_.failure = why;
}

void AutoPlayRun::quietNetworkClock() {
    if (GMTTimer* g = GMTTimer::instance.get()) g->urls.clear();
}

void AutoPlayRun::afterFrame() {
    // No request leaves for the network clock: it stands ready from the fixed instant.
    quietNetworkClock();
    // Comes before the stall test, so a save written in this very frame still resets the timer.
    checkSaves();
    if (over_) return;
    if (eng::Time::unscaledTime() - lastProgress_ > STALL_SECONDS) {
        const std::string top = driver_ ? driver_->topScreen() : std::string("AutoPlayScene");
        fail(eng::cat("stalled: ", STALL_SECONDS, " s without progress; the screen on top is ", top));
    }
}

void AutoPlayRun::countRounds(const LeagueStatusVO& vo) {
    // vo.round is the round about to be played, hence the minus one: with 38 rounds from the first
    // season and round 5 of the second, 38 + 5 - 1 = 42 rounds and one finished season.
    result_.rounds = roundsBefore_ + vo.round - 1;
    result_.matches = matchesBefore_ + userMatches(vo);
    result_.seasons = vo.season - 1;
}

void AutoPlayRun::checkSaves() {
    if (saves_.empty()) return;
    // The batch is taken out of the queue before it is judged. A moved-from vector has no
    // guaranteed content, so it is cleared as well.
    std::vector<Saved> saves = std::move(saves_);
    saves_.clear();
    progressed();
    const std::string key = CookieForLeague::getNameBySlotIndex(SLOT);
    for (const Saved& s : saves) {
        // Saves under other keys count as progress but are not checked as the slot's file.
        if (s.key != key) continue;
        if (auto p = WorldChecker::checkSlotFile(s.key, s.payload); !p.empty()) return fail("slot file: " + joined(p));
    }
    // The rules below look at the career in memory, so several saves in one frame get a single
    // check of its present state.
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return fail("no career in memory after a save");
    if (vo->season != lastSeason_) {
        // A season may only change after an earlier save showed its league and cups finished,
        // which is what fills seasonEnd_.
        if (!seasonEnd_) return fail(eng::cat("season ", lastSeason_, " changed to ", vo->season, " before its end"));
        const auto history = CookieForHistory::getHistory(vo.get(), SLOT);
        if (auto p = WorldChecker::checkNewSeason(*seasonEnd_, *vo, history ? *history : std::vector<HistroyVO>{});
            !p.empty())
            return fail("season change: " + joined(p));
        // The totals come from the snapshot because vo already belongs to the new season. A
        // snapshot standing at round 39 adds 38 rounds.
        roundsBefore_ += seasonEnd_->round - 1;
        matchesBefore_ += userMatches(*seasonEnd_);
        seasonEnd_.reset();
        lastSeason_ = vo->season;
    }
    if (auto p = WorldChecker::checkRound(*vo); !p.empty()) return fail(eng::cat("round ", vo->round, ": ", joined(p)));
    if (!seasonEnd_ && vo->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *vo)) {
        if (auto p = WorldChecker::checkSeasonEnd(*vo); !p.empty())
            return fail(eng::cat("season ", vo->season, " end: ", joined(p)));
        // Taken once per season, at the first save that finds everything over. It has to be a deep
        // enough record to compare with later, so the career object itself is copied and not just
        // its pointer.
        seasonEnd_ = std::make_shared<LeagueStatusVO>(*vo);
    }
    countRounds(*vo);
    // Last on purpose: a save that breaks a rule fails the run even if it also reaches the goal.
    checkProgressEnd();
}

void AutoPlayRun::checkProgressEnd() {
    const auto& vo = CookieForLeague::currentLeagueData();
    // With rounds = 3 the run passes when round 4 of the first season is reached; with seasons =
    // 2, when season 3 begins. Zero turns a goal off, and if both are set the first one reached
    // ends the run.
    const bool roundsDone = o_.rounds > 0 && vo->season == 1 && vo->round > o_.rounds;
    const bool seasonsDone = o_.seasons > 0 && vo->season > o_.seasons;
    if (!roundsDone && !seasonsDone) return;
    over_ = true;
    result_.ok = true;
    result_.hash = careerHash(*vo);
}

int AutoPlayRun::main(const Options& o, const std::string& dataDir, const std::string& resourceDir,
                      const std::function<void()>& registerGame) {
    std::string dir = dataDir;
    const bool temp = dir.empty();
    if (temp) {
        std::error_code ec;
        std::string tmpl = (std::filesystem::temp_directory_path(ec) / "touchline-autoplay-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer
        // ending in a null.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) {
            std::fprintf(stdout, "autoplay FAILED: no temporary data folder could be made\n");
            return 2;
        }
        dir = buf.data();
    }
    eng::Log::info("auto-play data folder: " + dir);
    eng::Paths::setDataDir(dir);
    if (!resourceDir.empty()) eng::Paths::setResourceDir(resourceDir);
    if (std::string bad = eng::App::checkResources({"lang/lang.xml"}); !bad.empty()) {
        eng::Log::error(bad);
        return eng::App::kExitBadStart;
    }
    Result r;
    {
        eng::Prefs::reload();
        eng::Input::reset();
        eng::Screen::setSize(540, 960);
        eng::Device::clearQuit();
        // Pictures of the checked screens need the real renderer (on the offscreen driver without a display).
        std::unique_ptr<eng::GLWindow> gl;
        if (!o.layoutShots.empty()) {
            // The last argument 0 keeps a driver already set in the environment. It has to be set
            // before the window is opened.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            gl = eng::GLWindow::open(540, 960);
            if (!gl) eng::Log::warn("no GL context here: the layout check takes no pictures");
        }
        // Declared after gl, so it is destroyed first and the window outlives the engine that
        // draws to it.
        eng::Engine engine;
        // Static because its address goes into the AppContext and so stays valid after this
        // function returns.
        static eng::AppOptions opts;
        opts.headless = true;
        eng::installEngineSystems(engine,
                                  eng::AppContext{&opts, gl != nullptr, gl != nullptr, gl ? gl->window() : nullptr});
        if (registerGame) registerGame();
        registerScene();
        r = AutoPlayRun(o).play(engine);
        eng::Prefs::save();
    }
    std::fprintf(stdout, "%s\n", r.line().c_str());
    if (o.layoutCheck) {
        for (const std::string& f : r.layoutFindings) std::fprintf(stdout, "layout: %s\n", f.c_str());
        std::fprintf(stdout, "%s\n", r.layoutLine().c_str());
    }
    std::fflush(stdout);
    // Only a folder made here is removed, and only when the career passed; a folder given by the
    // caller is left in place.
    if (r.ok && temp) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    } else if (!r.ok) {
        eng::Log::info("auto-play data folder kept: " + dir);
    }
    // Layout findings make the exit code 1 even though the career itself passed.
    return r.ok && (!o.layoutCheck || r.layoutFindings.empty()) ? 0 : 1;
}
