#include "core/ui/CoreScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/RenderSystem.h"

#include "core/AppStatusManager.h"
#include "core/DebugHooks.h"
#include "core/GameConfig.h"
#include "core/GlobalSetting.h"
#include "core/InitApplication.h"
#include "core/LoadingNextScene.h"
#include "core/sound/SoundManager.h"
#include "core/ui/CoreUi.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/start/StartPageView.h"
#include "core/ui/start/StartScreens.h"
#include "kickscene/AttemptSession.h"
#include "modes/EventLoader.h"
#include "replay/CookieForReplay.h"
#include "replay/cloud/AWSManager.h"

namespace core {

std::vector<eng::DrawState> kickSceneDrawStates() {
    using eng::BlendMode, eng::CullMode, eng::FilterMode, eng::WrapMode;
    const auto mesh = [](BlendMode blend, bool depthWrite, CullMode cull, FilterMode filter, WrapMode wrap,
                         bool mipmaps, bool potHeight = true) {
        eng::DrawState s;
        s.blend = blend;
        s.depthWrite = depthWrite;
        s.cull = cull;
        s.filter = filter;
        s.wrap = wrap;
        s.mipmaps = mipmaps;
        s.potHeight = potHeight;
        return s;
    };
    constexpr auto Opaque = BlendMode::Opaque, Alpha = BlendMode::Alpha;
    constexpr auto Back = CullMode::Back, Off = CullMode::Off;
    constexpr auto Point = FilterMode::Point, Bilinear = FilterMode::Bilinear;
    constexpr auto Clamp = WrapMode::Clamp, Repeat = WrapMode::Repeat;
    // In the order the scene first draws them (a power-of-two picture unless potHeight says not);
    // ScreenshotTest's kick scene case fails when the scene draws a state missing here.
    // clang-format off
    return {
        mesh(Opaque, true, Back, Point, Clamp, false),
        mesh(Opaque, true, Back, Bilinear, Clamp, true),
        mesh(Opaque, true, Back, Bilinear, Repeat, true),
        mesh(Opaque, true, Back, Bilinear, Repeat, false),
        mesh(Alpha, false, Back, Bilinear, Clamp, false),
        mesh(Alpha, false, Off, Bilinear, Repeat, true),
        mesh(Alpha, false, Off, Bilinear, Clamp, false),
        mesh(Alpha, false, Off, Bilinear, Clamp, false, false),
        eng::DrawState::flat(Point, Clamp, false, true, true),
        mesh(Opaque, true, Off, Bilinear, Clamp, false),
    };
    // clang-format on
}

void addPersistentServices() {
    eng::Object::create("AppStatusManager")->addComponent<AppStatusManager>();
    eng::Object::create("ListenScreenChange")->addComponent<ListenScreenChange>();
    // The scene's UI camera, the input block and the menu background.
    addUIServices();
    SoundManager::addToScene();
    eng::Object::create("GlobalSetting")->addComponent<GlobalSetting>();
    eng::Object::create("AWSManager")->addComponent<AWSManager>();
    eng::Object::create("EventLoader")->addComponent<EventLoader>();
    // The games service, analytics hook and ads.
    addStartPageServices();
    // The frame-rate overlay of development runs.
    DebugHooks::call(DebugHooks::persistentServices);
}

// ---- BootScene: the first scene of the app.
static void buildBootScene() {
    addPersistentServices();
    // A replay save the game died in leaves its temporary file behind; nothing else would remove it.
    // Before any replay is saved: the start page comes after this scene.
    CookieForReplay::removeLeftovers();
    eng::Object::create("InitApplication")->addComponent<InitApplication>();
}

// ---- StartScene: the start page.
static void buildStartScene() {
    addPersistentServices();
    StartPageView::create();
    // While the start page shows, the GL driver makes ready what the first kick draws, a state or
    // two a frame, so that kick does not stall compiling them (the null renderer ignores this).
    if (eng::RenderSystem* r = eng::RenderSystem::get()) r->warmUp(kickSceneDrawStates());
}

// ---- LeagueScene: the career. The game registers its router over this (career/LeagueSceneInit);
// this bare scene serves engines that register only the core.
static void buildLeagueScene() {
    addPersistentServices();
}

// ---- KickScene: one attempt of any mode, of the session of attempts the launch put in place.
static void buildKickScene() {
    addPersistentServices();
    screenLinks().buildKickScene(AttemptSession::current());
}

// ---- LoadingScene: an intermediate scene that loads the next one.
static void buildLoadingScene() {
    eng::Object::create("LoadingNextScene")->addComponent<LoadingNextScene>();
}

void registerCoreScenes() {
    eng::SceneManager::registerScene("BootScene", buildBootScene);
    eng::SceneManager::registerScene("StartScene", buildStartScene);
    eng::SceneManager::registerScene("LeagueScene", buildLeagueScene);
    eng::SceneManager::registerScene("KickScene", buildKickScene);
    eng::SceneManager::registerScene("LoadingScene", buildLoadingScene);
}

}  // namespace core
