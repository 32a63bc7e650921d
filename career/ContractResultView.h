#pragma once
// The season-end review of the running contract. Until its screen comes the
// career scene opens the hub instead, where a finished season waits.

#include "career/ContractVO.h"

/** The contract review ("ui/league/ContractResultView"). */
class ContractResultView {
public:
    /** Not in this build yet: logged, nothing opens (the season's award stays untaken), null. */
    static ContractResultView* create(const ContractVO& contract);
};
