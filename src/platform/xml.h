#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace pugi {
struct xml_node_struct;
}

// Reading XML documents.
//
// The tree holds elements and text only: comments, processing instructions
// and whitespace-only text between elements form no node, so child indexes
// count elements (and any non-blank text) and a comment in a file cannot
// shift which child is the "second". Documents that declare entities are
// refused, so a hostile file cannot make the reader expand text without bound.
namespace Xml {

namespace detail {
struct Tree;
}

// A cheap handle to a node of a Document; null by default. It stays valid as
// long as the Document that made it (also when that Document is moved).
class Node {
public:
    Node() = default;

    bool isNull() const { return m_node == nullptr; }
    // The element's name; empty for text and for a null node.
    QString name() const;
    // Child elements and text. Counting and indexing take constant time for
    // elements with many children, so index walks stay linear as well.
    int childCount() const;
    // Null when index < 0 or index >= childCount().
    Node child(int index) const;
    // For linear walks:
    //   for (Node c = n.firstChild(); !c.isNull(); c = c.nextSibling())
    Node firstChild() const;
    Node nextSibling() const;
    // The attribute of exactly that name, character references resolved;
    // empty when absent or when the node is no element.
    QString attribute(const QString& name) const;
    QString attribute(const char* name) const;

    bool operator==(const Node& other) const { return m_node == other.m_node; }
    bool operator!=(const Node& other) const { return m_node != other.m_node; }

private:
    friend class Document;
    friend struct detail::Tree;
    Node(const detail::Tree* tree, pugi::xml_node_struct* node) : m_tree(tree), m_node(node) {}

    const detail::Tree* m_tree = nullptr;
    pugi::xml_node_struct* m_node = nullptr;
};

// Owns a parsed tree.
class Document {
public:
    // An empty document: documentElement() is null.
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Node documentElement() const;

private:
    friend struct detail::Tree;
    explicit Document(std::unique_ptr<detail::Tree> tree);
    std::unique_ptr<detail::Tree> m_tree;
};

// Each parse throws XmlParseError (reason "line L, column C") for text that
// is not well-formed XML, empty text included.
Document parseText(const QString& text);
// Honours a byte order mark, UTF-16 and UTF-32 without one, and the
// encoding the XML declaration names.
Document parseBytes(const QByteArray& bytes);
// Throws RuntimeError (reason: the path) when the file cannot be read and
// XmlParseError when its content is not well-formed XML.
Document parseFile(const QString& path);

// The same as node.child(index) and node.attribute(name).
Node childAt(const Node& node, int index);
QString attributeText(const Node& node, const QString& name);

}  // namespace Xml
