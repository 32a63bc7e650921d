/*
 * Connects the services to the rest of the game at three points: templates, persistent objects and
 * screen links. A screen's template name leads to its build function, and the paths declared
 * beside it list children that build must create. The screen links hold functions through which
 * other code reaches the services without including their headers. One of those links is
 * addPersistentServices, so registerLinks has to run before a caller can create the services that
 * way.
 */
#include "services/ui/ServicesSetup.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/ViewPaths.h"

#include "core/ui/ScreenLinks.h"
#include "services/ADManager.h"
#include "services/AM.h"
#include "services/FacebookAnalytics.h"
#include "services/GMTTimer.h"
#include "services/UAManager.h"
#include "services/ui/ADLoadingView.h"
#include "services/ui/AchievementIntroView.h"
#include "services/ui/ConnectGPlayAlert.h"
#include "services/ui/ConnectGPlayView.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/FBScoreRender.h"
#include "services/ui/GPlayService.h"
#include "services/ui/LocalAchievementRender.h"
#include "services/ui/LocalGamesListView.h"
#include "services/ui/RewindByAdsView.h"
#include "services/ui/RewindView.h"
#include "services/ui/ShareScreenShotView.h"
#include "services/ui/SubmitScoreView.h"

using eng::Templates;
using eng::ui::ViewPaths;

// Each name is given twice, once to Templates with the builder and once to ViewPaths with the
// child paths. The two strings must stay equal, and equal to the one a view's create passes to
// Templates::instantiate.
void ServicesSetup::registerTemplates() {
    Templates::add("ui/league/ConnectInternetView", ConnectInternetView::build);
    ViewPaths::declare("ui/league/ConnectInternetView",
                       {"Panel", "Panel/btns/Button", "Panel/Panel/Text", "Panel/closeBtn"});
    Templates::add("ui/ADLoadingView", ADLoadingView::build);
    ViewPaths::declare("ui/ADLoadingView", {"Text", "spinner"});
    Templates::add("ui/league/RewindView", RewindView::build);
    // The paths mirror the nesting in RewindView::build: costTxt sits in cost, cost in price, and
    // price in Panel. Moving an element there to another parent changes its path here.
    ViewPaths::declare("ui/league/RewindView",
                       {"Panel", "Panel/slider", "Panel/btns/rewindBtn", "Panel/btns/cancelBtn", "Panel/moreBtn",
                        "Panel/leftTxt", "Panel/price/free", "Panel/price/cost/costTxt"});
    Templates::add("ui/league/RewindByAdsView", RewindByAdsView::build);
    ViewPaths::declare("ui/league/RewindByAdsView",
                       {"Panel", "Panel/slider", "Panel/btns/rewindBtn", "Panel/btns/cancelBtn"});
    Templates::add("ui/league/ConnectGPlayAlert", ConnectGPlayAlert::build);
    ViewPaths::declare("ui/league/ConnectGPlayAlert", {"Panel/Text", "Panel/btns/okBtn", "Panel/btns/cancelBtn"});
    Templates::add("ui/league/ConnectGPlayView", ConnectGPlayView::build);
    ViewPaths::declare("ui/league/ConnectGPlayView", {"Panel/Text", "Panel/btns/okBtn", "Panel/btns/cancelBtn"});
    Templates::add("ui/league/SubmitScoreView", SubmitScoreView::build);
    // SubmitScoreView also looks up Panel/loading and Panel/btns/valueBtn by path at run time and
    // passes over a missing one silently, so a renamed child would go unnoticed there.
    ViewPaths::declare("ui/league/SubmitScoreView",
                       {"Panel/loading", "Panel/btns/goalsBtn", "Panel/btns/assistsBtn", "Panel/btns/valueBtn",
                        "Panel/btns/achievementsBtn", "Panel/closeBtn"});
    Templates::add("ui/league/AchievementIntroView", AchievementIntroView::build);
    ViewPaths::declare("ui/league/AchievementIntroView", {"Panel/nameInfo/nameTxt", "Panel/info/descTxt",
                                                          "Panel/info/icon", "Panel/done/doneTxt", "Panel/closeBtn"});
    Templates::add("ui/league/LocalGamesListView", LocalGamesListView::build);
    ViewPaths::declare("ui/league/LocalGamesListView",
                       {"Panel/title", "Panel/list/Viewport/Content", "Panel/emptyTxt", "Panel/closeBtn"});
    Templates::add("ui/league/FBScoreRender", FBScoreRender::build);
    ViewPaths::declare("ui/league/FBScoreRender",
                       {"Panel/nameTxt", "Panel/dateTxt", "Panel/scoreInfo/scoreTxt", "Panel/orderTxt", "Panel/icon",
                        "Panel/medal1", "Panel/medal2", "Panel/medal3"});
    Templates::add("ui/league/LocalAchievementRender", LocalAchievementRender::build);
    // These paths start at the row itself, with no Panel in between, unlike those of the score row
    // above.
    ViewPaths::declare("ui/league/LocalAchievementRender", {"icon", "nameTxt", "descTxt", "stateTxt"});
    Templates::add("ui/league/ShareScreenShotView", ShareScreenShotView::build);
    ViewPaths::declare("ui/league/ShareScreenShotView",
                       {"Panel/mask", "Panel/shot", "Panel/shot/closeBtn", "Panel/btns/shareBtn", "Panel/btns/saveBtn",
                        "Panel/btns/fbBtn", "Panel/btns/twitterBtn", "Panel/btns/insBtn", "Panel/btns/gplusBtn",
                        "Panel/btns/whatsappBtn", "Panel/btns/snapchatBtn"});
}

// Every service gets an object of its own, named after its class. Calling this again creates a
// further set; nothing here checks for existing ones.
void ServicesSetup::addPersistentServices() {
    eng::Object::create("GPlayService")->addComponent<GPlayService>();
    eng::Object::create("AM")->addComponent<AM>();
    eng::Object::create("ADManager")->addComponent<ADManager>();
    eng::Object::create("UAManager")->addComponent<UAManager>();
    eng::Object::create("GMTTimer")->addComponent<GMTTimer>();
    eng::Object::create("FacebookAnalytics")->addComponent<FacebookAnalytics>();
}

// Fills in the openers by plain assignment, so running it again just sets the same functions.
void ServicesSetup::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.addServices = &ServicesSetup::addPersistentServices;
    links.clearGamesAccount = &GPlayService::clearDefaultAccount;
    // The service is looked up when the link is called, not when it is set, so registering works
    // before the service exists and a call without one does nothing. The same holds for
    // clearAchievements below.
    links.connectGamesService = [] {
        if (GPlayService* g = GPlayService::instance.get()) g->ConnectService();
    };
    links.clearAchievements = [] {
        if (GPlayService* g = GPlayService::instance.get()) g->ClearAchivements();
    };
}
