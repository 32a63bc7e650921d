#include "career/MailConfProxy.h"

MailConfProxy& MailConfProxy::instance() {
    static MailConfProxy c;
    return c;
}
