/*
 * Turns the text of a hot replays list into ranked entries. getReplayByXML tests the size before
 * parsing and the entry count before building items, so an oversized list is dropped early.
 * Entries are collected in file order and sorted last, with score as the single ranking rule.
 */
#include "replay/cloud/GoodReplaysConfProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/data/ConfText.h"

#include <algorithm>
#include <cmath>

GoodReplaysConfProxy& GoodReplaysConfProxy::instance() {
    static GoodReplaysConfProxy proxy;
    return proxy;
}

double GoodReplaysConfProxy::score(const ReplayItem& item) {
    // trunc drops the part day: a time of 176400 is 2.04 days and counts as 2, so with 30 likes
    // the score is 230. An entry from the next day with no likes scores 300 and ranks above it.
    return item.like + LIKES_PER_DAY * std::trunc(item.time / 86400.0);
}

std::optional<std::vector<ReplayItem>> GoodReplaysConfProxy::getReplayByXML(const std::string& xmlText) const {
    if (xmlText.size() > MAX_BYTES) {
        eng::Log::warn(eng::cat("the hot replays list is refused: ", xmlText.size(), " bytes, more than ", MAX_BYTES));
        return std::nullopt;
    }
    eng::XmlDoc doc;
    std::string err;
    if (!doc.parse(xmlText, &err)) {
        eng::Log::warn("the hot replays list is not XML: " + err);
        return std::nullopt;
    }
    std::vector<eng::XmlNode> nodes = doc.query("Replays>0>replay");
    if (nodes.size() > MAX_ENTRIES) {
        eng::Log::warn(
            eng::cat("the hot replays list is refused: ", nodes.size(), " entries, more than ", MAX_ENTRIES));
        return std::nullopt;
    }
    std::vector<ReplayItem> list;
    list.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const eng::XmlNode& n = nodes[i];
        auto text = [&](const char* name) { return n.child(name).text(); };
        ReplayItem item;
        item.mainKey = text("mainKey");
        item.id = text("id");
        item.owner = text("owner");
        item.ownerIcon = text("ownerIcon");
        item.title = text("title");
        item.url = text("url");
        std::optional<int> like = conftext::parseInt(text("like"));
        std::optional<double> time = conftext::parseDouble(text("time"));
        // Both numbers are tested before they are dereferenced below. When neither can be read,
        // the warning names like.
        if (!like || !time) {
            eng::Log::warn(eng::cat("the hot replays list is refused: entry ", i, " has no number in its ",
                                    like ? "time" : "like"));
            return std::nullopt;
        }
        item.like = *like;
        item.time = *time;
        list.push_back(std::move(item));
    }
    // The sort must be stable, because score ties are common among entries of the same day.
    std::stable_sort(list.begin(), list.end(),
                     [](const ReplayItem& a, const ReplayItem& b) { return score(a) > score(b); });
    return list;
}
