/*
 * Registers the templates of the career's screens in one call and fills two hooks, in the connect
 * page and the replay exits, that lead back to the career hub. Until registerTemplates has run the
 * hooks lack this target, so it has to come before the first screen that may use them.
 */
#include "career/CareerScreens.h"

#include "career/ChooseDataSlotView.h"
#include "career/ChooseFirstContractView.h"
#include "career/ChooseLeagueAndTeamView.h"
#include "career/ChooseNationView.h"
#include "career/ContractDetailView.h"
#include "career/CustomTeamView.h"
#include "career/LeagueMainView.h"
#include "career/MailHintView.h"
#include "career/MoreView.h"
#include "replay/ReplayExits.h"
#include "services/ConnectGPlayView.h"

void CareerScreens::registerTemplates() {
    LeagueMainView::registerTemplate();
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
