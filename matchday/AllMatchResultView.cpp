/*
 * Passes the call straight on to the career hub's opener.
 */
#include "matchday/AllMatchResultView.h"

#include "career/LeagueMainView.h"

void AllMatchResultView::create() { LeagueMainView::create(); }
