/*
 * Wraps pugixml behind copyable node handles and a document that owns the tree. A load or parse
 * fills the document, root() hands out its top handle, and queries walk down from there one path
 * token at a time, narrowing a list of matching elements. An absent node is a null handle: reads
 * on it give empty strings or the default and writes do nothing, so lookups chain without checks.
 * Replacing a document's content leaves handles into the old tree dangling.
 */
#include "engine/core/Xml.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <cctype>
#include <pugixml.hpp>
#include <sstream>

namespace eng {

namespace {
pugi::xml_node N(pugi::xml_node_struct* n) {
    return pugi::xml_node(n);
}

// The piece after the last '>' is kept even when empty, so "a>" gives "a" and "", and an empty
// token later matches children of every name.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '>') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// XML names cannot start with a digit, so an all-digit token cannot be mistaken for an element
// name.
bool isIndex(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string XmlNode::name() const {
    return n_ ? N(n_).name() : "";
}

std::string XmlNode::text() const {
    return n_ ? N(n_).child_value() : "";
}

// An attribute that is present but empty gives "", not def.
std::string XmlNode::attr(const std::string& name, const std::string& def) const {
    if (!n_) return def;
    pugi::xml_attribute a = N(n_).attribute(name.c_str());
    return a ? a.value() : def;
}

bool XmlNode::hasAttr(const std::string& name) const {
    return n_ && N(n_).attribute(name.c_str());
}

XmlNode XmlNode::child(const std::string& name) const {
    if (!n_) return {};
    return XmlNode(N(n_).child(name.c_str()).internal_object());
}

std::vector<XmlNode> XmlNode::children(const std::string& name) const {
    std::vector<XmlNode> out;
    if (!n_) return out;
    // pugixml also lists text and comments as children; the type test drops them so that query
    // indexes count elements only.
    for (pugi::xml_node c : N(n_).children())
        if (c.type() == pugi::node_element && (name.empty() || name == c.name())) out.emplace_back(c.internal_object());
    return out;
}

std::vector<XmlNode> XmlNode::query(const std::string& path) const {
    std::vector<XmlNode> cur{*this};
    if (!n_) return {};
    auto tokens = split(path);
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        if (t == "_text") break;
        std::vector<XmlNode> next;
        // For "Langs>0>lang", the first pass takes Langs together with its 0 and the second
        // collects every lang below it. An index looks only under the first current node, so
        // "a>b>0" is the first b of the first a. An index past the end empties the result.
        if (i + 1 < tokens.size() && isIndex(tokens[i + 1])) {
            size_t k = std::stoul(tokens[i + 1]);
            if (!cur.empty()) {
                auto kids = cur.front().children(t);
                if (k < kids.size()) next.push_back(kids[k]);
            }
            ++i;
        } else {
            for (auto& n : cur)
                for (auto& c : n.children(t)) next.push_back(c);
        }
        cur.swap(next);
        if (cur.empty()) break;
    }
    return cur;
}

// query stops at "_text" and returns the elements reached so far, so the result is the same with
// or without it.
std::string XmlNode::queryText(const std::string& path) const {
    auto nodes = query(path);
    return nodes.empty() ? std::string() : nodes.front().text();
}

XmlNode XmlNode::append(const std::string& name) {
    if (!n_) return {};
    return XmlNode(N(n_).append_child(name.c_str()).internal_object());
}

void XmlNode::setText(const std::string& text) {
    if (n_) N(n_).text().set(text.c_str());
}

void XmlNode::setAttr(const std::string& name, const std::string& value) {
    if (!n_) return;
    pugi::xml_node n = N(n_);
    pugi::xml_attribute a = n.attribute(name.c_str());
    // Adds the attribute only when it is missing, since a repeated name would make the XML
    // malformed.
    if (!a) a = n.append_attribute(name.c_str());
    a.set_value(value.c_str());
}

XmlDoc::XmlDoc() : doc_(std::make_unique<pugi::xml_document>()) {}
// Defined here because unique_ptr needs the complete xml_document type, which the header only
// forward-declares.
XmlDoc::~XmlDoc() = default;
XmlDoc::XmlDoc(XmlDoc&&) noexcept = default;
XmlDoc& XmlDoc::operator=(XmlDoc&&) noexcept = default;

bool XmlDoc::parse(const std::string& text, std::string* error) {
    doc_->reset();
    pugi::xml_parse_result r = doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        if (error) *error = cat(r.description(), " at offset ", r.offset);
        // pugixml can keep the part read before the error; this drops it so that failure leaves an
        // empty document.
        doc_->reset();
        return false;
    }
    return true;
}

bool XmlDoc::loadResource(const std::string& resourcePath) {
    auto text = Resources::loadText(resourcePath, ".xml");
    if (!text) {
        doc_->reset();
        return false;  // Resources already warned
    }
    std::string err;
    if (!parse(*text, &err)) {
        Log::warn(cat("malformed XML in ", resourcePath, ": ", err));
        return false;
    }
    return true;
}

// Unlike loadResource, logs nothing on failure.
bool XmlDoc::loadFile(const std::string& filePath) {
    pugi::xml_parse_result r = doc_->load_file(filePath.c_str());
    if (!r) {
        doc_->reset();
        return false;
    }
    return true;
}

bool XmlDoc::empty() const {
    return !doc_->first_child();
}

XmlNode XmlDoc::root() const {
    return XmlNode(doc_->internal_object());
}

std::string XmlDoc::toString(bool indent) const {
    std::ostringstream s;
    doc_->save(s, indent ? "  " : "", indent ? pugi::format_default : pugi::format_raw, pugi::encoding_utf8);
    return s.str();
}

}  // namespace eng
