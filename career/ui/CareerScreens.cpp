/*
 * Registers the career screens' templates and sets the callbacks through which other screens open
 * them without including their headers. The templates must be in place before a callback runs:
 * ChooseDataSlotView::create, for one, instantiates by template name and returns null when it gets
 * no object.
 */
#include "career/ui/CareerScreens.h"

#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/ChooseNationView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/CustomTeamView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/LeagueOrCupEndView.h"
#include "career/ui/MailHintView.h"
#include "career/ui/MoreView.h"
#include "core/ui/ScreenLinks.h"
#include "replay/ReplayExits.h"
#include "services/ui/ConnectGPlayView.h"

void CareerScreens::registerTemplates() {
    LeagueMainView::registerTemplate();
    LeagueOrCupEndView::registerTemplate();
    ChooseNationView::registerTemplate();
    ChooseFirstContractView::registerTemplate();
    ContractDetailView::registerTemplate();
    ChooseDataSlotView::registerTemplate();
    ChooseLeagueAndTeamView::registerTemplate();
    MoreView::registerTemplate();
    CustomTeamView::registerTemplate();
    MailHintView::registerTemplate();
    // The screens that leave for the career go back to its hub.
    ConnectGPlayView::openCareerHub = [] { LeagueMainView::create(); };
    ReplayExits::openCareerHub = [] { LeagueMainView::create(); };
}

void CareerScreens::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.careerHub = [] { LeagueMainView::create(); };
    // No wizard is passed, so a call with false starts from a fresh InitLeagueSession; a
    // new-career step with choices to keep has to call ChooseDataSlotView::create with its own
    // session.
    links.careerSlots = [](bool forLoad) { ChooseDataSlotView::create(forLoad); };
    links.seasonEnd = [] { LeagueOrCupEndView::create(); };
    links.moreMenu = [] { MoreView::create(); };
}
