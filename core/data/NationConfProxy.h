#pragma once
// The nations of the world, read once from "conf/league/nations".

#include "core/data/LazyConf.h"
#include "core/data/NationVO.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the nations. */
class NationConfProxy : public LazyConf<NationConfProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/nations";

    /** The nation, none when the id is unknown. */
    NationVOPtr getNationByID(int id) const;
    /** Every nation, in the order of first occurrence in the file. */
    const std::vector<NationVOPtr>& getNationList() const { return list_; }
    const std::unordered_map<int, NationVOPtr>& dic() const { return dic_; }

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, NationVOPtr> dic_;
    std::vector<NationVOPtr> list_;
};
