/*
 * Gathers the template registration of the contract, negotiation, mail, news, match star, history
 * and retirement views into one call. Each class registers its own template, so a view or list row
 * added to this group needs its registerTemplate() called here too.
 */
#include "career/ContractScreens.h"

#include "career/ContractListView.h"
#include "career/ContractMoreView.h"
#include "career/ContractRenderWithOrder.h"
#include "career/ContractResultView.h"
#include "career/LeagueHistoryRender.h"
#include "career/LeagueHistoryView.h"
#include "career/LeagueNewsView.h"
#include "career/MailRender.h"
#include "career/MailView.h"
#include "career/MatchStarView.h"
#include "career/NegotiatingView.h"
#include "career/RetireView.h"

void ContractScreens::registerTemplates() {
    ContractListView::registerTemplate();
    ContractMoreView::registerTemplate();
    ContractRenderWithOrder::registerTemplate();
    ContractResultView::registerTemplate();
    NegotiatingView::registerTemplate();
    MailView::registerTemplate();
    MailRender::registerTemplate();
    LeagueNewsView::registerTemplate();
    MatchStarView::registerTemplate();
    LeagueHistoryView::registerTemplate();
    LeagueHistoryRender::registerTemplate();
    RetireView::registerTemplate();
}
