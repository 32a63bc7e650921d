/*
 * Holds the two constant tables the world is built on, the nations and the names of their zones,
 * each built on its first call and handed out by reference from then on. A nation carries no id
 * here: World.cpp derives it from the place in the list, so the order of the entries is data too.
 * The entries must also stay grouped by zone, because the nations file gets a zone heading
 * whenever the zone changes from one entry to the next. A nation's zone number is the index into
 * the second table.
 */
#include "tools/worldgen/Nations.h"

namespace worldgen {

// The place of an entry feeds the nation's id, its random seeds and its kit, so a nation put in
// the middle shifts these for the nations after it: Hoshima, at place 40, has id 10040. Among the
// nations with three divisions outside zone 2, the first four in this order get the extra cup
// places, whatever their abilities.
const std::vector<NationDef>& nations() {
    // Divisions top first: teams, strongest and weakest club ability.
    static const std::vector<NationDef> all = {
        // The northern continent.
        {"Albrenn", "ALB", "anglo", 1, 91, {{20, 93, 75}, {18, 73, 59}, {16, 60, 46}}},
        {"Castrena", "CAS", "iberian", 1, 92, {{20, 94, 74}, {18, 72, 58}, {18, 59, 45}}},
        {"Valmora", "VAL", "italic", 1, 90, {{20, 92, 74}, {18, 72, 58}, {16, 59, 46}}},
        {"Brandmark", "BRM", "germanic", 1, 91, {{18, 92, 75}, {18, 73, 59}, {16, 60, 47}}},
        {"Vermaine", "VER", "gallic", 1, 89, {{20, 90, 73}, {16, 71, 58}, {14, 58, 46}}},
        {"Nordvalla", "NVL", "nordic", 1, 78, {{16, 78, 62}, {14, 61, 47}}},
        {"Eirlann", "EIR", "celtic", 1, 76, {}},
        {"Glenvarra", "GLV", "celtic", 1, 70, {}},
        {"Skarholm", "SKH", "nordic", 1, 74, {}},
        {"Isveld", "ISV", "nordic", 1, 68, {}},
        {"Velikor", "VLK", "slavic", 1, 80, {}},
        {"Zoravia", "ZOR", "slavic", 1, 75, {}},
        {"Dravnica", "DRV", "slavic", 1, 70, {}},
        {"Kalythea", "KLY", "hellenic", 1, 77, {}},
        {"Aegira", "AEG", "hellenic", 1, 66, {}},
        {"Sardena", "SAR", "italic", 1, 72, {}},
        {"Portavela", "PTV", "lusophone", 1, 79, {}},
        {"Belcourt", "BLC", "gallic", 1, 73, {}},
        {"Waldhaven", "WDH", "germanic", 1, 71, {}},
        {"Tarvanya", "TRV", "finnic", 1, 67, {}},
        {"Kaarnola", "KAA", "finnic", 1, 65, {}},
        {"Mirelund", "MRL", "nordic", 1, 62, {}},
        {"Karasu", "KRS", "turkic", 1, 76, {}},
        {"Montesa", "MNT", "iberian", 1, 69, {}},
        // The southern continent.
        {"Aurenta", "AUR", "latam", 2, 88, {{18, 82, 64}, {16, 62, 47}}},
        {"Marajoa", "MRJ", "lusophone", 2, 93, {{20, 89, 72}, {18, 71, 57}, {14, 58, 45}}},
        {"Calderia", "CAL", "latam", 2, 80, {{12, 75, 60}, {12, 59, 46}}},
        {"Solvento", "SOL", "latam", 2, 78, {}},
        {"Montaraz", "MTZ", "latam", 2, 74, {}},
        {"Pampera", "PAM", "latam", 2, 72, {}},
        {"Andesca", "AND", "latam", 2, 68, {}},
        {"Quivira", "QUI", "latam", 2, 66, {}},
        {"Tierra Alta", "TAL", "latam", 2, 63, {}},
        {"Coralia", "COR", "latam", 2, 60, {}},
        {"Isla Brava", "ISB", "latam", 2, 58, {}},
        {"Verdecia", "VRD", "lusophone", 2, 64, {}},
        {"Yaruma", "YAR", "latam", 2, 61, {}},
        {"Costa Lumbre", "CLU", "latam", 2, 57, {}},
        {"Jacarema", "JCR", "lusophone", 2, 70, {}},
        {"Orinda", "ORI", "latam", 2, 55, {}},
        // The eastern continent.
        {"Hoshima", "HSM", "japonic", 3, 82, {{10, 77, 63}, {10, 61, 48}}},
        {"Seoryeon", "SRY", "koreanic", 3, 80, {}},
        {"Zhenlong", "ZHL", "sinitic", 3, 72, {}},
        {"Qasirah", "QSR", "arabic", 3, 74, {}},
        {"Al-Nadira", "NAD", "arabic", 3, 68, {}},
        {"Darvand", "DRD", "persian", 3, 73, {}},
        {"Tengrid", "TNG", "turkic", 3, 64, {}},
        {"Yunxia", "YNX", "sinitic", 3, 66, {}},
        {"Kaimura", "KMR", "japonic", 3, 62, {}},
        {"Hanbaek", "HBK", "koreanic", 3, 60, {}},
        {"Samarand", "SMD", "persian", 3, 65, {}},
        {"Zahrat", "ZHR", "arabic", 3, 63, {}},
        {"Khorasel", "KHR", "persian", 3, 58, {}},
        {"Bayanor", "BYN", "turkic", 3, 55, {}},
        {"Lanchao", "LNC", "sinitic", 3, 57, {}},
        {"Sulawan", "SUL", "pacific", 3, 59, {}},
        // The sun continent.
        {"Kessara", "KES", "westafrican", 4, 84, {}},
        {"Obanje", "OBJ", "westafrican", 4, 79, {}},
        {"Zuberi", "ZUB", "eastafrican", 4, 75, {}},
        {"Malindara", "MLD", "eastafrican", 4, 71, {}},
        {"Tawaki", "TWK", "pacific", 4, 60, {}},
        {"Motu Vela", "MTV", "pacific", 4, 56, {}},
        {"Abenso", "ABN", "westafrican", 4, 73, {}},
        {"Nyarua", "NYR", "eastafrican", 4, 67, {}},
    };
    // The reference stays valid until the program ends, so callers may hold on to it, as
    // makeLeagues does.
    return all;
}

// Zones run from 1 to 4. A fifth would need a name here and an entry in the quota and count arrays
// of makeNationalTeams, which are indexed by the same number.
const std::vector<std::string>& zoneNames() {
    static const std::vector<std::string> names = {"", "Northern", "Southern", "Eastern", "Sun"};
    return names;
}

}  // namespace worldgen
