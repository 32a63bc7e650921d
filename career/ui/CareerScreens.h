#pragma once
// Registers the career's screens (the hub, the new-career wizard and its
// pickers, the contract detail, the more menu, the mail reminder) and points
// the screens of other folders that go back to the career at the hub.

/** The career screens' registration (static). */
struct CareerScreens {
    static void registerTemplates();
    /** Sets the career's openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
};
