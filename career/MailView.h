#pragma once
// The career's inbox. Until its screen comes the hub's mail button brings the hub back.

/** The inbox ("ui/league/MailView"). */
class MailView {
public:
    /** Not in this build yet: logged, nothing opens, null. */
    static MailView* create();
};
