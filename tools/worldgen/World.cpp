// Nations, leagues, clubs, national teams and cups.
#include "tools/worldgen/Cultures.h"
#include "tools/worldgen/Nations.h"
#include "tools/worldgen/Rand.h"
#include "tools/worldgen/WorldGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace worldgen {

namespace {

/** The id of a nation, which is also the id of its national team. */
int nationId(size_t place) {
    // makeCups turns an id back into a place by subtracting the same 10000, so the two must change
    // together.
    return 10000 + static_cast<int>(place);
}

// A club or a national team, filled in steps: name, ability, kit and players come first, while
// abilityOrder waits until all rivals are known and a club's id until its league is sorted by
// name. abilityOrder counts from 1 within one league, or among all national teams. A group2018 of
// 0 means the team is not in that draw.
struct Team {
    int id = 0;
    std::string nick, full;
    float ability = 0;
    int abilityOrder = 0, group2018 = 0, kit = 0, star = 0;
    std::string leagueIndex;
    std::vector<std::string> attack, middle;
};

// At the top and bottom of a pyramid, up or down holds the league's own index and the matching
// upNum or downNum is 0. counter is the number of legs, so rounds is counter * (teams - 1).
struct League {
    std::string index, name, up, down;
    int teams = 0, upNum = 0, downNum = 0, rounds = 0, difficulty = 0, counter = 2;
    std::vector<Team> clubs;
};

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. The pattern must not be empty, since an empty one matches at every
// position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// std::to_string would print six decimals and expose the float's rounding, 83.800003 for 83.8. One
// decimal matches the precision makeLeagues rounds to.
std::string fixed1(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// An empty list gives an empty string. Nothing is escaped, so a name must not contain the bar
// itself.
std::string joinBar(const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "|" : "") + v[i];
    return s;
}

/** Star rating 1..10 from a team's strength. */
int starsFor(float ability) {
    // One star per five points above 45, rounded to the nearest: 78 gives 6.6 and so 7 stars, 93
    // gives 9.6 and so 10. The clamp lifts a team at 46, which rounds to 0, to 1 star.
    return std::clamp(static_cast<int>(std::lround((ability - 45.0f) / 5.0f)), 1, 10);
}

/** 4 to 6 attackers and 4 to 6 midfielders, no name twice in one team. */
void namePlayers(Team& t, const Culture& c, Rand& r) {
    // Shared by both lists, so an attacker's name can't return among the midfielders.
    std::set<std::string> used;
    auto fresh = [&] {
        for (int tries = 0; tries < 100; ++tries) {
            std::string n = playerName(c, r);
            if (used.insert(n).second) return n;
        }
        // A hundred repeats in a row mean the style has hardly more names than one team needs,
        // which is up to 12. Stopping the run names the style at fault instead of looping on.
        throw std::runtime_error("naming style " + c.key + " has too few names");
    };
    // The two initialisers run left to right, so the attackers' count takes the earlier draw on
    // every compiler. Reordering draws changes everything this generator yields afterwards.
    int a = r.between(4, 6), m = r.between(4, 6);
    for (int i = 0; i < a; ++i) t.attack.push_back(fresh());
    for (int i = 0; i < m; ++i) t.middle.push_back(fresh());
}

/** Promotion places between two neighbouring divisions. */
int exchangePlaces(int upperTeams, int lowerTeams) {
    // Both sides of a border pass the same two sizes, so as many clubs go down as come up. Sizes
    // 18 and 16 exchange 3 clubs, 16 and 14 only 2.
    return std::min(upperTeams, lowerTeams) >= 16 ? 3 : 2;
}

/** Longest club short name, in bytes, so that tables stay readable. */
constexpr size_t MAX_NICK_BYTES = 20;

/** Real towns the name parts happen to spell, left out so no club takes a real club's name. */
const std::set<std::string>& realPlaces() {
    static const std::set<std::string> names = {
        "Rochefort", "Beaumont",    "Beaufort",     "Belfort",   "Montfort",    "Clairvaux",  "Oberhausen",
        "Rosenheim", "Altdorf",     "Neustadt",     "Steinbach", "Goldberg",    "Lindenberg", "Falkenberg",
        "Schönberg", "Altenberg",   "Altenburg",    "Neuburg",   "Steinfurt",   "Birkenfeld", "Rosenberg",
        "Sandvik",   "Sandviken",   "Lindholm",     "Torsby",    "Askersund",   "Piraquara",  "Itaporanga",
        "Curitiba",  "Uberaba",     "Ipiranga",     "Itaguaçu",  "Jacarepaguá", "Miraflores", "Altamira",
        "Cordova",   "Salvatierra", "Torremolinos", "Valdemora", "Aretto",      "Monteverde", "Takahama",
        "Nagaoka",   "Kawasaki",    "Matsuyama",    "Fujisawa",  "Ashford",     "Oakham",     "Whitby",
        "Stanford"};
    return names;
}

// Builds the pyramids nation by nation, top division first. makeCups relies on that order: it
// expects a nation's leagues side by side with the top one in front.
std::vector<League> makeLeagues(uint64_t seed) {
    std::vector<League> leagues;
    std::set<std::string> towns;  // across the whole world: no two clubs share a town
    int slot = 0;
    const auto& all = nations();
    for (size_t n = 0; n < all.size(); ++n) {
        const NationDef& def = all[n];
        // Skipped nations don't use up a slot, so slot and place drift apart: Calderia is at place
        // 26 but in slot 8, and its clubs are numbered from 801.
        if (def.divisions.empty()) continue;
        const Culture& c = culture(def.culture);
        // Each nation has its own stream, so a change in one nation's draws can reach another only
        // through the shared set of taken towns.
        Rand r(seed * 31 + n);
        // Keeps a club of this nation, or of a later one, from getting a town called like the
        // nation.
        towns.insert(def.name);
        // The numbering runs on through all divisions of the nation, which may have up to 100
        // clubs before it reaches the next slot's block. The largest pyramid now has 56.
        int nextId = slot * 100 + 1;
        const int divisions = static_cast<int>(def.divisions.size());
        for (int d = 0; d < divisions; ++d) {
            const DivisionPlan& plan = def.divisions[static_cast<size_t>(d)];
            League l;
            l.index = std::to_string(nationId(n)) + "_" + std::to_string(d + 1);
            l.name = replaceAll(c.divisions[static_cast<size_t>(d)], "{N}", def.name);
            l.up = d == 0 ? l.index : std::to_string(nationId(n)) + "_" + std::to_string(d);
            l.down = d == divisions - 1 ? l.index : std::to_string(nationId(n)) + "_" + std::to_string(d + 2);
            l.teams = plan.teams;
            l.upNum = d == 0 ? 0 : exchangePlaces(def.divisions[static_cast<size_t>(d - 1)].teams, plan.teams);
            l.downNum =
                d == divisions - 1 ? 0 : exchangePlaces(plan.teams, def.divisions[static_cast<size_t>(d + 1)].teams);
            // Small leagues play a third leg to fill the season: 12 clubs get 3 * 11 = 33 rounds
            // instead of 22, while 20 clubs play 2 * 19 = 38.
            l.counter = plan.teams <= 12 ? 3 : 2;
            l.rounds = l.counter * (plan.teams - 1);
            // The bottom division is 1 in either kind of pyramid, so the top one is 3 with three
            // divisions and 2 with two.
            l.difficulty = divisions == 3 ? 3 - d : 2 - d;

            std::vector<int> kits;
            for (int k = 1; k <= 32; ++k) kits.push_back(k);
            // Shuffled anew for each division and dealt from the front, so no two clubs of a
            // division share a kit as long as it has at most 32 clubs.
            r.shuffle(kits);
            for (int i = 0; i < plan.teams; ++i) {
                Team t;
                for (;;) {  // a town no club has yet, well known towns aside, and a short name for tables
                    std::string town = townName(c, r);
                    const auto& form = r.pick(c.clubForms);
                    std::string nick = replaceAll(form.first, "{T}", town);
                    // A rejected try has already drawn a town and a form, so a new entry in
                    // realPlaces can change the rest of that nation's clubs and players. The
                    // length is checked on the finished short name, as the form may add words to
                    // the town.
                    if (towns.count(town) || realPlaces().count(town) || nick.size() > MAX_NICK_BYTES) continue;
                    towns.insert(town);
                    t.nick = nick;
                    t.full = replaceAll(form.second, "{T}", town);
                    break;
                }
                // Runs from 0 for the first club to 1 for the last, which needs a division of at
                // least two clubs.
                float share = static_cast<float>(i) / static_cast<float>(plan.teams - 1);
                float jitter = static_cast<float>(r.unit() * 1.6 - 0.8);
                // Abilities fall evenly from strongest to weakest, moved by up to 0.8 either way.
                // With 20 clubs from 93 to 75 the step is about 0.95, so neighbours can swap
                // places, and the ranking below has to sort instead of using i.
                t.ability =
                    std::round((plan.strongest - (plan.strongest - plan.weakest) * share + jitter) * 10.0f) / 10.0f;
                t.kit = kits[static_cast<size_t>(i)];
                t.leagueIndex = l.index;
                t.star = starsFor(t.ability);
                namePlayers(t, c, r);
                l.clubs.push_back(std::move(t));
            }
            // Rank by strength, then list the league by name and number its clubs in that order.
            std::vector<Team*> byAbility;
            // These pointers lead into l.clubs, so the ranks must be written before the sort by
            // name moves the clubs to other elements.
            for (Team& t : l.clubs) byAbility.push_back(&t);
            std::stable_sort(byAbility.begin(), byAbility.end(),
                             [](Team* a, Team* b) { return a->ability > b->ability; });
            for (size_t i = 0; i < byAbility.size(); ++i) byAbility[i]->abilityOrder = static_cast<int>(i) + 1;
            std::sort(l.clubs.begin(), l.clubs.end(), [](const Team& a, const Team& b) { return a.nick < b.nick; });
            for (Team& t : l.clubs) t.id = nextId++;
            leagues.push_back(std::move(l));
        }
        ++slot;
    }
    return leagues;
}

// Entry i of the result belongs to nation i, and the ranking and the draw below use one index for
// both lists. The result must therefore stay in list order; only index lists are sorted.
std::vector<Team> makeNationalTeams(uint64_t seed) {
    const auto& all = nations();
    std::vector<Team> teams;
    Rand r(seed * 131 + 7);
    std::vector<int> kits;
    // Four shuffled runs of the 20 kits 101 to 120 give 80 entries, enough for the 64 nations, and
    // no kit is worn by more than four of them. A list of more than 80 nations needs another run.
    for (int round = 0; round < 4; ++round) {
        std::vector<int> k;
        for (int i = 101; i <= 120; ++i) k.push_back(i);
        r.shuffle(k);
        kits.insert(kits.end(), k.begin(), k.end());
    }
    for (size_t n = 0; n < all.size(); ++n) {
        Team t;
        t.id = nationId(n);
        t.nick = all[n].name;
        t.full = all[n].name + " national team";
        t.ability = all[n].ability;
        t.kit = kits[n];
        // Just the nation's id, with no division part, unlike a club's index such as 10000_1.
        t.leagueIndex = std::to_string(nationId(n));
        t.star = starsFor(t.ability);
        // A separate stream per nation, so a longer or shorter name search for one leaves the
        // players of the others as they were.
        Rand names(seed * 977 + n);
        namePlayers(t, culture(all[n].culture), names);
        teams.push_back(std::move(t));
    }
    std::vector<size_t> rank(teams.size());
    for (size_t i = 0; i < rank.size(); ++i) rank[i] = i;
    // Equal abilities keep list order, so Albrenn ranks ahead of Brandmark, both at 91.
    std::stable_sort(rank.begin(), rank.end(), [&](size_t a, size_t b) { return teams[a].ability > teams[b].ability; });
    for (size_t i = 0; i < rank.size(); ++i) teams[rank[i]].abilityOrder = static_cast<int>(i) + 1;

    // The 2018 world cup: the strongest of each zone, drawn from four pots of eight with at
    // most two northern nations and one of any other zone per group.
    const int quota[] = {0, 13, 6, 7, 6};
    // The quotas add up to the 32 places of eight groups of four. Thirteen northern nations can't
    // be spread over eight groups one by one, hence the limit of two for that zone.
    std::vector<size_t> entrants;
    for (int zone = 1; zone <= 4; ++zone) {
        int taken = 0;
        for (size_t i : rank)
            if (all[i].zone == zone && taken < quota[zone]) {
                entrants.push_back(i);
                ++taken;
            }
    }
    // The nations were collected zone by zone, so they have to be sorted again across zones before
    // they can be cut into pots of eight.
    std::stable_sort(entrants.begin(), entrants.end(),
                     [&](size_t a, size_t b) { return teams[a].ability > teams[b].ability; });
    Rand draw(seed * 17 + 2018);
    for (int attempt = 0;; ++attempt) {
        // The draw depends on the seed alone, so a seed that ends here would do so on every run.
        // Lists or quotas that leave no valid draw also end here instead of looping for good.
        if (attempt > 10000) throw std::runtime_error("no 2018 draw keeps the zones apart");
        // Each attempt starts from empty groups, while draw carries on with its stream. Seeding it
        // inside the loop would repeat the same failed draw.
        std::vector<std::vector<size_t>> groups(8);
        bool fine = true;
        for (int pot = 0; pot < 4 && fine; ++pot) {
            std::vector<size_t> p(entrants.begin() + pot * 8, entrants.begin() + pot * 8 + 8);
            if (pot > 0) draw.shuffle(p);  // pot 1 goes to groups A to H in order of strength
            for (int g = 0; g < 8; ++g) groups[static_cast<size_t>(g)].push_back(p[static_cast<size_t>(g)]);
        }
        for (auto& g : groups) {
            int count[5] = {0, 0, 0, 0, 0};
            for (size_t i : g) ++count[all[i].zone];
            if (count[1] > 2 || count[2] > 1 || count[3] > 1 || count[4] > 1) fine = false;
        }
        if (!fine) continue;
        // Groups reach the teams only once a draw has passed, so a failed attempt leaves no trace.
        // Teams that did not enter keep 0.
        for (size_t g = 0; g < groups.size(); ++g)
            for (size_t i : groups[g]) teams[i].group2018 = static_cast<int>(g) + 1;
        break;
    }
    return teams;
}

// The document can't be copied, so it leaves by move or is built in place. Callers add their one
// root element after the comment.
pugi::xml_document newDoc(const std::string& comment) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    doc.append_child(pugi::node_comment).set_value((" " + comment + " ").c_str());
    return doc;
}

