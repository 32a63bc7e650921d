#include "core/career/ShoesBuff.h"

#include "core/career/CookieForLeague.h"

std::vector<ShoesVOPtr> ShoesBuff::usingShoes() {
    std::vector<ShoesVOPtr> out;
    const auto& record = CookieForLeague::currentLeagueData();
    if (!record) return out;
    for (BoughtItemVO* b : record->getUsingItems(ItemVO::SHOES))
        if (auto shoes = std::dynamic_pointer_cast<const ShoesVO>(b->item())) out.push_back(std::move(shoes));
    return out;
}

std::vector<std::string> ShoesBuff::getBuffs() {
    std::vector<std::string> out;
    for (const ShoesVOPtr& s : usingShoes()) out.push_back(s->buffName());
    return out;
}

bool ShoesBuff::any(bool ShoesVO::*flag) {
    for (const ShoesVOPtr& s : usingShoes())
        if ((*s).*flag) return true;
    return false;
}
