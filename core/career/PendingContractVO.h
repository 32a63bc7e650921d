#pragma once
// One club's contract offer with its negotiation state.

#include "core/career/ContractVO.h"

/** An offer: the club, the terms on offer and where the negotiation stands. */
struct PendingContractVO {
    int extraTransterFee = 0;  ///< extra fee asked in the current request
    int extraSalary = 0;       ///< extra salary asked in the current request
    int team = 0;              ///< the offering club
    bool closed = false;       ///< the club broke off talks
    bool canNegotiate = true;
    bool teamAccepted = false;
    ContractVO contract;
    int orgSalary = 0;
    int orgTransferFee = 0;
    int maxSalary = 0;
    int maxTransferFee = 0;
    bool isCurrentSeaonContract = false;  ///< wraps the running contract for a read-only view
    int negotiateRounds = 0;

    bool operator==(const PendingContractVO&) const = default;
};
