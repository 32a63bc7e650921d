#pragma once
// Registration of the career's contract, inbox, news and history screens.

/** Registers the templates of the contract, inbox, news and history screens (once per engine). */
struct ContractScreens {
    static void registerTemplates();
};
