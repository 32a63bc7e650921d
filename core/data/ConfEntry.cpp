#include "core/data/ConfEntry.h"

#include "engine/core/Log.h"

#include "core/data/ConfText.h"

ConfEntry::ConfEntry(eng::XmlNode node, std::string source, std::string kind, int number)
    : node_(node), source_(std::move(source)), kind_(std::move(kind)), number_(number) {}

bool ConfEntry::has(const std::string& child) const {
    return node_.child(child).valid();
}

std::string ConfEntry::text(const std::string& child) const {
    return node_.queryText(child + ">0>_text");
}

// Only a missing child is a fault; an existing but empty one gives an empty text.
std::string ConfEntry::requiredText(const std::string& child) {
    if (!has(child)) fault("<" + child + "> is missing");
    return text(child);
}

int ConfEntry::requiredInt(const std::string& child) {
    if (!has(child)) {
        fault("<" + child + "> is missing");
        return 0;
    }
    std::string t = text(child);
    auto v = conftext::parseInt(t);
    if (!v) {
        fault("<" + child + "> is not an integer: \"" + t + "\"");
        return 0;
    }
    return *v;
}

double ConfEntry::requiredNumber(const std::string& child) {
    if (!has(child)) {
        fault("<" + child + "> is missing");
        return 0;
    }
    std::string t = text(child);
    auto v = conftext::parseDouble(t);
    if (!v) {
        fault("<" + child + "> is not a number: \"" + t + "\"");
        return 0;
    }
    return *v;
}

int ConfEntry::optionalInt(const std::string& child, int def) {
    if (!has(child)) return def;
    std::string t = text(child);
    // A blank child counts as not given, whereas in requiredInt it is a fault.
    if (conftext::trim(t).empty()) return def;
    auto v = conftext::parseInt(t);
    if (!v) {
        fault("<" + child + "> is not an integer: \"" + t + "\"");
        return def;
    }
    return *v;
}

bool ConfEntry::optionalFlag(const std::string& child, bool def) {
    if (!has(child)) return def;
    std::string t = text(child);
    auto v = conftext::parseInt(t);
    // Here a blank child is a fault; only a missing one gives def.
    if (!v) {
        fault("<" + child + "> is not an integer: \"" + t + "\"");
        return def;
    }
    return *v == 1;
}

void ConfEntry::fault(const std::string& what) {
    // An empty fault_ means the entry is sound, so what must not be empty.
    if (fault_.empty()) fault_ = what;
}

// The id part appears only after setId, so a fault in the id itself is reported by place alone.
std::string ConfEntry::label() const {
    std::string s = eng::cat(kind_, " ", number_);
    if (!id_.empty()) s += " (id " + id_ + ")";
    return s;
}

bool ConfEntry::accept() const {
    if (ok()) return true;
    eng::Log::warn(eng::cat(source_, ": skipped ", label(), ": ", fault_));
    return false;
}
