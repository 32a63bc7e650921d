#pragma once
// Changes the text language and makes the language-dependent tables reload.

/** Switches the language: stores it, sets it, reloads commentary, resets news and mail texts. */
class SwitchLangCommand {
public:
    static void excute(int langID);
};
