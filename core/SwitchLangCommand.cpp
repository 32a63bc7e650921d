/*
 * Stores and sets the language before telling the followers, which may read it at once.
 */
#include "core/SwitchLangCommand.h"

#include "core/Cookie.h"
#include "core/LM.h"

void SwitchLangCommand::excute(int langID) {
    Cookie::setLangID(langID);
    LM::setCURRENT_LANG(langID);
    LM::languageSwitched();
}
