#pragma once
// The shoes catalogue, read once from "conf/league/shoes".

#include "core/data/LazyConf.h"
#include "core/data/ShoesVO.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the shoes. */
class ShoesConfProxy : public LazyConf<ShoesConfProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/shoes";

    /** The shoes, none when the id is unknown. */
    ShoesVOPtr getItemVOByID(int id) const;
    /** A new list of every enabled pair, in the order of first occurrence in the file. */
    std::vector<ShoesVOPtr> itemList() const;
    /** Every pair, enabled or not, in the same order. */
    const std::vector<ShoesVOPtr>& allItems() const { return order_; }

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, ShoesVOPtr> dic_;
    std::vector<ShoesVOPtr> order_;
};
