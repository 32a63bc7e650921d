// The shop's goods: shoes (ids below 100), boosts (ids from 100) and the
// other items. Prices follow the career's pay: a club pays 15 to 45 coins a
// match, so a pair of everyday shoes costs a few weeks' wages.
#include "tools/worldgen/WorldGen.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace worldgen {

namespace {

// Table rows fill these fields by position, and the first five are all int. Reordering them here
// without reordering the rows would still compile and would put, say, a gem price under rounds.
struct Shoe {
    int id, coins, gems, rounds;
    // The other way a pair can run out, besides rounds. Each row sets one of the two and leaves
    // the other at 0: shoe 15 has 0 rounds and 259200 seconds, which is 3 × 86400, or three days.
    int seconds;
    bool enabled;
    std::string productID;
    // Each entry becomes an XML element of its own, so it must be a valid element name, without
    // spaces or a leading digit.
    std::vector<std::string> flags;
    std::string note;
};

// Both kinds of boost share this row and leave the other kind's half at zero: agents (useType 2)
// have expBoost "0", trainers (useType 1) have 0 in the energy and pay fields.
struct Boost {
    int id, coins, gems, rounds;
    // Text rather than a number, so the share is written just as typed: "0.35" never passes
    // through float formatting.
    std::string expBoost;
    int freeEnergyRound, addSalary, addGoalAward, addAssistAward, useType;
    std::string note;
};

// Ids are unique within one table only. Id 1 is a pair of shoes and also the first item here, so
// an id means nothing without its catalogue.
struct Other {
    int id, coins, gems;
    std::string productID, flag;
    bool canUnEquip;
    std::string note;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The row order is also the order in the written file.
const std::vector<Shoe>& shoes() {
    static const std::vector<Shoe> all = {
        {1, 350, 0, 10, 0, true, "", {"power"}, "skill shoes: harder shots"},
        {2, 350, 0, 10, 0, true, "", {"spin"}, "skill shoes: more curl"},
        {3, 350, 0, 10, 0, true, "", {"drop"}, "skill shoes: more dip"},
        {4, 300, 0, 10, 0, true, "", {"volly"}, "skill shoes: cleaner volleys"},
        {5, 300, 0, 10, 0, true, "", {"dribble"}, "skill shoes: closer control"},
        {6, 600, 0, 10, 0, true, "", {"canAim"}, "the aim line; also the free pair of the first season"},
        {7, 800, 0, 8, 0, true, "", {"keeperLoseBall"}, "the keeper spills hard shots"},
        {8, 500, 0, 10, 0, true, "", {"addCoinWhenWin"}, "extra coins for a win"},
        {9, 700, 0, 8, 0, true, "", {"extraTeammate"}, "one more team-mate in a chance"},
        {10, 450, 0, 10, 0, true, "", {"moveFaster"}, "quicker team-mates"},
        {11, 500, 0, 10, 0, true, "", {"avoidBall"}, "a wall player ducks"},
        {12, 900, 0, 10, 0, true, "", {"defenceBoost"}, "a tighter defence in the simulated match"},
        {13, 750, 0, 8, 0, true, "", {"defenderRescueMiss"}, "a defender misses his clearance"},
        {14, 900, 0, 10, 0, true, "", {"attackBoost"}, "more chances in the simulated match"},
        {15, 0, 30, 0, 259200, true, "touchline.shoes.superpower", {"superPower"}, "the super-power kick, three days"},
        {16, 650, 0, 10, 0, true, "", {"kickBullEye"}, "bull's-eye targets in league chances"},
        {17, 0, 25, 10, 0, true, "touchline.shoes.freerewind", {"freeRewind"}, "cheaper retries, ten matches"},
        {18, 600, 0, 10, 0, true, "", {"dragTeammate"}, "drag a team-mate's run"},
        {19, 0, 0, 0, 86400, false, "", {"noEnergyLimit"}, "kept for old careers; not in the shop"},
    };
    return all;
}

const std::vector<Boost>& boosts() {
    static const std::vector<Boost> all = {
        {100, 600, 0, 10, "0", 0, 10, 5, 3, 2, "agent: a little extra pay"},
        {101, 0, 20, 15, "0", 5, 25, 12, 8, 2, "agent: better pay and a free energy every five matches"},
        {200, 400, 0, 5, "0.2", 0, 0, 0, 0, 1, "trainer: the national team mail's gift"},
        {201, 900, 0, 10, "0.35", 0, 0, 0, 0, 1, "trainer"},
        {202, 0, 15, 10, "0.5", 0, 0, 0, 0, 1, "trainer: also part of the big pack"},
    };
    return all;
}

const std::vector<Other>& others() {
    static const std::vector<Other> all = {
        {1, 0, 0, "touchline.noads", "noAds", false, "no more ads"},
        {2, 0, 0, "touchline.energy24h", "noEnergyLimit", false, "a day of unlimited energy"},
        {3, 0, 80, "touchline.energyfast", "energyRecoverFast", false, "energy comes back twice as fast"},
        {4, 2500, 0, "", "cele1", true, "the special goal celebration"},
    };
    return all;
}

// The document owns the nodes and items is only a handle into it, so the caller must keep the
// returned document alive for as long as it appends to items.
pugi::xml_document newItemsDoc(const std::string& comment, pugi::xml_node& items) {
    pugi::xml_document doc;
    // The declaration goes in first because XML allows nothing before it, not even a comment.
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    doc.append_child(pugi::node_comment).set_value((" " + comment + " ").c_str());
    items = doc.append_child("Items");
    return doc;
}

// Adds <name>value</name> under parent. Calling it twice with one name gives two elements, since
// it appends without looking for an existing one.
void field(pugi::xml_node parent, const std::string& name, const std::string& value) {
    parent.append_child(name.c_str()).text().set(value.c_str());
}
void field(pugi::xml_node parent, const std::string& name, int value) {
    field(parent, name, std::to_string(value));
}

}  // namespace

// Each block builds one document, turns it into text and drops it before the next starts. The
// results come back in the order shoes, boost, other_items.
std::vector<OutFile> generateItemCatalogues() {
    std::vector<OutFile> out;
    {
        pugi::xml_node items;
        pugi::xml_document doc =
            newItemsDoc("Shoes. rounds: matches a pair lasts; totalSeconds: how long it lasts; 0 for no limit.", items);
        for (const Shoe& s : shoes()) {
            items.append_child(pugi::node_comment).set_value((" " + s.note + " ").c_str());
            pugi::xml_node e = items.append_child("item");
            field(e, "id", s.id);
            field(e, "coin", s.coins);
            field(e, "gems", s.gems);
            field(e, "rounds", s.rounds);
            field(e, "totalSeconds", s.seconds);
            // A disabled pair is still written, with 0 here, so its id stays in the catalogue.
            // Shoe 19 is such a row.
            field(e, "enabled", s.enabled ? 1 : 0);
            // Goods without a product id get no element at all rather than an empty one, so a
            // reader has to accept its absence.
            if (!s.productID.empty()) field(e, "productID", s.productID);
            // The flag's name is the element and 1 its value: shoe 6 ends with <canAim>1</canAim>.
            // Flags a pair lacks are left out, not written as 0.
            for (const std::string& f : s.flags) field(e, f, 1);
        }
        out.push_back({"conf/league/shoes", xmlText(&doc)});
    }
    {
        pugi::xml_node items;
        pugi::xml_document doc = newItemsDoc(
            "Boosts. Coin boosts (agents) pay per match, goal and assist; experience boosts (trainers) add a share "
            "of the match experience. useType 1: trainer slot, 2: agent slot.",
            items);
        for (const Boost& b : boosts()) {
            items.append_child(pugi::node_comment).set_value((" " + b.note + " ").c_str());
            pugi::xml_node e = items.append_child("item");
            field(e, "id", b.id);
            field(e, "coin", b.coins);
            field(e, "gems", b.gems);
            field(e, "rounds", b.rounds);
            // Goes through the string overload, unlike its neighbours, which are ints.
            field(e, "expBoost", b.expBoost);
            field(e, "freeEnergyRound", b.freeEnergyRound);
            field(e, "addSalary", b.addSalary);
            field(e, "addGoalAward", b.addGoalAward);
            field(e, "addAssistAward", b.addAssistAward);
            field(e, "useType", b.useType);
        }
        out.push_back({"conf/league/boost", xmlText(&doc)});
    }
    {
        pugi::xml_node items;
        pugi::xml_document doc = newItemsDoc("Other items: permanent goods, one kind each.", items);
        for (const Other& o : others()) {
            items.append_child(pugi::node_comment).set_value((" " + o.note + " ").c_str());
            pugi::xml_node e = items.append_child("item");
            field(e, "id", o.id);
            field(e, "coin", o.coins);
            field(e, "gems", o.gems);
            if (!o.productID.empty()) field(e, "productID", o.productID);
            field(e, "canUnEquip", o.canUnEquip ? 1 : 0);
            // Written without a test for empty, unlike productID, so every row of others() must
            // name a flag.
            field(e, o.flag, 1);
        }
        out.push_back({"conf/league/other_items", xmlText(&doc)});
    }
    return out;
}

}  // namespace worldgen
