#pragma once
// The base of the shop's coin and gem products.

#include <memory>
#include <string>

/** A product that grants an amount of coins or gems. */
class MoneyItemVO {
public:
    virtual ~MoneyItemVO() = default;
    int id = 0;
    int num = 0;       ///< the amount granted
    bool hot = false;  ///< the data's "hot" mark (no screen shows it)
    /** The picture's path; empty here. */
    virtual std::string icon() const { return {}; }
    /** The display name; empty here. */
    virtual std::string name() const { return {}; }
};
using MoneyItemVOPtr = std::shared_ptr<const MoneyItemVO>;