void worldField(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}
// A float passed as a value would land here and lose its decimals without an error, which is why
// writeTeam sends the ability through fixed1.
void worldField(pugi::xml_node parent, const char* name, int value) {
    worldField(parent, name, std::to_string(value));
}

void writeTeam(pugi::xml_node teams, const Team& t) {
    pugi::xml_node e = teams.append_child("Team");
    worldField(e, "id", t.id);
    worldField(e, "nick", t.nick);
    worldField(e, "name", t.full);
    worldField(e, "ability", fixed1(t.ability));
    worldField(e, "abilityOrder", t.abilityOrder);
    // Clubs and nations outside the draw get no such element at all, not a 0.
    if (t.group2018) worldField(e, "group2018", t.group2018);
    worldField(e, "kit", t.kit);
    worldField(e, "leagueIndex", t.leagueIndex);
    worldField(e, "needPlayerLevel", 0);
    worldField(e, "star", t.star);
    worldField(e, "playersAttack", joinBar(t.attack));
    worldField(e, "playersMiddle", joinBar(t.middle));
}

/** A club cup's entry rules: per league index, the places taken ("first_last"). */
using Entries = std::vector<std::pair<std::string, std::string>>;

// zone limits a national cup to one continent, with 0 for the whole world. rounds lists league
// rounds split by bars, and a match for third place takes one more: the cups of 16 with third set
// list seven, the others six.
struct Cup {
    int id;
    std::string name;
    int maxTeams;
    bool homeAway, national, third;
    int startYear, interval, difficulty, zone, gems;
    Entries teams;
    std::string rounds;
};

