#pragma once
// Registers the live match view's template and its commentary row's.

#include <string>

/** The live match view's templates. */
struct MatchSimulateViewTemplate {
    /** The commentary row's template path. */
    static inline const std::string ROW = "ui/league/MatchEventRender";
    static void registerTemplates();
};
