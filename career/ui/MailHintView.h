#pragma once
// The reminder the hub shows before a match while mail is unread: read it
// now (the inbox) or play on (the match confirmation).

#include "engine/core/Component.h"

#include <functional>
#include <string>

/** The reminder ("ui/league/MailHintView"). */
class MailHintView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MailHintView";
    using Action = std::function<void()>;

    Action okHandle;      ///< read the mail
    Action cancelHandle;  ///< play on

    static MailHintView* create(Action okHandle, Action cancelHandle);
    void onOk();
    void onCancel();
    /** The back key: the reminder goes, with neither choice made. */
    void onBack();
    /** Zooms out and goes. */
    void close();
    static void registerTemplate();

private:
    bool closing_ = false;
};