// Shares out the club places by table position, as ranges with both ends included, so that each
// club cup is exactly full. The totals depend on how many nations have two or three divisions and
// on their zones, so a change in the nation list means counting them again.
std::vector<Cup> makeCups(const std::vector<League>& leagues) {
    // The football nations in slot order, each with its divisions' indexes.
    std::vector<std::vector<std::string>> divisions;
    std::string last;
    for (const League& l : leagues) {
        // The part before the underscore is the nation, so 10024_1 and 10024_2 fall into one
        // group. A new group opens whenever it changes, which works because a nation's leagues are
        // neighbours.
        std::string nation = l.index.substr(0, l.index.find('_'));
        if (nation != last) divisions.emplace_back();
        divisions.back().push_back(l.index);
        last = nation;
    }
    auto teamsIn = [&](const std::string& index) {
        for (const League& l : leagues)
            if (l.index == index) return l.teams;
        return 0;
    };
    auto top = [&](size_t s) { return divisions[s].front(); };
    auto second = [&](size_t s) { return divisions[s][1]; };
    auto bottom = [&](size_t s) { return divisions[s].back(); };
    // std::stoi stops at the underscore, so 10025_1 reads as 10025 and leads to place 25.
    auto zoneOf = [&](size_t s) { return nations()[static_cast<size_t>(std::stoi(top(s)) - 10000)].zone; };
    std::vector<size_t> big, small, southern, strongest;  // three divisions, two divisions, southern continent
    // The sets overlap: Marajoa is both big and southern, so its top division feeds the Austral
    // Cup while its lower ones feed the Silver Cup and the Challenge Trophy.
    for (size_t s = 0; s < divisions.size(); ++s) {
        (divisions[s].size() == 3 ? big : small).push_back(s);
        if (zoneOf(s) == 2)
            southern.push_back(s);
        else if (divisions[s].size() == 3 && strongest.size() < 4)
            strongest.push_back(s);  // the four great leagues
    }
    auto isIn = [](const std::vector<size_t>& v, size_t s) { return std::find(v.begin(), v.end(), s) != v.end(); };

    // The northern and eastern top clubs play the Champions Cup and, a few places lower,
    // the Federation Shield; the southern continent's clubs their own Austral Cup.
    Entries champions, shield, austral, silver, challenge;
    // The champions get 4 * 5 places from the great leagues, 4 from Vermaine and 2 each from
    // Nordvalla and Hoshima, 28 in all. The shield gets 4 * 2, 2, 2 and 1, which makes 13, as
    // Hoshima's ten clubs earn one place there.
    for (size_t s = 0; s < divisions.size(); ++s) {
        if (isIn(southern, s)) continue;
        if (isIn(strongest, s)) {
            champions.push_back({top(s), "1_5"});
            shield.push_back({top(s), "7_8"});
        } else if (divisions[s].size() == 3) {
            champions.push_back({top(s), "1_4"});
            shield.push_back({top(s), "5_6"});
        } else {
            champions.push_back({top(s), "1_2"});
            shield.push_back({top(s), teamsIn(top(s)) <= 10 ? "3_3" : "3_4"});
        }
    }
    // The four sixth places bring the champions from 28 to 32, and the three ninth places bring
    // the shield from 13 to 16. A league can thus have two entries in one cup, and their ranges
    // must not overlap.
    for (size_t s : strongest) champions.push_back({top(s), "6_6"});
    for (size_t k = 0; k < 3; ++k) shield.push_back({top(strongest[k]), "9_9"});
    // Aurenta and Marajoa send 6 clubs each and Calderia 4, which fills the 16 places.
    for (size_t s : southern) austral.push_back({top(s), teamsIn(top(s)) >= 18 ? "1_6" : "1_4"});
    // Six big nations give 12 places in each of these two cups. The third places of four second
    // divisions complete the silver one, the winners of the four small nations' bottom divisions
    // the other.
    for (size_t s : big) silver.push_back({second(s), "1_2"});
    for (size_t s : strongest) silver.push_back({second(s), "3_3"});
    for (size_t s : big) challenge.push_back({bottom(s), "1_2"});
    for (size_t s : small) challenge.push_back({bottom(s), "1_1"});

    // Club cups play on odd league rounds and national cups on even ones, so a player's
    // club and country never meet on the same round. A table row shows the icon of the
    // Federation Shield for cup 6 and of the Austral Cup for cup 7.
    return {
        {1, "Champions Cup", 32, true, false, false, 2017, 1, 3, 0, 30, champions,
         "3|5|7|9|11|13|15|17|19|21|23|25|27"},
        {2, "Silver Cup", 16, false, false, true, 2017, 1, 2, 0, 10, silver, "3|5|7|11|15|19|21"},
        {3, "Challenge Trophy", 16, false, false, false, 2017, 1, 1, 0, 8, challenge, "3|5|7|11|15|19"},
        {4, "World Cup", 32, false, true, true, 2018, 4, 3, 0, 50, {}, "2|4|6|10|14|18|20|22"},
        {5, "Northern Nations Cup", 16, false, true, true, 2020, 4, 2, 1, 25, {}, "2|4|6|10|14|18|20"},
        {6, "Federation Shield", 16, false, false, true, 2017, 1, 2, 0, 15, shield, "3|5|7|11|15|19|21"},
        {7, "Austral Cup", 16, false, false, false, 2017, 1, 3, 0, 25, austral, "3|5|7|11|15|19"},
        {8, "Southern Nations Cup", 16, false, true, false, 2019, 4, 2, 2, 25, {}, "2|4|6|10|14|18"},
        {9, "Eastern Nations Cup", 16, false, true, true, 2021, 4, 2, 3, 25, {}, "2|4|6|10|14|18|20"},
    };
}

