#pragma once
// What the inbox shows of the career's mails.

#include "core/career/MailVO.h"

#include <string>
#include <vector>

class LeagueStatusVO;

/** The inbox rules over the career's mails (static): their order, age and the unread count. */
class MailBoxUtil {
public:
    /** A copy of the mails, newest first (by id × 10, plus 1 while unread). */
    static std::vector<MailVO> getSortedMails(const LeagueStatusVO& vo);
    /** The mail's age at the career's round: "this_week" when it came this round, else "weeksago_"
     *  with the weeks. */
    static std::string getTimeStr(const MailVO& mail, int round);
    /** Mails not opened yet (the hub's badge). */
    static int unreadCount(const LeagueStatusVO& vo);
};
