#pragma once
// Reading one entry of a data resource: the texts of its child elements with
// the element paths "id>0>_text". The first fault (a required child missing
// or not a number) is kept; accept() then logs one warning naming the
// resource and the entry, and the reader skips that entry only.

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

/** One element of a data resource being read into a record. */
class ConfEntry {
public:
    /** kind names the element in messages ("Team"); number is its 1-based place in the file. */
    ConfEntry(eng::XmlNode node, std::string source, std::string kind, int number);

    /** True when the child element exists. */
    bool has(const std::string& child) const;
    /** The child's text; empty when it is missing. */
    std::string text(const std::string& child) const;

    /** The child's text; a missing child is a fault. */
    std::string requiredText(const std::string& child);
    int requiredInt(const std::string& child);
    double requiredNumber(const std::string& child);
    /** def when the child is missing or empty; a text that is not an integer is a fault. */
    int optionalInt(const std::string& child, int def);
    /** An optional flag child: 1 means true, any other integer false, missing gives def. */
    bool optionalFlag(const std::string& child, bool def = false);

    /** Records a fault found by the caller (only the first is kept). */
    void fault(const std::string& what);
    /** Names the entry by its id in the warning ("Team 12 (id 45)"). */
    void setId(const std::string& id) { id_ = id; }
    bool ok() const { return fault_.empty(); }
    /** True when the entry is sound; otherwise logs the skip warning and returns false. */
    bool accept() const;
    /** "Team 12 (id 45)". */
    std::string label() const;

private:
    eng::XmlNode node_;
    std::string source_, kind_, id_, fault_;
    int number_;
};

/** Files a read record under its id, keeping the file's order in list. A repeated id
 *  warns and the later entry takes the earlier one's place in both. */
template <class Ptr>
void keepById(std::unordered_map<int, Ptr>& dic, std::vector<Ptr>& list, std::type_identity_t<Ptr> vo,
              const ConfEntry& e, const std::string& source) {
    auto [it, fresh] = dic.try_emplace(vo->id, vo);
    if (fresh) {
        list.push_back(vo);
        return;
    }
    eng::Log::warn(eng::cat(source, ": ", e.label(), " repeats an id; the later entry is used"));
    it->second = vo;
    for (auto& o : list)
        if (o->id == vo->id) o = vo;
}