// Lower case with underscores, so Al-Nadira becomes al_nadira. The cast to unsigned char is needed
// because std::tolower is undefined for negative values, which bytes outside ASCII can have.
std::string flagName(const std::string& name) {
    std::string s;
    for (char c : name)
        s += c == ' ' || c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The pointer must be the address of a pugi::xml_document, since the cast can't check it.
std::string xmlText(const void* pugiDocument) {
    std::ostringstream s;
    static_cast<const pugi::xml_document*>(pugiDocument)->save(s, "  ", pugi::format_default, pugi::encoding_utf8);
    return s.str();
}

std::vector<OutFile> generateLeaguesTeamsNationsCups(uint64_t seed) {
    const auto& all = nations();
    std::vector<League> leagues = makeLeagues(seed);
    std::vector<Team> nationals = makeNationalTeams(seed);
    std::vector<OutFile> out;

    pugi::xml_document nationsDoc = newDoc("The nations. A nation's id is also the id of its national team.");
    pugi::xml_node nationsRoot = nationsDoc.append_child("Nations");
    std::vector<size_t> alphabetical(all.size());
    for (size_t i = 0; i < all.size(); ++i) alphabetical[i] = i;
    std::sort(alphabetical.begin(), alphabetical.end(), [&](size_t a, size_t b) { return all[a].name < all[b].name; });
    std::vector<int> order(all.size());
    // Turns the sorted list round, from rank to nation into nation to rank: Abenso, at place 62,
    // comes first by name and gets order 1, while Albrenn, at place 0, gets 4.
    for (size_t i = 0; i < alphabetical.size(); ++i) order[alphabetical[i]] = static_cast<int>(i) + 1;
    int zoneShown = 0;
    for (size_t n = 0; n < all.size(); ++n) {
        if (all[n].zone != zoneShown) {
            zoneShown = all[n].zone;
            nationsRoot.append_child(pugi::node_comment)
                .set_value((" The " + zoneNames()[static_cast<size_t>(zoneShown)] + " continent (zone " +
                            std::to_string(zoneShown) + ") ")
                               .c_str());
        }
        pugi::xml_node e = nationsRoot.append_child("Nation");
        worldField(e, "id", nationId(n));
        worldField(e, "zone", all[n].zone);
        worldField(e, "name", all[n].name);
        worldField(e, "nick", all[n].code);
        worldField(e, "flag", flagName(all[n].name));
        worldField(e, "order", order[n]);
    }
    out.push_back({"conf/league/nations", xmlText(&nationsDoc)});

    pugi::xml_document leaguesDoc = newDoc("The club leagues. Index: nation id, \"_\", division (1 is the top).");
    pugi::xml_node leaguesRoot = leaguesDoc.append_child("Leagues");
    for (const League& l : leagues) {
        pugi::xml_node e = leaguesRoot.append_child("league");
        worldField(e, "name", l.name);
        worldField(e, "index", l.index);
        worldField(e, "upLeagueIndex", l.up);
        worldField(e, "downLeagueIndex", l.down);
        worldField(e, "teamNum", l.teams);
        worldField(e, "upTeamNum", l.upNum);
        worldField(e, "downTeamNum", l.downNum);
        worldField(e, "totalRounds", l.rounds);
        worldField(e, "difficulty", l.difficulty);
        worldField(e, "counterNum", l.counter);
    }
    out.push_back({"conf/league/leagues", xmlText(&leaguesDoc)});

    pugi::xml_document teamsDoc = newDoc("The clubs, league by league, then the national teams.");
    pugi::xml_node teamsRoot = teamsDoc.append_child("Teams");
    for (const League& l : leagues) {
        teamsRoot.append_child(pugi::node_comment).set_value((" " + l.name + " (" + l.index + ") ").c_str());
        for (const Team& t : l.clubs) writeTeam(teamsRoot, t);
    }
    teamsRoot.append_child(pugi::node_comment).set_value(" National teams ");
    for (const Team& t : nationals) writeTeam(teamsRoot, t);
    out.push_back({"conf/league/teams", xmlText(&teamsDoc)});

    pugi::xml_document cupsDoc = newDoc(
        "The cups. Club cups take table places (league#first_last); national cups take the nations of their zone "
        "(0: the world). roundsArr: the league round of each cup round.");
    pugi::xml_node cupsRoot = cupsDoc.append_child("Cups");
    // The cups refer to leagues by index and table place, not by club, so they need the finished
    // leagues but none of the teams written above.
    for (const Cup& c : makeCups(leagues)) {
        pugi::xml_node e = cupsRoot.append_child("cup");
        worldField(e, "name", c.name);
        worldField(e, "id", c.id);
        worldField(e, "homeAwayRound", c.homeAway ? 1 : 0);
        worldField(e, "nationalMatch", c.national ? 1 : 0);
        worldField(e, "startYear", c.startYear);
        worldField(e, "intervalYear", c.interval);
        worldField(e, "difficulty", c.difficulty);
        worldField(e, "maxTeams", c.maxTeams);
        worldField(e, "zone", c.zone);
        worldField(e, "awardGems", c.gems);
        worldField(e, "have3rdMatch", c.third ? 1 : 0);
        std::string teams;
        // Gives entries such as 10000_1#1_5|10001_1#1_5. National cups have none, and their
        // element is left out.
        for (const auto& [league, places] : c.teams) teams += (teams.empty() ? "" : "|") + league + "#" + places;
        if (!c.national) worldField(e, "teams", teams);
        worldField(e, "roundsArr", c.rounds);
    }
    out.push_back({"conf/league/cups", xmlText(&cupsDoc)});
    return out;
}

std::vector<OutFile> generateWorld(uint64_t seed) {
    std::vector<OutFile> out = generateLeaguesTeamsNationsCups(seed);
    // Leagues of equal size share one fixture template. The set drops repeats and sorts the sizes,
    // which gives six templates for 10 to 20 clubs, in a fixed order.
    std::set<int> counts;
    for (const NationDef& n : nations())
        for (const DivisionPlan& d : n.divisions) counts.insert(d.teams);
    for (OutFile& f : generateFixtureTemplates(std::vector<int>(counts.begin(), counts.end())))
        out.push_back(std::move(f));
    for (OutFile& f : generateItemCatalogues()) out.push_back(std::move(f));
    return out;
}

}  // namespace worldgen
