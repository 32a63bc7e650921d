/*
 * Settles the text language from the stored id, seeding it from the system locale if absent, then
 * leaves for the start page.
 */
#include "core/InitApplication.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Device.h"

#include "core/Cookie.h"
#include "core/LM.h"

#include <cctype>

int InitApplication::langIdForLocale(const std::string& locale) {
    std::string lang;
    for (char c : locale) {
        // Stopping at the first non-letter makes "pt-BR" and "pt_BR" both read as "pt".
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "zh") return 2;
    if (lang == "es") return 3;
    if (lang == "pt") return 4;
    if (lang == "it") return 5;
    return 1;
}

void InitApplication::initLang() {
    if (!eng::Prefs::hasKey("langID")) Cookie::setLangID(langIdForLocale(eng::Device::systemLanguage()));
    LM::setCURRENT_LANG(Cookie::langID());
}

void InitApplication::start() {
    // Comes before the scene load so the start page finds its language set.
    initLang();
    eng::Engine::get().scenes().loadScene("StartScene");
}
