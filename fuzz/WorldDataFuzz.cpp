// Fuzzes the world and item data readers on arbitrary XML. The first byte picks the reader: teams,
// leagues, nations, cups, shoes, boosts, other items. A reader must never crash, hang or leak on any
// text; bad entries are skipped.

#include "engine/core/Xml.h"

#include "FuzzSetup.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "progression/OtherItemConProxy.h"

namespace {
template <class T>
void readWith(const eng::XmlDoc& doc) {
    T reader;
    reader.read(doc, "fuzz");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t which = data[0] % 7;
    eng::XmlDoc doc;
    if (!doc.parse(fuzz::text(data + 1, size - 1))) return 0;
    switch (which) {
        case 0:
            readWith<TeamsConfigProxy>(doc);
            break;
        case 1:
            readWith<LeagueConfProxy>(doc);
            break;
        case 2:
            readWith<NationConfProxy>(doc);
            break;
        case 3:
            readWith<CupConfProxy>(doc);
            break;
        case 4:
            readWith<ShoesConfProxy>(doc);
            break;
        case 5:
            readWith<BoostConfProxy>(doc);
            break;
        default:
            readWith<OtherItemConProxy>(doc);
            break;
    }
    return 0;
}
