/*
 * Makes the career's screens available by calling each view's own registerTemplate in turn, with
 * no state kept here.
 */
#include "career/ui/ContractScreens.h"

#include "career/ui/ContractListView.h"
#include "career/ui/ContractMoreView.h"
#include "career/ui/ContractRenderWithOrder.h"
#include "career/ui/ContractResultView.h"
#include "career/ui/LeagueHistoryRender.h"
#include "career/ui/LeagueHistoryView.h"
#include "career/ui/LeagueNewsView.h"
#include "career/ui/MailRender.h"
#include "career/ui/MailView.h"
#include "career/ui/MatchStarView.h"
#include "career/ui/NegotiatingView.h"
#include "career/ui/RetireView.h"

// One call per class: list rows such as MailRender and LeagueHistoryRender have templates of their
// own and need their line as much as the full views do.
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
