#pragma once
// The application shell: command line, window and GL context (SDL2), the
// event pump, frame pacing, and the headless loop with a fixed frame time.
// A fixed-step or headless run repeats itself: its clocks follow the frames
// (the device clock reads RUN_CLOCK_START plus the run's time, in UTC; the
// real-time clock reads the run's time), and before each frame it waits for
// the network answers and the background work the game hands it (onFrameWait),
// so the same seed, input script and data folder give the same frames and log.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

/** What the command line asks for. */
struct AppOptions {
    bool headless = false;    ///< no window, no GPU, fixed frame time
    bool fixedStep = false;   ///< fixed frame time also with a window
    long frames = -1;         ///< quit after this many frames (-1: run until quit)
    std::string inputScript;  ///< timed input events (see InputScript.h)
    std::string screenshot;   ///< PNG of the last frame
    std::string logFile;
    std::string dataDir;
    std::string resourceDir;
    std::string startScene = "BootScene";
    int width = 540, height = 960;
    float frameTime = 1.0f / 60.0f;  ///< the fixed frame time
    long long seed = -1;             ///< engine random seed (-1: from the clock)
    bool help = false;
    std::string error;  ///< a bad argument
};

/** Parses the game's command line. */
AppOptions parseAppOptions(int argc, char** argv);
std::string appUsage();

/** What the shell knows that subsystems may need when they install. */
struct AppContext {
    const AppOptions* options = nullptr;
    bool hasWindow = false;
    bool hasGL = false;
    void* window = nullptr;   ///< SDL_Window*
    bool repeatable = false;  ///< a fixed-step or headless run: clocks follow the frames
};

/** The shell. */
class App {
public:
    explicit App(AppOptions opts);
    ~App();
    /** Called once the engine exists and its systems are installed: register scenes and templates. */
    void onSetup(std::function<void(Engine&)> fn) { setup_ = std::move(fn); }
    /** In a repeatable run, called before each frame to wait for the game's background work (a worker
     *  the frame would poll), so the frame it lands on does not depend on the machine's speed. */
    void onFrameWait(std::function<void()> fn) { frameWait_ = std::move(fn); }
    /** The device clock's reading when a repeatable run starts: 2026-01-01 00:00:00 UTC. */
    static constexpr double RUN_CLOCK_START = 1767225600.0;
    /** Longest real time a repeatable run waits for the network answers before a frame. */
    static constexpr double NETWORK_WAIT_SECONDS = 60.0;
    /** Resource files (paths with extension below the resources folder) the game cannot start
     *  without; run() checks them first. */
    void requireResources(std::vector<std::string> files) { required_ = std::move(files); }
    /** Runs until quit or the frame limit; returns the exit code: 0, or kExitBadStart when the
     *  resources are missing or unreadable, the input script cannot be read, or no window opens
     *  (unless headless). */
    int run();
    static constexpr int kExitBadStart = 2;
    /** Empty when the resources folder and every required file can be read; else the one line
     *  that says what is wrong. */
    static std::string checkResources(const std::vector<std::string>& required);
    static const AppContext& context();

private:
    bool openWindow(std::string& why);
    void closeWindow();
    void pumpEvents();
    AppOptions opts_;
    std::function<void(Engine&)> setup_;
    std::function<void()> frameWait_;
    std::vector<std::string> required_;
    void* window_ = nullptr;
    void* gl_ = nullptr;
    bool sdlVideo_ = false;
};

/** Installs the engine's subsystems (renderer, audio, physics, UI) for this context. */
void installEngineSystems(Engine& engine, const AppContext& ctx);
/** What writing a screenshot came to. */
enum class ScreenshotResult {
    Written,
    NoFrame,     ///< nothing was drawn (headless, or no GL context)
    WriteFailed  ///< the frame exists but the file could not be written (the writer said why)
};
/** Writes the current frame to a PNG. The handler is set by the renderer. */
ScreenshotResult takeScreenshot(const std::string& path);
/** takeScreenshot(path) == Written. */
bool captureScreenshot(const std::string& path);
void setScreenshotHandler(std::function<ScreenshotResult(const std::string&)> fn);

}  // namespace eng
