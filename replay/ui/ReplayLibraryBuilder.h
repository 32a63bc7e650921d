#pragma once
// Registers the replay library's templates: the library ("ui/replay/ReplayView"),
// its row ("ui/replay/ReplayRender") and the slot shop
// ("ui/league/AddReplaySlotsView"), built in code in the menus' look.

/** The replay library's templates. */
class ReplayLibraryBuilder {
public:
    static void registerTemplates();
};
