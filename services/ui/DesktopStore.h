#pragma once
// The store on a desktop: there is none. Every request is answered at once as
// unavailable, so nothing bought with money is ever granted.

#include "services/ui/PurchaseStore.h"

/** The store of a device without one. */
class DesktopStore : public PurchaseStore {
public:
    void request(uint64_t ticket, const std::string& productID) override;
};
