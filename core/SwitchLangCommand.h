#pragma once
// Changes the text language and makes the language-dependent tables reload.

/** Switches the language: stores it, sets it, and tells the text tables that follow it (LM::onLanguageSwitch:
 *  the commentary reloads, the news and mail texts are read again on their next use). */
class SwitchLangCommand {
public:
    static void excute(int langID);
};
