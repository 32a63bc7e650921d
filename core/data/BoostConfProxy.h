#pragma once
// The boost catalogue, read once from "conf/league/boost".

#include "core/data/BoostVO.h"
#include "core/data/LazyConf.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the boosts. */
class BoostConfProxy : public LazyConf<BoostConfProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/boost";

    /** The boost, none when the id is unknown. */
    BoostVOPtr getItemVOByID(int id) const;
    /** A new list of every boost, in file order. */
    std::vector<BoostVOPtr> itemList() const { return order_; }

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, BoostVOPtr> dic_;
    std::vector<BoostVOPtr> order_;
};
