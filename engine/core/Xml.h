#pragma once
// XML reading and writing over pugixml, with the game's element-path
// queries: "Langs>0>lang" is every <lang> of the first <Langs>; inside an
// entry "id>0>_text" is the text of its first <id>. Tokens alternate a
// child name and an index; a trailing name means "all of them"; "_text"
// means the text.

#include <memory>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace eng {

/** One element (or the document). Cheap to copy; valid while its document lives. */
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* n) : n_(n) {}
    bool valid() const { return n_ != nullptr; }
    explicit operator bool() const { return valid(); }

    std::string name() const;
    /** The text directly inside the element. */
    std::string text() const;
    std::string attr(const std::string& name, const std::string& def = "") const;
    bool hasAttr(const std::string& name) const;
    XmlNode child(const std::string& name) const;
    /** Child elements, all or those with a name. */
    std::vector<XmlNode> children(const std::string& name = "") const;

    /** The elements an element path names (see the file comment). */
    std::vector<XmlNode> query(const std::string& path) const;
    /** The text a path names: with "_text" at its end, or the text of the first element. */
    std::string queryText(const std::string& path) const;

    XmlNode append(const std::string& name);
    void setText(const std::string& text);
    void setAttr(const std::string& name, const std::string& value);

    pugi::xml_node_struct* raw() const { return n_; }

private:
    pugi::xml_node_struct* n_ = nullptr;
};

/** An XML document. */
class XmlDoc {
public:
    XmlDoc();
    ~XmlDoc();
    XmlDoc(XmlDoc&&) noexcept;
    XmlDoc& operator=(XmlDoc&&) noexcept;

    /** Parses text; false (with a reason) for malformed XML. */
    bool parse(const std::string& text, std::string* error = nullptr);
    /** Loads a resource by path without extension ("lang/lang"); a missing or malformed one logs a
     *  warning naming it and leaves the document empty. */
    bool loadResource(const std::string& resourcePath);
    bool loadFile(const std::string& filePath);
    bool empty() const;
    /** The document node; query paths start from it. */
    XmlNode root() const;
    std::vector<XmlNode> query(const std::string& path) const { return root().query(path); }
    XmlNode append(const std::string& name) { return root().append(name); }
    std::string toString(bool indent = true) const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace eng
