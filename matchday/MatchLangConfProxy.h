#pragma once
// The match commentary texts of the current language.

#include "engine/core/Xml.h"

#include <string>

/** Lazy singleton holding the commentary table "conf/league/matchLang_<code>". */
class MatchLangConfProxy {
public:
    static MatchLangConfProxy& instance();
    /** Empties the commentary lists and refills them in the current language. */
    void setSource();
    /** The language code of the loaded table ("" before the first load). */
    const std::string& loadedLang() const { return lang_; }
    const eng::XmlDoc& doc() const { return doc_; }

private:
    eng::XmlDoc doc_;
    std::string lang_;
};
