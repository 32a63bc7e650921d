/*
 * Makes up player and town names by gluing word parts from per-culture tables, and holds those
 * cultures' club and league name patterns. A caller looks a culture up by key with culture(), then
 * passes it with a random source to playerName or townName. Both lead to compose, which draws a
 * start and an end until awkward accepts the pair, and join then smooths the seam. Player names
 * pass one more filter, a list of famous surnames, and are redrawn on a hit. Rejected draws use up
 * random numbers too, so changing a list or a rule can alter the names that follow from the same
 * seed.
 */
#include "tools/worldgen/Cultures.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>

namespace worldgen {

namespace {

using V = std::vector<std::string>;
using Forms = std::vector<std::pair<std::string, std::string>>;

// Each entry lists, by position: key, surname starts, ends and whole surnames, given-name starts
// and ends, town starts, ends and whole towns, club name pairs (short, long), league names. An
// empty {} holds its place; dropping one from the middle would slide later lists into the wrong
// fields, and neighbours of the same type would still compile. The {T} and {N} markers are stored
// unexpanded.
std::map<std::string, Culture> makeCultures() {
    std::map<std::string, Culture> m;
    // The map takes its own copy of the key before the assignment moves the rest of c, so the move
    // can't empty it. A repeated key would silently replace the earlier culture.
    auto add = [&](Culture c) { m[c.key] = std::move(c); };

    // With both given-name lists empty, a player here gets a surname alone. The 22 starts and 16
    // ends make 352 pairs before the seam rules remove some, such as "Hal" + "ley", where two
    // equal consonants meet.
    add({"anglo",
         V{"Ash", "Black", "Brad", "Carr", "Dray", "Fair",  "Good", "Hal",  "Hart", "Kirk",  "Lang",
           "Mer", "Pem",   "Red",  "Stan", "Tal",  "Thorn", "Whit", "Cole", "Brom", "Ather", "Pen"},
         V{"well", "wood", "ley", "ton", "by", "more", "ridge", "ford", "field", "son", "worth", "shaw", "wick", "hill",
           "away", "dale"},
         V{"Quayle", "Tennant", "Rowntree", "Fulbright", "Ellery", "Garside", "Lockhart", "Mayhew", "Pickering",
           "Stott", "Brewer", "Hollis", "Cawley", "Dunmore"},
         {},
         {},
         V{"Quill",  "Kestle", "Wren",   "Ember", "Thistle", "Marrow", "Bracken", "Larch",  "Fallow", "Copper", "Heron",
           "Tallow", "Sable",  "Corvin", "Rook",  "Amber",   "Hollin", "Brindle", "Linnet", "Orrin",  "Gull",   "Moss"},
         V{"ford", "bury", "wick", "ton", "field", "mouth", "stead", "dale", "borough", "caster", "bridge", "port",
           "mere", "combe", "hurst", "holme", "minster", "haven"},
         V{"Saltmarsh", "Kingsreach", "Greyhollow", "Westerby", "Fernleigh"},
         Forms{{"{T} United", "{T} United Football Club"},
               {"{T} City", "{T} City Football Club"},
               {"{T} Town", "{T} Town Football Club"},
               {"{T} Rovers", "{T} Rovers Football Club"},
               {"{T} Athletic", "{T} Athletic Football Club"},
               {"{T} Albion", "{T} Albion Football Club"},
               {"{T} Wanderers", "{T} Wanderers Football Club"},
               {"{T}", "{T} Football Club"},
               {"{T} Harriers", "{T} Harriers Football Club"}},
         V{"{N} Crown League", "{N} First Division", "{N} Second Division"}});

    // Ends that open with a double consonant need a start ending in a vowel: "Pe" + "rrez" gives
    // "Perrez", while "Del" + "rrez" is drawn again.
    add({"iberian",
         V{"Al", "Bar", "Cas", "Del", "Es",  "Fer", "Gal", "Her", "Lo", "Mar", "Mo",
           "Na", "Or",  "Pe",  "Ro",  "San", "Ta",  "Va",  "Zu",  "Ca", "Ber", "Qui"},
         V{"rero", "vedo", "tillo", "rada", "nedo", "quez", "rrez", "sado", "dano", "rillo", "cera", "lar", "via",
           "nido", "teo", "món", "ñez"},
         V{"Echaval", "Arrizaga", "Olmedo", "Cifuentes", "Zubiarte", "Vilaseca", "Montoro", "Urquiola"},
         {},
         {},
         V{"Al", "Cas", "Val", "Mon", "Sal", "Ter", "Vil", "Bel", "Cor", "Mir", "Pal", "Ser", "Tor", "Alca", "Ri",
           "Fuen", "Olme", "Quin"},
         V{"mera", "dena", "leda", "vera", "lares", "toria", "monte", "dalia", "mora", "tera", "nares", "villa",
           "brera", "joso", "ceda", "sares"},
         V{"Peñaroja", "Aguaclara", "Torreblanca", "Castromar"},
         Forms{{"Real {T}", "Real Club Deportivo {T}"},
               {"Atlético {T}", "Club Atlético {T}"},
               {"Deportivo {T}", "Sociedad Deportiva {T}"},
               {"CD {T}", "Club Deportivo {T}"},
               {"{T} CF", "{T} Club de Fútbol"},
               {"UD {T}", "Unión Deportiva {T}"},
               {"Racing {T}", "Racing Club de {T}"},
               {"Sporting {T}", "Real Sporting de {T}"}},
         V{"Liga Mayor de {N}", "Liga Plata de {N}", "Liga Bronce de {N}"}});

    // Several town ends open with a vowel, which merges with the same vowel before it: "Lago" +
    // "ona" gives "Lagona". Two short club forms share one long form, so a long name doesn't
    // identify its pattern.
    add({"italic",
         V{"Bel", "Bon", "Ca", "Cor", "De",  "Fa", "Fer", "Gal", "Lo",  "Ma",  "Mo",
           "Pa",  "Ri",  "Ro", "Sal", "Tor", "Va", "Ze",  "Bru", "Col", "Spa", "Vi"},
         V{"lini", "relli", "netti", "sano", "vero", "tti", "doni", "nari", "lucci", "ssi", "rini", "gano", "letti",
           "cchi", "ttini", "ruso", "leone"},
         V{"Abbadessa", "Quaranta", "Sciarra", "Tedeschini", "Ugolotti", "Vannucchi", "Pellegrino", "Zanardi"},
         {},
         {},
         V{"Val", "Mon", "Castel", "San", "Bor", "Fior", "Lago", "Ros", "Ser", "Tor", "Vel", "Pra", "Cam", "Roc",
           "Ponte", "Ar"},
         V{"mora", "tenza", "lia", "ano", "etto", "ona", "ello", "ina", "aro", "esio", "ate", "iglia", "ora", "vento",
           "acqua"},
         V{"Acquaviva", "Pietralta", "Fontebella", "Monteluce"},
         Forms{{"{T}", "Associazione Calcio {T}"},
               {"AC {T}", "Associazione Calcio {T}"},
               {"US {T}", "Unione Sportiva {T}"},
               {"{T} Calcio", "{T} Calcio 1909"},
               {"Virtus {T}", "Virtus {T} Calcio"},
               {"Pro {T}", "Pro {T} Sportiva"},
               {"Atletico {T}", "Società Sportiva Atletico {T}"}},
         V{"{N} Serie Alta", "{N} Serie Media", "{N} Serie Bassa"}});

    // Some words serve as both start and end, or nearly so. The test on the first three letters
    // keeps them apart: "Berg" + "berger" and the town "Stein" + "stein" are both refused.
    add({"germanic",
         V{"Bau", "Brand", "Eck",   "Fisch", "Hart", "Hoff", "Kessel", "Klein", "Lang",  "Mei",
           "Neu", "Roth",  "Stein", "Vogel", "Web",  "Wolf", "Zimmer", "Berg",  "Kraus", "Lind"},
         V{"er", "mann", "bauer", "hardt", "inger", "ler", "berger", "wald", "feld", "hof", "ke", "schmidt", "ner",
           "rich"},
         V{"Achterberg", "Düsterloh", "Falkenrath", "Grünwedel", "Kappelhoff", "Ostermeier", "Quadflieg"},
         {},
         {},
         V{"Alt",   "Brand", "Eisen", "Falk", "Gold",  "Hohen", "Kalt", "Linden", "Mark", "Ober",
           "Rosen", "Schön", "Stein", "Wald", "Weiss", "Wolf",  "Ahl",  "Birk",   "Tann", "Erlen"},
         V{"burg", "berg", "dorf", "hausen", "heim", "stadt", "feld", "bach", "au", "furt", "hagen", "wald", "tal",
           "stein", "brück"},
         V{"Graufelden", "Kieselbrunn", "Nebelsee"},
         Forms{{"FC {T}", "1. FC {T}"},
               {"SV {T}", "Sportverein {T}"},
               {"Eintracht {T}", "Eintracht {T} e.V."},
               {"Fortuna {T}", "Fortuna {T} 1899"},
               {"VfL {T}", "VfL {T} e.V."},
               {"TSV {T}", "TSV {T} 1860"},
               {"Union {T}", "SC Union {T}"},
               {"Viktoria {T}", "FC Viktoria {T}"}},
         V{"{N} Meisterliga", "{N} Zweite Liga", "{N} Regionalliga"}});

    // All surname ends here open with a vowel, so the consonant rules never apply to them. An
    // equal vowel is merged instead: "Cha" + "ard" gives "Chard".
    add({"gallic",
         V{"Dum", "Lem", "Bel", "Bour", "Char", "Fon", "Gar", "Lam", "Mar", "Mor",
           "Ren", "Rou", "Val", "Ver",  "Bon",  "Cha", "Del", "Fav", "Jou", "Pel"},
         V{"ard", "aud", "elle", "ier", "ot", "et", "ois", "in", "and", "eau", "ac", "ière", "ault", "on", "aux"},
         V{"Lemaire", "Dubrel", "Fontenay", "Quesnel", "Bastide", "Corneille", "Rivoire", "Sauvage"},
         {},
         {},
         V{"Beau", "Bel", "Char", "Clair", "Font", "Mont", "Roche", "Val", "Vaux", "Mar", "Cour", "Bois", "Pont", "Ver",
           "Sar", "Lune"},
         V{"mont", "val", "ville", "court", "bourg", "mère", "lieu", "fort", "rive", "lac", "fond", "champ", "roc",
           "gny"},
         V{"Saint-Aubrac", "Hautemer", "Plaisance-sur-Loue"},
         Forms{{"FC {T}", "Football Club de {T}"},
               {"Olympique {T}", "Olympique de {T}"},
               {"Stade {T}", "Stade {T} Football"},
               {"AS {T}", "Association Sportive de {T}"},
               {"Racing {T}", "Racing Club de {T}"},
               {"US {T}", "Union Sportive de {T}"},
               {"SC {T}", "Sporting Club de {T}"}},
         V{"{N} Ligue Élite", "{N} Ligue Avenir", "{N} Ligue Régionale"}});

    // Only two leagues, where the anglo entry has three, so the length of the list has to be read
    // and not assumed. One club form is the bare town name.
    add({"nordic",
         V{"Berg", "Lind", "Dahl", "Holm",  "Sol",   "Strand", "Vik",  "Nord", "Ek",  "Fors",
           "Hag",  "Sand", "Alm",  "Fjeld", "Brenn", "Hov",    "Kvam", "Løv",  "Rud", "Tveit"},
         V{"ström", "gren", "qvist", "berg", "lund", "heim", "vik", "dal", "sæter", "by", "rud", "stad", "ås", "nes",
           "mark"},
         V{"Eskilsen", "Torvaldsen", "Halvorsen", "Ingvarsson", "Bjørnstad", "Sigvardt", "Aaslund"},
         {},
         {},
         V{"Fjell", "Sol", "Stor", "Lind", "Ask", "Brenn", "Eid", "Grim", "Hav", "Kvit", "Lyng", "Mold", "Ost", "Rav",
           "Sand", "Skog", "Tor", "Vall", "Alv"},
         V{"vik", "heim", "strand", "dal", "berg", "sund", "holm", "nes", "fjord", "by", "stad", "lund", "hamn", "våg"},
         V{"Nordkapp", "Isafold"},
         Forms{{"{T} IF", "{T} Idrettsforening"},
               {"{T} FK", "{T} Fotballklubb"},
               {"IK {T}", "Idrettsklubben {T}"},
               {"{T} BK", "{T} Ballklubb"},
               {"{T}", "{T} Fotball"}},
         V{"{N} Fjordliga", "{N} Dalsliga"}});

    // Listing both prefixes twice leaves their odds even. The ends keep their capitals, and
    // awkward compares them as written, so "Mac" + "Carrick" passes although c meets C, and gives
    // "MacCarrick". There are no town parts, so this culture can name players but not towns.
    add({"celtic",
         V{"Mac", "O'", "Mac", "O'"},
         V{"Branagh", "Connell", "Darragh", "Finnan", "Kellan", "Loughrey", "Murrin", "Niallan", "Ruane", "Tavish",
           "Carrick", "Duggan", "Fiach", "Gorman", "Lennan"},
         V{"Brennock", "Dunleavy", "Kilbride", "Quinlevan", "Tierney", "Callaghan"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // Starts ending in "ov" can't take the ends "ov" and "ović": "Kov" + "ov" would repeat the
    // syllable and is refused. "Dra" + "anić" merges its vowels into "Dranić".
    add({"slavic",
         V{"Vel", "Kov", "Nov", "Petr", "Dra", "Zor", "Mil", "Rad",  "Bor", "Stan",
           "Vuk", "Mar", "Jel", "Luk",  "Tom", "Pav", "Dub", "Kraj", "Sok", "Hor"},
         V{"ić", "ović", "ek", "evski", "enko", "ov", "anić", "iak", "in", "ašić", "ević"},
         V{"Zlatarić", "Brankov", "Dobrinin", "Kuzmanov", "Ostrowik"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // Starts ending in a vowel meet ends opening with one, so merging is common: "Theo" +
    // "opoulos" gives "Theopoulos", with one o dropped.
    add({"hellenic",
         V{"Papa", "Kara", "Niko", "Sta", "Dimi", "Theo", "Vasi", "Ange", "Kos", "Mav", "Lef", "Chri", "Spy", "Ele",
           "Mar"},
         V{"dopoulos", "kis", "dis", "iou", "akis", "opoulos", "idis", "atos", "ellos", "anis"},
         V{"Argyros", "Kalogeris", "Zervas", "Toumbas"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // "Salo" and "salo" appear on both sides; the pair is refused because the first three letters
    // match. "Salo" + "oja" is accepted and merges into "Saloja".
    add({"finnic",
         V{"Vir", "Kos", "Lah", "Mak", "Nie", "Rai", "Salo", "Tuo", "Vaa", "Hei", "Kor", "Pel", "Aal", "Kiv"},
         V{"tanen", "kinen", "nen", "mäki", "lainen", "vaara", "salo", "oja", "järvi", "la", "niemi"},
         V{"Ylönen", "Happonen", "Saarikoski"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // Two-letter starts are too short for the three-letter test, but the test on the last two
    // letters still catches "Er" + "er".
    add({"turkic",
         V{"Kara", "Ak", "Demir", "Yıl", "Öz", "Ay", "Kay", "Çel", "Er", "Tun", "Bay", "Kurt", "Ulu", "Tek"},
         V{"han", "dağ", "taş", "oğlu", "soy", "can", "er", "dem", "gün", "türk", "kaya", "tekin"},
         V{"Sarıgül", "Bozkurtlu", "Temizer"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // Shares many surname parts with iberian but holds its own copy, so an edit to one list
    // doesn't reach the other. "Club {T}" and "Atlético {T}" have the same long form.
    add({"latam",
         V{"Al", "Bar", "Cas", "Del", "Es",  "Fer", "Gal", "Her", "Lo",  "Mar", "Mo",
           "Na", "Or",  "Pe",  "Ro",  "San", "Ta",  "Va",  "Ri",  "Que", "Sol", "Agu"},
         V{"rero", "vedo", "tillo", "rada", "nedo", "quez", "rrez", "sado", "dano", "rillo", "cera", "lar", "via",
           "nido", "teo", "rino", "lera"},
         V{"Quispe", "Huamaní", "Colque", "Achával", "Barrionuevo", "Etchebarne", "Santillán", "Irusta"},
         {},
         {},
         V{"Cor", "Mira", "Alta", "Ver", "Sal", "Tuca", "Quila", "Pam", "Aren", "Oli", "Calde", "Mendo", "Lagu", "Sier",
           "Agua", "Pie"},
         V{"flores", "mar", "lomas", "nales", "pampa", "vista", "cruz", "viento", "nado", "palma", "sol", "quen",
           "rana", "dora", "cito"},
         V{"Puerto Alcón", "Cerro Nevado", "Villa Serena", "Laguna Verde"},
         Forms{{"Club {T}", "Club Atlético {T}"},
               {"Deportivo {T}", "Club Deportivo {T}"},
               {"Atlético {T}", "Club Atlético {T}"},
               {"Unión {T}", "Club Unión {T}"},
               {"Sportivo {T}", "Club Sportivo {T}"},
               {"Racing de {T}", "Racing Club de {T}"},
               {"Estudiantes de {T}", "Club Estudiantes de {T}"},
               {"Juventud {T}", "Club Juventud {T}"}},
         V{"Torneo Mayor de {N}", "Torneo de Ascenso de {N}", "Torneo Regional de {N}"}});

    // Town parts often meet on a repeated syllable: "Cara" + "ranga" is refused for its double
    // "ra", while "Cara" + "juba" goes through as "Carajuba".
    add({"lusophone",
         V{"Al", "Bar", "Car", "Fer", "Gou", "Lo", "Mar", "Mo", "Nas", "Oli", "Pei", "Ri", "Sal", "Ta", "Vas", "Coe",
           "Bran", "Ma"},
         V{"veira", "reira", "ruda", "cimento", "lho", "bosa", "tins", "rães", "xoto", "vedo", "lanha", "cedo", "reiro",
           "nho", "galhães"},
         V{"Teixeirinha", "Bacelar", "Albuquerque", "Damasceno", "Sampaio", "Valadares"},
         {},
         {},
         V{"Ita", "Pira", "Cara", "Ubera", "Jaca", "Mara", "Serra", "Ara", "Guara", "Tatu", "Bura", "Cama", "Jupi",
           "Anda"},
         V{"tiba", "cema", "juba", "ranga", "quara", "pava", "lândia", "tuba", "guaçu", "nópolis", "rema", "buba",
           "poranga", "tinga"},
         V{"Porto Alvo", "Vila Serena", "Campo Lindo", "Rio Claro do Sul"},
         Forms{{"{T} EC", "{T} Esporte Clube"},
               {"{T} FC", "{T} Futebol Clube"},
               {"Atlético {T}", "Clube Atlético {T}"},
               {"Sport {T}", "Sport Club {T}"},
               {"União {T}", "União Esportiva {T}"},
               {"Nacional de {T}", "Clube Nacional de {T}"},
               {"Grêmio {T}", "Grêmio Esportivo {T}"}},
         V{"{N} Série Ouro", "{N} Série Prata", "{N} Série Bronze"}});

    add({"japonic",
         V{"Ka", "Ta",  "Na", "Ma", "Sa",   "Ha",    "Yo",  "Mi", "Hi",  "Ku",
           "Fu", "Shi", "Ki", "Mo", "Ishi", "Nishi", "Ota", "Ue", "Aki", "Tsu"},
         V{"mura", "moto", "yama", "kawa", "da", "shita", "hara", "zaki", "no", "saki", "guchi", "uchi", "ta", "oka"},
         V{"Wakabayashi", "Tachibana", "Morishige", "Hayakawa", "Enomoto"},
         {},
         {},
         V{"Hoshi", "Kita", "Minami", "Taka", "Asa", "Matsu", "Naga", "Shira", "Aki", "Fuji", "Kawa", "Umi", "Yama",
           "Tsuru", "Hana", "Kaze"},
         V{"mura", "hama", "saki", "oka", "kawa", "zawa", "tsu", "no", "shima", "gawa", "hara", "yama", "dera"},
         V{"Shiranagi", "Aozora"},
         Forms{{"{T} FC", "{T} Football Club"},
               {"FC {T}", "Football Club {T}"},
               {"{T} SC", "{T} Sports Club"},
               {"{T} United", "{T} United Football Club"},
               {"{T} Athletic", "{T} Athletic Club"}},
         V{"{N} Tenkai League", "{N} Kizuna League"}});

    // Filled given-name lists switch anyPlayerName to its family-name-first form, which is why the
    // surname ends may be empty here. Emptying the given-name starts would send this culture to
    // compose with no ends to pick from.
    add({"koreanic",
         V{"Han", "Seo", "Yoon", "Baek", "Jeong", "Kang", "Moon", "Ryu", "Shin", "Oh", "Hwang", "Cho", "Nam", "Yang"},
         {},
         {},
         V{"Ji", "Min", "Seung", "Hyun", "Jae", "Dong", "Sung", "Tae", "Woo", "Joon", "Kyu", "Hee"},
         V{"hoon", "woo", "min", "ho", "jin", "su", "yeol", "seok", "hyun", "gyu", "won", "beom"},
         {},
         {},
         {},
         {},
         {}});

    // Given names are glued without the seam rules, so doubled ones such as "Chenchen" can come
    // up.
    add({"sinitic",
         V{"Liu", "Zhao", "Wen", "Lin", "Huang", "Xu", "Gao", "Luo", "Zheng", "Tang", "Feng", "Song", "Cao", "Qian"},
         {},
         {},
         V{"Hao", "Wen", "Jun", "Tao", "Yu", "Peng", "Bo", "Kai", "Zhi", "Rui", "Ming", "Xiang", "Chen", "Yi"},
         V{"ran", "kai", "yu", "feng", "long", "jie", "hui", "chen", "bo", "lin", "tian", "xuan"},
         {},
         {},
         {},
         {},
         {}});

    // The prefix is part of each start, so the first three letters compared are always "al-" and
    // match no end. The test on the last two letters still works: "Al-Ham" + "ami" is refused.
    add({"arabic",
         V{"Al-Rash", "Al-Nad", "Al-Qas", "Al-Far", "Al-Jab", "Al-Ham", "Al-Khal", "Al-Sul", "Al-Zah", "Al-Mans",
           "Al-Bas", "Al-Tar"},
         V{"idi", "iri", "ami", "awi", "ani", "ouri", "ahi", "ili"},
         V{"Haddad", "Mansour", "Saleh", "Nasser", "Karim", "Tarek", "Hamdan", "Zayed", "Bakri", "Jaber", "Yousef",
           "Idris"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // "Far" + "ari" is refused as a repeated "ar", while "Sha" + "ani" merges into "Shani".
    add({"persian",
         V{"Rah", "Kaz", "Dar", "Far", "Sha", "Jav", "Bah", "Nik", "Sor", "Mah", "Gol", "Ard"},
         V{"imi", "ani", "vand", "zadeh", "abadi", "nejad", "pour", "doust", "ari", "ian"},
         V{"Esfandi", "Tabrizian", "Mehrabi"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // The ends "rteng", "nte" and "kwu" are what the rt, nt and kw checks in awkward catch: "Kou"
    // + "nte" passes, "Bam" + "nte" does not.
    add({"westafrican",
         V{"Ok", "Ade", "Kwa", "Bam", "Ngu", "Men", "Asa", "Dia", "Oua", "Kou", "Tra", "Sis", "Obi", "Ene"},
         V{"afor", "yemi", "rteng", "ba", "essan", "sah", "nte", "kité", "ttara", "amé", "oré", "soko", "nna", "kwu"},
         V{"Adjei", "Nwosu", "Diallo", "Kamara", "Ekwueme"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // "Wan" + "ngi" is refused because n meets n; "Nja" + "ngi" passes as "Njangi".
    add({"eastafrican",
         V{"Mwa", "Odh", "Wan", "Kip", "Ach", "Mut", "Nja", "Oti", "Kam", "Bar", "Che", "Ngo"},
         V{"ngi", "iambo", "jiru", "rono", "ieng", "ua", "roge", "eno", "au", "asa", "ruiyot", "thi"},
         V{"Mugisha", "Habimana", "Wekesa", "Onyango", "Kibet"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});

    // Starts end in a vowel and ends open with a consonant, so nothing merges. Of the 120 pairs
    // only "Sefa" + "falo" and "Fale" + "falo" are refused.
    add({"pacific",
         V{"Tau", "Mana", "Fale", "Tupo", "Vai", "Lea", "Aho", "Nga", "Kai", "Tui", "Loa", "Sefa"},
         V{"falo", "lua", "tele", "nuu", "moana", "kaha", "fonua", "rangi", "tu", "vake"},
         V{"Tuilagi", "Faleolo", "Mahe", "Tamatea"},
         {},
         {},
         {},
         {},
         {},
         {},
         {}});
    return m;
}

// Knows lower-case ASCII letters only, y included. Capitals and the bytes of accented letters
// count as non-vowels, so callers lower the case first where it matters.
bool vowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

/** Joins two parts, dropping a letter where the seam would read badly ("Hall" + "ley"). */
std::string join(const std::string& a, const std::string& b) {
    // back() and front() below are undefined on an empty string, so this test must stay first.
    if (a.empty() || b.empty()) return a + b;
    // The cast to unsigned char is needed because bytes of UTF-8 letters can be negative as char,
    // which tolower does not accept.
    char x = static_cast<char>(std::tolower(static_cast<unsigned char>(a.back())));
    char y = b.front();
    bool doubled = a.size() >= 2 && a[a.size() - 2] == a.back();
    // "Mo" + "oka" gives "Moka". Cutting one byte can't split an accented letter: its first byte
    // never ends valid UTF-8 text, so it can't equal the last byte of a.
    if (x == y && (vowel(x) || doubled)) return a + b.substr(1);
    // After an apostrophe the next part starts with a capital, as in "O'" + "Connell".
    if (a.back() == '\'')
        return a + std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(y)))) + b.substr(1);
    return a + b;
}

/** Seams that read badly: a repeated syllable ("Ririllo", "Montmont") or a consonant cluster
 *  that needs a vowel before it ("Delrrez"). */
bool awkward(const std::string& a, const std::string& b) {
    // Only a is lowered. b is compared as written, so a capitalised end matches nothing here.
    std::string lower;
    for (char c : a) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The length test keeps size() - 2 from wrapping around. "Ri" + "rillo" stops here, since both
    // sides of the seam are "ri".
    if (lower.size() >= 2 && b.compare(0, 2, lower, lower.size() - 2, 2) == 0) return true;
    // Catches longer repeats the seam alone doesn't show: in "Mont" + "mont" the seam is "nt"
    // against "mo", but both parts begin with "mon".
    if (lower.size() >= 3 && b.compare(0, 3, lower, 0, 3) == 0) return true;
    // Equal vowels are let through on purpose of the seam: join merges them into one.
    if (!lower.empty() && !b.empty() && lower.back() == b.front() && !vowel(b.front())) return true;  // "Kleinner"
    // isalpha keeps the apostrophe of "O'" from counting as a consonant.
    bool consonantEnd =
        !lower.empty() && std::isalpha(static_cast<unsigned char>(lower.back())) && !vowel(lower.back());
    // A cluster is refused only after a consonant: "Ca" + "ssi" passes as "Cassi", "Bel" + "ssi"
    // does not.
    bool clusterStart = b.size() >= 2 && (b[0] == b[1] || b.compare(0, 2, "nt") == 0 || b.compare(0, 2, "rt") == 0 ||
                                          b.compare(0, 2, "kw") == 0 || b.compare(0, 2, "ts") == 0);
    return consonantEnd && clusterStart;
}

/** A start and an end that join well. */
std::string compose(const std::vector<std::string>& starts, const std::vector<std::string>& ends, Rand& r) {
    // There is no limit on tries, so the two lists must hold at least one acceptable pair or the
    // loop never ends.
    for (;;) {
        const std::string& a = r.pick(starts);
        const std::string& b = r.pick(ends);
        if (!awkward(a, b)) return join(a, b);
    }
}

/** Surnames of famous footballers that the parts could spell; never given to a player. */
const std::set<std::string>& famousNames() {
    // Entries are matched whole, with case and accents, so a spelling without its accent needs an
    // entry of its own. The tables can really produce some: "Ro" + "ssi", "Neu" + "er" and "Men" +
    // "sah" all pass awkward.
    static const std::set<std::string> names = {
        "Neuer",      "Totti",     "Rossi",     "Belletti",   "Quaresma",  "Iturbe",   "Boateng",    "Baggio",
        "Maldini",    "Baresi",    "Pirlo",     "Buffon",     "Nesta",     "Vieri",    "Zanetti",    "Bonucci",
        "Chiellini",  "Cannavaro", "Gattuso",   "Marchisio",  "Verratti",  "Casillas", "Ramos",      "Puyol",
        "Iniesta",    "Torres",    "Morientes", "Hierro",     "Figo",      "Deco",     "Nani",       "Eusebio",
        "Kroos",      "Klose",     "Ballack",   "Lahm",       "Kahn",      "Reus",     "Hummels",    "Podolski",
        "Henry",      "Pires",     "Vieira",    "Thuram",     "Lizarazu",  "Desailly", "Barthez",    "Lloris",
        "Varane",     "Larsson",   "Dahlin",    "Brolin",     "Riise",     "Laudrup",  "Schmeichel", "Modrić",
        "Šuker",      "Boban",     "Rakitić",   "Perišić",    "Vidić",     "Matić",    "Tadić",      "Kovačić",
        "Nedvěd",     "Rosický",   "Riquelme",  "Crespo",     "Batistuta", "Simeone",  "Verón",      "Forlán",
        "Cavani",     "Lugano",    "Godín",     "Valderrama", "Higuita",   "Zamorano", "Salas",      "Vidal",
        "Nakata",     "Honda",     "Kagawa",    "Nakamura",   "Okazaki",   "Minamino", "Endo",       "Kubo",
        "Mitoma",     "Nagatomo",  "Okocha",    "Kanu",       "Essien",    "Drogba",   "Weah",       "Mensah",
        "Asamoah",    "Appiah",    "Gyan",      "Ayew",       "Partey",    "Salah",    "Mahrez",     "Karagounis",
        "Charisteas", "Zagorakis", "Gerrard",   "Lampard",    "Rooney",    "Shearer",  "Scholes",    "Giggs",
        "Beckham",    "Lineker",   "Keane",     "Vardy",      "Kane"};
    return names;
}

}  // namespace

// The tables are built on the first call and last until the program ends, so callers may keep the
// reference. An unknown key throws instead of yielding an empty culture.
const Culture& culture(const std::string& key) {
    static const std::map<std::string, Culture> all = makeCultures();
    auto it = all.find(key);
    if (it == all.end()) throw std::runtime_error("unknown naming style " + key);
    return it->second;
}

namespace {

// Picks one of three routes: family name plus given name, the celtic mix, or a surname alone. The
// result is not yet checked against famousNames, so callers should go through playerName.
std::string anyPlayerName(const Culture& c, Rand& r) {
    if (!c.givenStart.empty()) {  // family name first, then a two-part given name
        // Drawn one by one, last part first (the order the committed files were made in): the
        // operands of one + expression may be drawn in any order, and compilers differ.
        const std::string& givenEnd = r.pick(c.givenEnd);
        const std::string& givenStart = r.pick(c.givenStart);
        const std::string& surname = r.pick(c.surnameStart);
        return surname + " " + givenStart + givenEnd;
    }
    // Celtic takes a whole surname on one draw in four instead of one in six.
    if (c.key == "celtic") {
        if (r.below(4) == 0) return r.pick(c.surnameWhole);
        return compose(c.surnameStart, c.surnameEnd, r);
    }
    // The emptiness test comes first, so a culture without whole surnames spends no random number
    // here. Giving it some would shift its later draws.
    if (!c.surnameWhole.empty() && r.below(6) == 0) return r.pick(c.surnameWhole);
    return compose(c.surnameStart, c.surnameEnd, r);
}

}  // namespace

// A hit redraws everything, including the choice of route. Nothing remembers earlier results, so
// two calls can return the same name.
std::string playerName(const Culture& c, Rand& r) {
    for (;;) {
        std::string n = anyPlayerName(c, r);
        // Family-plus-given names contain a space and no entry does, so this check only ever stops
        // single surnames.
        if (!famousNames().count(n)) return n;
    }
}

// Needs a culture whose town starts and ends are filled; several have neither. About one town in
// twelve comes whole from the list, if there is one. The famous surnames are not checked here.
std::string townName(const Culture& c, Rand& r) {
    if (!c.townWhole.empty() && r.below(12) == 0) return r.pick(c.townWhole);
    return compose(c.townStart, c.townEnd, r);
}

}  // namespace worldgen
