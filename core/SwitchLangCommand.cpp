#include "core/SwitchLangCommand.h"

#include "career/MailConfProxy.h"
#include "career/NewsLangConfig.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "matchday/MatchLangConfProxy.h"

void SwitchLangCommand::excute(int langID) {
    Cookie::setLangID(langID);
    LM::setCURRENT_LANG(langID);
    MatchLangConfProxy::instance().setSource();
    NewsLangConfig::instance().reset();
    MailConfProxy::instance().reset();
}
