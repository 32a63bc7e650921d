/*
 * Turns records into XML and back through a serialize(archive, record) function that is handed
 * either an XmlWriter or an XmlReader. The archive's field method appends or finds the named
 * element and passes it to the write or read overload for the value's type; a nested record gets
 * its own archive on that element, so the recursion follows the data. Nested readers share one
 * error string, and once it is set further fields and list entries are skipped, so it must start
 * empty and be checked at the end.
 */
#pragma once
// The XML archives of the stored texts (the career history, the cloud replay user data). Each field
// is an element named after it holding its value as text; a list is an element holding one element
// per entry, named after the entry's type ("int", "string", or the record's name); an absent record
// is a missing element. Reading leaves a missing element at its default and fails on a malformed value.

#include "engine/core/Xml.h"

#include "core/career/OrderedMap.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The pointer argument only selects the overload by type and is not read, so callers can pass a
// null pointer. A new entry type for lists needs an overload of its own.
inline const char* xmlTypeName(const int*) {
    return "int";
}
inline const char* xmlTypeName(const bool*) {
    return "boolean";
}
inline const char* xmlTypeName(const float*) {
    return "float";
}
inline const char* xmlTypeName(const double*) {
    return "double";
}
inline const char* xmlTypeName(const std::string*) {
    return "string";
}

/** Writes records as elements under a node. */
class XmlWriter {
public:
    // Lets a serialize function tell at compile time whether it is writing or reading.
    static constexpr bool reading = false;
    explicit XmlWriter(eng::XmlNode node) : node_(node) {}
    uint16_t version() const { return 0; }

    template <class T>
    void field(const char* name, T& v) {
        if constexpr (isOptional<T>::value) {
            // An empty optional writes no element; a filled one goes through field again as its
            // plain value, under the same name.
            if (v) field(name, *v);
        } else {
            eng::XmlNode n = node_.append(name);
            write(n, v);
        }
    }

    static void write(eng::XmlNode n, bool& v) { n.setText(v ? "true" : "false"); }
    static void write(eng::XmlNode n, int& v) { n.setText(std::to_string(v)); }
    // Nine significant digits bring any finite float back exactly; a double needs 17, as below.
    static void write(eng::XmlNode n, float& v) { n.setText(num("%.9g", v)); }
    static void write(eng::XmlNode n, double& v) { n.setText(num("%.17g", v)); }
    static void write(eng::XmlNode n, std::string& v) { n.setText(v); }
    template <class T>
    static void write(eng::XmlNode n, std::vector<T>& v) {
        for (auto& e : v) write(n.append(xmlTypeName(static_cast<const T*>(nullptr))), e);
    }
    // Keys go into an attribute rather than the element name, so a key need not be a valid XML
    // name.
    template <class V>
    static void write(eng::XmlNode n, OrderedMap<std::string, V>& m) {
        for (auto& [k, e] : m) {
            eng::XmlNode item = n.append("item");
            item.setAttr("key", k);
            write(item, e);
        }
    }
    // Catches the types without an overload above, which must have a serialize function. The
    // record is taken non-const because the same function also fills records when reading.
    template <class T>
    static void write(eng::XmlNode n, T& record) {
        XmlWriter sub(n);
        serialize(sub, record);
    }

private:
    template <class T>
    struct isOptional : std::false_type {};
    template <class T>
    struct isOptional<std::optional<T>> : std::true_type {};
    static std::string num(const char* fmt, double v) {
        // The longest %.17g text is 24 characters (sign, 17 digits, point, four-character exponent
        // such as e-308 with its sign), so 40 leaves room.
        char buf[40];
        std::snprintf(buf, sizeof buf, fmt, v);
        return buf;
    }
    eng::XmlNode node_;
};

/** Reads records back from the elements under a node. */
class XmlReader {
public:
    static constexpr bool reading = true;
    XmlReader(eng::XmlNode node, std::string* error) : node_(node), error_(error) {}
    uint16_t version() const { return 0; }
    // The error string itself is the state, so error_ must point to a string that outlives the
    // reader.
    bool ok() const { return error_->empty(); }

    template <class T>
    void field(const char* name, T& v) {
        if (!ok()) return;
        eng::XmlNode n = node_.child(name);
        if constexpr (isOptional<T>::value) {
            // Reset first, so that a missing element means an absent value even if the record's
            // default held one.
            v.reset();
            if (!n) return;
            typename T::value_type e{};
            read(n, e, name);
            v = std::move(e);
        } else {
            if (n) read(n, v, name);
        }
    }

    void read(eng::XmlNode n, bool& v, const char* name) {
        std::string t = n.text();
        if (t == "true" || t == "1")
            v = true;
        else if (t == "false" || t == "0")
            v = false;
        else
            fail(name);
    }
    void read(eng::XmlNode n, int& v, const char* name) { number(n.text(), v, name); }
    void read(eng::XmlNode n, float& v, const char* name) { number(n.text(), v, name); }
    void read(eng::XmlNode n, double& v, const char* name) { number(n.text(), v, name); }
    void read(eng::XmlNode n, std::string& v, const char*) { v = n.text(); }
    template <class T>
    void read(eng::XmlNode n, std::vector<T>& v, const char* name) {
        // The entries replace whatever the list held. This runs only when the list's element
        // exists, so a missing one keeps the default list.
        v.clear();
        for (eng::XmlNode c : n.children(xmlTypeName(static_cast<const T*>(nullptr)))) {
            if (!ok()) return;
            T e{};
            read(c, e, name);
            v.push_back(std::move(e));
        }
    }
    template <class V>
    void read(eng::XmlNode n, OrderedMap<std::string, V>& m, const char* name) {
        m.clear();
        for (eng::XmlNode c : n.children("item")) {
            if (!ok()) return;
            std::string key = c.attr("key");
            // A repeated key fails the whole read instead of letting one entry silently overwrite
            // the other.
            if (m.contains(key)) return fail(name);
            read(c, m[key], name);
        }
    }
    template <class T>
    void read(eng::XmlNode n, T& record, const char*) {
        // The nested reader reports into the same string, so a fault deep inside also stops the
        // outer records.
        XmlReader sub(n, error_);
        serialize(sub, record);
    }

private:
    template <class T>
    struct isOptional : std::false_type {};
    template <class T>
    struct isOptional<std::optional<T>> : std::true_type {};
    template <class N>
    void number(const std::string& t, N& v, const char* name) {
        // Parsed into a local, so v keeps its value when the text is malformed.
        N x{};
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
        // The number must fill the whole text: "12a" stops at the "a" and fails, as do an empty
        // text and a value outside the type's range.
        if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return fail(name);
        v = x;
    }
    void fail(const char* name) {
        // Only the first failure is kept; later ones would hide where the trouble began.
        if (ok()) *error_ = std::string("a malformed value at element ") + name;
    }
    eng::XmlNode node_;
    std::string* error_;
};
