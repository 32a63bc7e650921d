#pragma once
// The device: system language, quitting, opening a web address.

#include <string>

namespace eng {

/** Device services. */
class Device {
public:
    /** The system language as a locale name such as "pt_BR" (from LC_ALL, LC_MESSAGES, LANG or
     *  LANGUAGE), or "" when unknown. Tests override it. */
    static std::string systemLanguage();
    static void overrideSystemLanguage(const std::string& locale);
    static void clearLanguageOverride();

    /** Asks the shell to end the app after this frame. */
    static void quit();
    static bool quitRequested();
    static void clearQuit();

    /** Opens a web address in the user's browser (headless runs only log it). */
    static void openURL(const std::string& url);
    static const std::string& lastOpenedURL();
    /** Set by the shell: whether a real window (and browser) is around. */
    static void setInteractive(bool on);
};

}  // namespace eng
