/*
 * Starts the application, runs its frame loop and shuts it down. Parsed options first set up the
 * log, folders, random seed and input script; then a window opens unless the run is headless, and
 * the engine is built inside it. Each pass of the loop queues window and scripted input, waits for
 * outside work in a fixed run, advances the engine and then paces itself in a real-time run. The
 * context and the screenshot handler are shared through two file-level variables, and the engine
 * must be gone before the window closes.
 */
#include "engine/platform/App.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"

#include <SDL.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <thread>

namespace eng {

namespace {
// Filled by run() before the engine's systems are installed and cleared when the loop is over. It
// points into the App's options, so it must not outlive them.
AppContext g_ctx;
// Empty until a handler is set; takeScreenshot() then reports NoFrame.
std::function<ScreenshotResult(const std::string&)> g_shot;

bool parseLong(const char* s, long& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    // The number must reach the end of the text: "12x" stops at the x and fails, leaving out
    // untouched.
    if (!end || *end) return false;
    out = v;
    return true;
}

// When ok comes back false the returned Escape is only a filler, so callers must test ok first.
Key keyFromSdl(SDL_Keycode k, bool& ok) {
    ok = true;
    switch (k) {
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            break;
    }
    // These ranges rely on Key listing its letters, digits and function keys in unbroken order, as
    // SDL does: SDLK_c is two past SDLK_a, so it gives Key::A + 2. Reordering the enum would break
    // the mapping.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    ok = false;
    return Key::Escape;
}
}  // namespace

std::string appUsage() {
    return "usage: touchline [--headless] [--frames N] [--input-script FILE] [--screenshot FILE.png]\n"
           "                 [--log FILE] [--data-dir DIR] [--resources DIR] [--size WxH]\n"
           "                 [--fixed-step] [--seed N] [--scene NAME]\n";
}

AppOptions parseAppOptions(int argc, char** argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument as the option's value and moves i past it, so the loop does
        // not read it as an option. At the end of the line it sets the error and returns null.
        auto need = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                o.error = cat(a, " needs ", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--frames") {
            const char* v = need("a frame count");
            long n = 0;
            // A null v means need() has already set a more exact error, which must stay. Negative
            // counts are refused, so running without a limit is had only by leaving the option
            // out.
            if (v && (!parseLong(v, n) || n < 0)) o.error = "bad --frames value";
            o.frames = n;
        } else if (a == "--input-script") {
            if (const char* v = need("a file")) o.inputScript = v;
        } else if (a == "--screenshot") {
            if (const char* v = need("a file")) o.screenshot = v;
        } else if (a == "--log") {
            if (const char* v = need("a file")) o.logFile = v;
        } else if (a == "--data-dir") {
            if (const char* v = need("a folder")) o.dataDir = v;
        } else if (a == "--resources") {
            if (const char* v = need("a folder")) o.resourceDir = v;
        } else if (a == "--scene") {
            if (const char* v = need("a scene name")) o.startScene = v;
        } else if (a == "--seed") {
            const char* v = need("a number");
            long n = 0;
            // Negative seeds parse without error, but run() treats them like the default and seeds
            // from the clock.
            if (v && !parseLong(v, n)) o.error = "bad --seed value";
            o.seed = n;
        } else if (a == "--size") {
            const char* v = need("WxH");
            int w = 0, h = 0;
            // Both numbers must be read and be at least 64: "540x960" passes, "50x960" does not.
            if (v && (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 64 || h < 64)) o.error = "bad --size value";
            o.width = w;
            o.height = h;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown argument " + a;
        }
        // Stopping here keeps a later argument from replacing the first error.
        if (!o.error.empty()) break;
    }
    return o;
}

const AppContext& App::context() {
    return g_ctx;
}

ScreenshotResult takeScreenshot(const std::string& path) {
    return g_shot ? g_shot(path) : ScreenshotResult::NoFrame;
}
bool captureScreenshot(const std::string& path) {
    return takeScreenshot(path) == ScreenshotResult::Written;
}
void setScreenshotHandler(std::function<ScreenshotResult(const std::string&)> fn) {
    g_shot = std::move(fn);
}

