#pragma once
// The unread-mail badge on the hub's mail button: the number of unread mails
// of the career, hidden when there is none.

#include "engine/core/Component.h"

/** The badge (on an element with a child "Text"). */
class MailHint : public eng::Component {
public:
    /** Counts the unread mails and shows the count, or hides the badge. */
    void refresh();
    void start() override;
};
