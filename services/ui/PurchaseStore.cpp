/*
 * Keeps a single purchase request in static state and matches the store's answer to it by ticket
 * number. buy() records the request before it calls the store, because the store may answer from
 * inside request(). answer() clears the record first, then runs the hand-over on a success, and
 * onAnswer last.
 */
#include "services/ui/PurchaseStore.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "services/ui/DesktopStore.h"
#include "services/ui/HandlePurchaseSuccessCommand.h"

void PurchaseStore::install(std::shared_ptr<PurchaseStore> store) {
    store_ = std::move(store);
    // Forgets the old store's request without running its callbacks. Its late answer matches
    // nothing, since lastTicket_ is not reset and ticket numbers are not used again.
    pendingRequest() = {};
}

PurchaseStore& PurchaseStore::current() {
    if (!store_) store_ = std::make_shared<DesktopStore>();
    return *store_;
}

void PurchaseStore::buy(const std::string& productID, std::function<void()> handOver,
                        std::function<void(Answer)> onAnswer) {
    if (pendingRequest().ticket != 0)
        eng::Log::info("store request for " + pendingRequest().productID + " replaced by " + productID);
    Pending p;
    // Counting up first makes the first ticket 1, which leaves 0 to mean that nothing is pending.
    p.ticket = ++lastTicket_;
    p.productID = productID;
    p.handOver = std::move(handOver);
    p.onAnswer = std::move(onAnswer);
    pendingRequest() = std::move(p);
    if (productID.empty()) {
        eng::Log::warn("a purchase without a product id is refused");
        answer(pendingRequest().ticket, Answer::Unavailable);
        return;
    }
    // Called for its side effect: it creates the desktop store when store_ is null, so keep below
    // is not null.
    current();
    std::shared_ptr<PurchaseStore> keep = store_;  // the store may be replaced while it answers
    keep->request(pendingRequest().ticket, productID);
}

void PurchaseStore::buyProduct(const std::string& productID, std::function<void(Answer)> onAnswer) {
    // The id is captured by value because the answer may come after the caller's string is gone.
    buy(
        productID, [productID] { HandlePurchaseSuccessCommand().excute(productID); }, std::move(onAnswer));
}

void PurchaseStore::answer(uint64_t ticket, Answer a) {
    if (ticket == 0 || ticket != pendingRequest().ticket) {
        eng::Log::info(eng::cat("store answer for request ", ticket, " ignored: it is not the pending one"));
        return;
    }
    // Emptied before the callbacks run, so one of them can start a new purchase without it being
    // wiped here, and a repeated answer finds no match.
    Pending p = std::move(pendingRequest());
    pendingRequest() = {};
    switch (a) {
        case Answer::Success:
            eng::Log::info("store sold " + p.productID);
            if (p.handOver) p.handOver();
            break;
        case Answer::Cancelled:
            eng::Log::info("store purchase of " + p.productID + " cancelled");
            break;
        case Answer::Unavailable:
            GameHint::create(LM::getText(UNAVAILABLE_TEXT), eng::Color::red());
            break;
    }
    if (p.onAnswer) p.onAnswer(a);
}

PurchaseStore::Pending& PurchaseStore::pendingRequest() {
    static Pending p;
    return p;
}

bool PurchaseStore::pending() {
    return pendingRequest().ticket != 0;
}
