/*
 * Sorts a copy of the career's mails for display, words their age in weeks and counts the unread
 * ones.
 */
#include "career/MailBoxUtil.h"

#include "core/LM.h"
#include "core/career/LeagueStatusVO.h"

#include <algorithm>

std::vector<MailVO> MailBoxUtil::getSortedMails(const LeagueStatusVO& vo) {
    std::vector<MailVO> list = vo.mails;
    // Id 8 read gives 80 and id 7 unread 71, so being unread only decides between equal ids.
    auto key = [](const MailVO& m) { return m.id * 10 + (m.readed ? 0 : 1); };
    std::stable_sort(list.begin(), list.end(), [&](const MailVO& a, const MailVO& b) { return key(a) > key(b); });
    return list;
}

std::string MailBoxUtil::getTimeStr(const MailVO& mail, int round) {
    // A mail from round 9 seen in round 12 is 3 weeks old.
    const int weeks = round - mail.startRound;
    return weeks <= 0 ? LM::getText("this_week") : LM::getText("weeksago_", weeks);
}

int MailBoxUtil::unreadCount(const LeagueStatusVO& vo) {
    return static_cast<int>(std::count_if(vo.mails.begin(), vo.mails.end(), [](const MailVO& m) { return !m.readed; }));
}
