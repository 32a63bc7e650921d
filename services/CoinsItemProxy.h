#pragma once
// The coin packs, read once from "conf/league/coins".

#include "core/data/LazyConf.h"
#include "services/CoinItemVO.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the coin packs, keyed by id. */
class CoinsItemProxy : public LazyConf<CoinsItemProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/coins";
    /** The pack, none when the id is unknown. */
    CoinItemVOPtr getCoinVOByID(int id) const;
    /** Every pack, in the order first read (a repeated id replaces the record in place). */
    std::vector<CoinItemVOPtr> itemList() const { return order_; }
    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, CoinItemVOPtr> dic_;
    std::vector<CoinItemVOPtr> order_;
};
