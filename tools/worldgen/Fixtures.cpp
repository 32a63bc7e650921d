// Fixture templates by the circle method: the last slot stays in the middle
// and meets slot r in round r; the others pair across the circle. Homes
// alternate so that no club plays more than two home or away games in a row
// and every club has (teams - 1) / 2 home games, rounded up or down.
#include "tools/worldgen/WorldGen.h"

#include <pugixml.hpp>
#include <string>

namespace worldgen {

std::vector<OutFile> generateFixtureTemplates(const std::vector<int>& teamCounts) {
    std::vector<OutFile> out;
    for (int n : teamCounts) {
        pugi::xml_document doc;
        auto decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        doc.append_child(pugi::node_comment)
            .set_value((" One leg of a league of " + std::to_string(n) +
                        " clubs: each round pairs every slot once, home side first. ")
                           .c_str());
        pugi::xml_node rounds = doc.append_child("Rounds");
        const int m = n - 1;
        for (int r = 0; r < m; ++r) {
            pugi::xml_node round = rounds.append_child("R");
            auto pair = [&](int k, int home, int away) {
                std::string text = std::to_string(home + 1) + "#" + std::to_string(away + 1);
                round.append_child(("t" + std::to_string(k)).c_str()).text().set(text.c_str());
            };
            if (r % 2 == 0)
                pair(1, m, r);
            else
                pair(1, r, m);
            for (int j = 1; j < n / 2; ++j) {
                int a = (r + j) % m, b = (r - j + m) % m;
                if (j % 2 == 1)
                    pair(j + 1, a, b);
                else
                    pair(j + 1, b, a);
            }
        }
        out.push_back({"conf/league/encounters_" + std::to_string(n), xmlText(&doc)});
    }
    return out;
}

}  // namespace worldgen
