#pragma once
// Registers every template of the practice and event modes.

/** The modes' templates (screens, targets, effects). */
class ModesTemplates {
public:
    static void registerTemplates();
    /** Sets the modes' openers in the screen links (core/ui/ScreenLinks.h). */
    static void registerLinks();
};
