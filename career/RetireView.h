#pragma once
// The retirement card. Until it comes a retired player's big button does nothing.

/** The retirement card ("ui/league/RetireView"). */
class RetireView {
public:
    /** Not in this build yet: logged, nothing opens, null. */
    static RetireView* create();
};