App::App(AppOptions opts) : opts_(std::move(opts)) {}

App::~App() {
    closeWindow();
}

// Stops at the first problem and returns one line about it, with the system's reason and a hint on
// how to name another folder.
std::string App::checkResources(const std::vector<std::string>& required) {
    const std::string& dir = Paths::resourceDir();
    const std::string hint = " (give the folder with --resources DIR or TOUCHLINE_RESOURCES)";
    // Opening the folder is the test itself; the handle is not used further.
    if (DIR* d = ::opendir(dir.c_str())) {
        ::closedir(d);
    } else {
        return cat("the resources folder ", dir, " cannot be read: ", std::strerror(errno), hint);
    }
    for (const std::string& f : required) {
        const std::string path = dir + "/" + f;
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) return cat("the resources folder ", dir, " lacks ", f, ": ", std::strerror(errno), hint);
        std::fclose(in);
    }
    return {};
}

// On failure, why is filled and whatever had been started is left for closeWindow() to undo.
bool App::openWindow(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = cat("cannot start video (", SDL_GetError(), ")");
        return false;
    }
    // Set before anything else can fail, so closeWindow() shuts SDL's video down even when no
    // window was made.
    sdlVideo_ = true;
    // Keeps SDL from turning touches into mouse events and the reverse; one tap would otherwise
    // arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* w = SDL_CreateWindow("Touchline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.width,
                                     opts_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        why = cat("cannot open a window of ", opts_.width, "x", opts_.height, " (", SDL_GetError(), ")");
        return false;
    }
    window_ = w;
    SDL_GLContext c = SDL_GL_CreateContext(w);
    // A missing context does not end the run: gl_ stays null, and the context later tells the
    // subsystems there is no GL.
    if (!c) {
        Log::warn(cat("no OpenGL ES 3 context (", SDL_GetError(), "); drawing nothing"));
    } else {
        gl_ = c;
        SDL_GL_SetSwapInterval(1);
    }
    int dw = 0, dh = 0;
    // On high-density displays the drawable has more pixels than the window has units. Screen
    // works in drawable pixels; the window size stands in only when the drawable size is not
    // positive.
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    if (dw <= 0 || dh <= 0) SDL_GetWindowSize(w, &dw, &dh);
    Screen::setSize(dw, dh);
    return true;
}

