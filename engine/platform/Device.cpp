/*
 * Keeps process-wide flags and strings for quitting, web addresses and a language override, and
 * otherwise reads the language from the environment.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <cstdlib>
#include <optional>

namespace eng {

namespace {
// Optional, so that an override of "" still counts as one and hides the environment.
std::optional<std::string> g_lang;
bool g_quit = false;
bool g_interactive = false;
std::string g_url;
}  // namespace

std::string Device::systemLanguage() {
    if (g_lang) return *g_lang;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        // The first usable value wins and is returned raw: LANG=pt_BR.UTF-8 keeps its suffix.
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return v;
    }
    return "";
}

void Device::overrideSystemLanguage(const std::string& locale) {
    g_lang = locale;
}
void Device::clearLanguageOverride() {
    g_lang.reset();
}

void Device::quit() {
    g_quit = true;
}
bool Device::quitRequested() {
    return g_quit;
}
void Device::clearQuit() {
    g_quit = false;
}

void Device::openURL(const std::string& url) {
    // Recorded before the checks below, so lastOpenedURL also tells of addresses that were not
    // handed to a browser.
    g_url = url;
    Log::info(cat("open web address ", url));
    if (g_interactive && (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0)) SDL_OpenURL(url.c_str());
}

const std::string& Device::lastOpenedURL() {
    return g_url;
}
void Device::setInteractive(bool on) {
    g_interactive = on;
}

}  // namespace eng
