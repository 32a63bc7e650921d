/*
 * Writes the career's unread count into the badge at start and at each refresh, and switches the
 * badge off at zero or without a career.
 */
#include "career/ui/MailHint.h"

#include "engine/core/Object.h"

#include "career/MailBoxUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/ViewParts.h"

void MailHint::start() {
    refresh();
}

void MailHint::refresh() {
    const auto& c = CookieForLeague::currentLeagueData();
    const int n = c ? MailBoxUtil::unreadCount(*c) : 0;
    if (n <= 0) {
        object().setActive(false);
        return;
    }
    viewparts::setText(object(), "Text", std::to_string(n));
}
