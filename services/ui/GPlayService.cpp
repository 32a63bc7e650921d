/*
 * Puts one persistent object between the game and two replaceable back ends, one for the games
 * profile and one for sharing pictures. Sign-in and score answers are not handled where they
 * arrive: they are queued with later and run from update, so listeners are called at a known point
 * in the frame. A successful sign-in stores the player, remembers the fact in Cookie and then
 * tells the listeners. That memory is what makes the next start sign in by itself.
 */
#include "services/ui/GPlayService.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/render/FrameGrab.h"
#include "engine/render/Texture.h"

#include "core/Cookie.h"
#include "services/ui/LocalGamesProfile.h"

ServiceSlot<GamesServicePlugin>& GPlayService::pluginSlot() {
    // A static inside the function is built on first use, so setPlugin can be called early without
    // depending on the order in which globals are set up.
    static ServiceSlot<GamesServicePlugin> p(
        []() -> std::unique_ptr<GamesServicePlugin> { return std::make_unique<LocalGamesProfile>(); });
    return p;
}

GamesServicePlugin& GPlayService::plugin() {
    return pluginSlot().get();
}

void GPlayService::setPlugin(std::unique_ptr<GamesServicePlugin> p) {
    pluginSlot().set(std::move(p));
}

ServiceSlot<PictureSharing>& GPlayService::sharingSlot() {
    static ServiceSlot<PictureSharing> s(&PictureSharing::desktop);
    return s;
}

PictureSharing& GPlayService::sharing() {
    return sharingSlot().get();
}

void GPlayService::setSharing(std::unique_ptr<PictureSharing> s) {
    sharingSlot().set(std::move(s));
}

void GPlayService::awake() {
    // A second copy of this component gets false here, and start then leaves it without an
    // automatic sign-in.
    primary_ = eng::claimPersistentInstance(this, instance);
}

void GPlayService::start() {
    if (!primary_) return;
    eng::Log::info("games service: " + plugin().describe() +
                   "; no online account: scores and achievements stay on this computer");
    // Only a player who has signed in before is connected without asking; update does it once the
    // delay has passed.
    if (Cookie::isGPConnectedBefore()) autoConnectAt_ = eng::Time::timeD() + AUTO_CONNECT_DELAY;
}

void GPlayService::update() {
    if (autoConnectAt_ >= 0 && eng::Time::timeD() >= autoConnectAt_) {
        // A negative time means nothing is scheduled. It is reset before connecting, so the
        // attempt is made once and not on every frame.
        autoConnectAt_ = -1;
        ConnectService();
    }
    if (later_.empty()) return;
    std::vector<std::function<void()>> due;
    // The queue is swapped out before it runs: a function that calls later adds to the now empty
    // queue, which waits for the next update and does not disturb this loop.
    due.swap(later_);
    for (auto& fn : due) fn();
}

void GPlayService::later(std::function<void()> fn) {
    later_.push_back(std::move(fn));
}

bool GPlayService::isReady() const {
    return plugin().isConnected();
}

void GPlayService::debugLine(const std::string& line) {
    debugLog += line + "\n";
}

void GPlayService::ConnectService() {
    if (isReady()) {
        // Already connected, the success handlers run inside this call, not on a later update, so
        // callers must subscribe first.
        onPlayerConnected();
        return;
    }
    debugLine("start connect ");
    eng::Weak<GPlayService> self(this);
    plugin().connect([self](bool ok, int code) {
        if (GPlayService* s = self.get())
            s->later([self, ok, code] {
                // The service is looked up a second time because it can be destroyed between the
                // plugin's answer and the update that runs this.
                GPlayService* g = self.get();
                if (!g) return;
                if (ok) {
                    g->onPlayerConnected();
                    g->debugLine("Connected!");
                    return;
                }
                eng::Log::warn(eng::cat("games service: sign-in failed with code ", code));
                g->debugLine(eng::cat("Connection failed with code: ", code));
                g->OnConnectFailHandler();
            });
    });
}

void GPlayService::onPlayerConnected() {
    currentPlayer = plugin().player();
    debugLine("On Player connected  " + currentPlayer.name + "   " + currentPlayer.pictureUrl);
    Cookie::setIsGPConnectedBefore(true);
    // Listeners come last, so they find currentPlayer already filled in.
    OnConnectSuccessHandler();
}

void GPlayService::SubmitScore(const std::string& boardID, int score, std::function<void(bool)> callBack) {
    submitScoreCallBack = std::move(callBack);
    debugLine(eng::cat("Score ", score, " Submited for ", boardID));
    // Each answer belongs to its submission: a later one replaces the handler it would have run.
    auto ticket = std::make_shared<int>(0);
    // The answer's closure owns the ticket and the service only watches it. If B is submitted
    // while A is pending, submitTicket_ points to B's ticket, so A's answer fails the comparison
    // and B's callback waits for its own.
    submitTicket_ = ticket;
    eng::Weak<GPlayService> self(this);
    plugin().submitScore(boardID, score, [self, ticket](bool ok) {
        if (GPlayService* s = self.get())
            s->later([self, ticket, ok] {
                GPlayService* g = self.get();
                if (!g || g->submitTicket_.lock() != ticket) return;
                // The callback is taken out and the member cleared before it is called, so a
                // callback that submits another score does not have its new handler wiped
                // afterwards.
                std::function<void(bool)> cb = std::move(g->submitScoreCallBack);
                g->submitScoreCallBack = nullptr;
                if (cb) cb(ok);
            });
    });
}

void GPlayService::ShowLeaderBoard(const std::string& boardID) {
    plugin().showLeaderboard(boardID);
}
void GPlayService::UnlockAchivement(const std::string& id) {
    plugin().unlock(id);
}
void GPlayService::IncrementAchivement(const std::string& id, int steps) {
    plugin().increment(id, steps);
}
void GPlayService::ShowAchivementUI() {
    plugin().showAchievements();
}
void GPlayService::ClearAchivements() {
    plugin().resetAchievements();
}

std::shared_ptr<eng::Texture> GPlayService::getScreenShot() {
    // The result can be null, so callers must test it before passing the picture to Share or
    // SaveToGallery, which take a reference.
    std::shared_ptr<eng::Texture> t = eng::FrameGrab::grab();
    if (!t) eng::Log::warn("no screenshot: no frame has been drawn (headless runs draw none)");
    return t;
}

PictureSharing::Result GPlayService::Share(const eng::Texture& image, const std::string& title,
                                           const std::string& desc) {
    return sharing().share(image, title, desc);
}

PictureSharing::Result GPlayService::ShareText(const std::string& title, const std::string& text) {
    return sharing().shareText(title, text);
}

PictureSharing::Result GPlayService::SaveToGallery(const eng::Texture& tex) {
    return sharing().saveToGallery(tex);
}

std::string GPlayService::PLUS_URL() {
    return ServiceSettings::storePageURL();
}

void GPlayService::clearDefaultAccount() {
    eng::Log::info("games service: no default account to forget on this computer");
}