void App::closeWindow() {
    // The context goes before its window, and the window before the subsystem. Clearing the fields
    // lets the destructor call this again after run() without harm.
    if (gl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    gl_ = window_ = nullptr;
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    sdlVideo_ = false;
}

void App::pumpEvents() {
    SDL_Window* w = static_cast<SDL_Window*>(window_);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    // Mouse events come in window units from the top, while Screen uses pixels from the bottom.
    // With a 540x960 window and a 1080x1920 drawable both scales are 2, so a click at (100, 200)
    // becomes (200, 1520).
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(ww);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(wh);
    auto toScreen = [&](float x, float y) { return Vec2{x * sx, static_cast<float>(Screen::height()) - y * sy}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Device::quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The mouse is pointer 0. Events SDL made from touches are skipped, as the finger
                // cases deliver those.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::queuePointerDown(0,
                                            toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::queuePointerUp(0, toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::queuePointerMove(0,
                                            toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window from 0 to 1, so they are multiplied
                // by the screen size directly, with y flipped.
                Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
                       (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
                // The low 16 bits plus one give ids from 1 to 65536, which cannot collide with the
                // mouse's 0.
                int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                if (e.type == SDL_FINGERDOWN)
                    Input::queuePointerDown(id, p);
                else if (e.type == SDL_FINGERUP)
                    Input::queuePointerUp(id, p);
                else
                    Input::queuePointerMove(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so a held key gives one down and one up.
                if (e.key.repeat) break;
                bool ok = false;
                Key k = keyFromSdl(e.key.keysym.sym, ok);
                if (!ok) break;
                if (e.type == SDL_KEYDOWN)
                    Input::queueKeyDown(k);
                else
                    Input::queueKeyUp(k);
                break;
            }
            case SDL_TEXTINPUT:
                Input::queueText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int dw = 0, dh = 0;
                    // The drawable is asked again because the event itself carries the size in
                    // window units.
                    SDL_GL_GetDrawableSize(w, &dw, &dh);
                    Screen::setSize(dw, dh);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Engine::get().setAppPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // A window is also restored from being maximized, when nothing was paused; the
                    // check avoids a resume without a pause.
                    if (Engine::get().appPaused()) Engine::get().setAppPaused(false);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                Engine::get().setAppPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Engine::get().setAppPaused(false);
                break;
            default:
                break;
        }
    }
}

// The log file comes first so that later messages can reach it, and the folders are set before
// checkResources() reads the resource folder.
int App::run() {
    if (!opts_.logFile.empty() && !Log::setFile(opts_.logFile)) Log::warn("cannot open the log file " + opts_.logFile);
    if (!opts_.dataDir.empty()) Paths::setDataDir(opts_.dataDir);
    if (!opts_.resourceDir.empty()) Paths::setResourceDir(opts_.resourceDir);
    if (std::string bad = checkResources(required_); !bad.empty()) {
        Log::error(bad);
        return kExitBadStart;
    }
    Prefs::reload();
    // A given seed makes the random sequence repeatable; otherwise the steady clock supplies one
    // that differs between runs.
    Random::seed(opts_.seed >= 0 ? static_cast<uint64_t>(opts_.seed)
                                 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    InputScript script;
    if (!opts_.inputScript.empty()) {
        std::vector<std::string> errors;
        if (!InputScript::load(opts_.inputScript, script, &errors)) {
            Log::error("cannot read the input script " + opts_.inputScript);
            return kExitBadStart;
        }
        // Faulty entries in a readable script only bring warnings; a script that cannot be read
        // ends the run.
        for (auto& e : errors) Log::warn("input script " + e);
    }
    // Gives headless runs their size. With a window, openWindow() replaces it with the real
    // drawable size.
    Screen::setSize(opts_.width, opts_.height);
    if (std::string why; !opts_.headless && !openWindow(why)) {
        Log::error(why + "; --headless runs without a window");
        // Undoes a half-finished start, such as video running without a window.
        closeWindow();
        return kExitBadStart;
    }
    const bool fixed = opts_.headless || opts_.fixedStep || !window_;
    Device::setInteractive(window_ != nullptr && !fixed);
    if (fixed) {
        // The run's own clocks: the same script gives the same dates, minutes and waits on any day,
        // in any time zone, on any machine.
        Clock::setDeviceClock([] { return RUN_CLOCK_START + Time::unscaledTimeD(); }, 0);
        Clock::setRealtimeClock([] { return Time::unscaledTimeD(); });
    }
    int code = 0;
    {
        // The inner block destroys the engine before the clocks are reset and the window closes,
        // so whatever its systems release at the end still has the GL context.
        Engine engine;
        g_ctx = AppContext{&opts_, window_ != nullptr, gl_ != nullptr, window_, fixed};
        installEngineSystems(engine, g_ctx);
        // The game registers its scenes here, so this must come before the start scene is loaded
        // by name.
        if (setup_) setup_(engine);
        engine.scenes().loadScene(opts_.startScene);
        // Carries out the load just requested, before the first frame.
        engine.processPendingSceneLoad();
        // Read after setup and loading, so their time does not count in the first frame's dt.
        auto last = std::chrono::steady_clock::now();
        long frame = 0;
        double scriptClock = 0;
        // A negative limit never ends the loop, and a limit of 0 runs no frame at all.
        while (!Device::quitRequested() && (opts_.frames < 0 || frame < opts_.frames)) {
            if (window_) pumpEvents();
            for (auto& ev : script.due(scriptClock, static_cast<uint64_t>(frame))) {
                // Script positions count y from the top, in Screen's own pixels, so they are
                // flipped but not scaled: y 200 on a 960 high screen becomes 760.
                Vec2 p{ev.pos.x, static_cast<float>(Screen::height()) - ev.pos.y};
                Key k{};
                using Kind = InputScript::Kind;
                const std::string& arg = script.argOf(ev);
                switch (ev.kind) {
                    case Kind::Down:
                        Input::queuePointerDown(ev.id, p);
                        break;
                    case Kind::Move:
                        Input::queuePointerMove(ev.id, p);
                        break;
                    case Kind::Up:
                        Input::queuePointerUp(ev.id, p);
                        break;
                    case Kind::KeyDown:
                        // Key names that are not recognized are skipped without a message.
                        if (Input::keyFromName(arg, k)) Input::queueKeyDown(k);
                        break;
                    case Kind::KeyUp:
                        if (Input::keyFromName(arg, k)) Input::queueKeyUp(k);
                        break;
                    case Kind::Text:
                        Input::queueText(arg);
                        break;
                    case Kind::Pause:
                        engine.setAppPaused(true);
                        break;
                    case Kind::Resume:
                        engine.setAppPaused(false);
                        break;
                    case Kind::Screenshot:
                        // This runs before engine.frame(), so the picture is of the frame drawn
                        // earlier. A failed write gets no message here because the writer has
                        // reported it.
                        if (takeScreenshot(arg) == ScreenshotResult::NoFrame)
                            Log::warn("no frame to capture for " + arg);
                        break;
                    case Kind::Quit:
                        // The current frame is still finished; the loop condition sees the request
                        // afterwards.
                        Device::quit();
                        break;
                }
            }
            if (fixed) {
                // Waiting before the frame keeps the arrival of answers from depending on network
                // speed. After the time limit the run warns and goes on without them.
                if (!Http::waitForAnswers(NETWORK_WAIT_SECONDS))
                    Log::warn(cat("network answers still missing after ", NETWORK_WAIT_SECONDS, " s"));
                if (frameWait_) frameWait_();
            }
            // Comes after the window and the script have queued their input for this pass.
            Input::beginFrame();
            float dt = opts_.frameTime;
            // A fixed run keeps the same dt for each frame, however long it really took; otherwise
            // dt is the real time since the last frame began.
            if (!fixed) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<float>(now - last).count();
                last = now;
            }
            engine.frame(dt);
            // Script time is the sum of the frame times, so in a fixed run at 1/60 s an event
            // timed at 1 s falls about 60 frames in.
            scriptClock += dt;
            if (Screen::portraitRequested()) {
                // Cleared first, so one request is acted on once.
                Screen::clearPortraitRequest();
                if (window_ && !Screen::portrait()) {
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
                    // Keeps the height and narrows the width to 9:16: a 1280x720 window becomes
                    // 405x720. Screen learns the new size from the resize event in a later
                    // pumpEvents().
                    SDL_SetWindowSize(static_cast<SDL_Window*>(window_), wh * 9 / 16, wh);
                } else if (!window_ && !Screen::portrait()) {
                    // With no window there is no resize event, so the sides are swapped directly:
                    // 960x540 becomes 540x960.
                    Screen::setSize(Screen::height(), Screen::width());
                }
            }
            ++frame;
            if (!fixed) {
                // Pace to the target frame rate (vsync may already hold us back).
                int fps = std::max(1, Time::targetFrameRate());
                // The target counts from the start of this frame, so its work is part of the
                // interval: at 60 fps, 5 ms of work leaves about 11.7 ms of sleep. A target
                // already past returns at once. Fixed runs skip this and go as fast as they can.
                auto target = last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(1.0 / fps));
                std::this_thread::sleep_until(target);
            }
        }
        // Taken while the engine still exists, since the handler is set by its renderer.
        if (!opts_.screenshot.empty() && takeScreenshot(opts_.screenshot) == ScreenshotResult::NoFrame)
            Log::warn("no frame to capture for " + opts_.screenshot + " (headless runs draw nothing)");
        Prefs::save();
        g_ctx = AppContext{};
    }
    // The run's clocks read engine time, so the system ones are put back once the run is over.
    if (fixed) Clock::useSystemClocks();
    closeWindow();
    Log::setFile("");
    return code;
}

}  // namespace eng
