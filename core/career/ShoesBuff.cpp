/*
 * Resolves the equipped ids through the owned items and the catalogue on each query; the buff
 * names and flags are both read from that list.
 */
#include "core/career/ShoesBuff.h"

#include "core/career/LeagueStatusVO.h"

std::vector<ShoesVOPtr> ShoesBuff::usingShoes(const ItemConfProxy& items, const LeagueStatusVO* c) {
    std::vector<ShoesVOPtr> out;
    if (!c) return out;
    // As LeagueStatusVO::getUsingItems(world, ItemVO::SHOES): per equipped id its first bought item.
    for (int id : c->_usingItemIDs)
        for (const BoughtItemVO& b : c->boughtItems)
            if (b.itemID == id) {
                // The cast gives null for an equipped item that is not shoes, which is then passed
                // over.
                if (auto shoes = std::dynamic_pointer_cast<const ShoesVO>(b.item(items));
                    shoes && shoes->type() == ItemVO::SHOES)
                    out.push_back(std::move(shoes));
                // Stops at the first owned entry, so a duplicate cannot list the pair twice.
                break;
            }
    return out;
}

std::vector<std::string> ShoesBuff::getBuffs(const ItemConfProxy& items, const LeagueStatusVO* c) {
    std::vector<std::string> out;
    for (const ShoesVOPtr& s : usingShoes(items, c)) out.push_back(s->buffName());
    return out;
}

// One pair with the flag is enough; further pairs add nothing.
bool ShoesBuff::any(const ItemConfProxy& items, const LeagueStatusVO* c, bool ShoesVO::*flag) {
    for (const ShoesVOPtr& s : usingShoes(items, c))
        if ((*s).*flag) return true;
    return false;
}
