#pragma once
// The season's transfer list. Until its screen comes the transfer button brings the hub back, where a finished season waits.

/** The transfer list ("ui/league/ContractListView"). */
class ContractListView {
public:
    /** Not in this build yet: logged, nothing opens, null. */
    static ContractListView* create();
};
