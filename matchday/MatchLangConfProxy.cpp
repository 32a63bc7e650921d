#include "matchday/MatchLangConfProxy.h"

#include "core/LM.h"
#include "engine/core/Resources.h"

MatchLangConfProxy& MatchLangConfProxy::instance() {
    static MatchLangConfProxy p;
    return p;
}

void MatchLangConfProxy::setSource() {
    lang_ = LM::currentLangName();
    const std::string res = "conf/league/matchLang_" + lang_;
    doc_ = eng::XmlDoc();
    if (eng::Resources::exists(res, ".xml")) doc_.loadResource(res);
}
