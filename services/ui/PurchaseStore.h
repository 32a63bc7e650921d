#pragma once
// The store that sells products for money, and the one way the game asks it
// for a sale. One request is pending at a time: a new one replaces it, and the
// replaced request's answer then counts for nothing. A request is answered
// once: a success hands the goods over (once, however often the store
// repeats itself), a cancel or an unavailable store grants nothing; an
// unavailable store is told to the player with a toast.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/** A store, and the static request rules over the installed one. Main thread. */
class PurchaseStore {
public:
    /** How a store answers a request. */
    enum class Answer { Success, Cancelled, Unavailable };
    /** Text key of the toast shown when the store cannot sell. */
    static inline const std::string UNAVAILABLE_TEXT = "storeUnavailable";

    virtual ~PurchaseStore() = default;
    /** Starts selling a product; the store answers with PurchaseStore::answer(ticket, ...), at once or
     *  later. */
    virtual void request(uint64_t ticket, const std::string& productID) = 0;

    /** Installs a store (tests); null puts the desktop store back. */
    static void install(std::shared_ptr<PurchaseStore> store);
    /** The installed store (the desktop store unless one was installed). */
    static PurchaseStore& current();

    /** Asks the store to sell a product. Only a success runs handOver, once; onAnswer (optional) runs
     *  after every counted answer. An empty product id is refused as unavailable. */
    static void buy(const std::string& productID, std::function<void()> handOver,
                    std::function<void(Answer)> onAnswer = {});
    /** buy with the standard hand-over of the product's goods (HandlePurchaseSuccessCommand). */
    static void buyProduct(const std::string& productID, std::function<void(Answer)> onAnswer = {});
    /** The store's answer to a request. Counts only for the pending request and only once. */
    static void answer(uint64_t ticket, Answer a);
    /** A request waits for its answer. */
    static bool pending();

private:
    struct Pending {
        uint64_t ticket = 0;
        std::string productID;
        std::function<void()> handOver;
        std::function<void(Answer)> onAnswer;
    };
    static inline std::shared_ptr<PurchaseStore> store_;
    static Pending& pendingRequest();
    static inline uint64_t lastTicket_ = 0;
};
