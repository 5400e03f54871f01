#include "platform/xml.h"

#include "platform/errors.h"
#include "platform/filereader.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Xml {

namespace detail {

// The parsed document and, for elements with many children, their children
// in an array, so that counting and indexing them take constant time.
struct Tree {
    static constexpr int kIndexedFrom = 32;

    pugi::xml_document document;
    pugi::xml_node_struct* root = nullptr;
    std::unordered_map<const pugi::xml_node_struct*, std::vector<pugi::xml_node_struct*>> manyChildren;

    const std::vector<pugi::xml_node_struct*>* childrenOf(const pugi::xml_node_struct* node) const
    {
        const auto found = manyChildren.find(node);
        return found == manyChildren.end() ? nullptr : &found->second;
    }

    Node node(pugi::xml_node n) const { return Node(this, n.internal_object()); }

    static Document parse(const QByteArray& utf8);
};

}  // namespace detail

namespace {

using detail::Tree;

QString positionText(const QByteArray& utf8, std::ptrdiff_t offset)
{
    offset = std::clamp<std::ptrdiff_t>(offset, 0, utf8.size());
    const QByteArrayView before(utf8.constData(), offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

[[noreturn]] void fail(const QString& message, const QByteArray& utf8, std::ptrdiff_t offset)
{
    throw XmlParseError(message, positionText(utf8, offset));
}

bool isXmlChar(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Reads one reference after its "&": the text up to ";" and what it stands
// for. Returns false when it is no predefined entity nor a valid character
// reference: without entity declarations nothing else can be defined.
bool readReference(const char* amp, const char** end, uint* character)
{
    const char* p = amp + 1;
    struct Named {
        const char* name;
        uint character;
    };
    static const Named kNamed[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    for (const Named& named : kNamed) {
        const std::size_t length = std::strlen(named.name);
        if (std::strncmp(p, named.name, length) == 0) {
            *end = p + length;
            *character = named.character;
            return true;
        }
    }
    if (*p != '#')
        return false;
    ++p;
    const bool hex = *p == 'x';
    if (hex)
        ++p;
    uint value = 0;
    const char* digits = p;
    for (;; ++p) {
        int digit;
        if (*p >= '0' && *p <= '9')
            digit = *p - '0';
        else if (hex && *p >= 'a' && *p <= 'f')
            digit = *p - 'a' + 10;
        else if (hex && *p >= 'A' && *p <= 'F')
            digit = *p - 'A' + 10;
        else
            break;
        value = value * (hex ? 16 : 10) + digit;
        if (value > 0x10FFFF)
            return false;
    }
    if (p == digits || *p != ';' || !isXmlChar(value))
        return false;
    *end = p + 1;
    *character = value;
    return true;
}

// The first "&" that starts no valid reference, or, in an attribute value,
// the first "<"; null when the text is sound.
const char* firstFault(const char* text, bool attributeValue)
{
    for (const char* p = text; *p; ++p) {
        if (*p == '<' && attributeValue)
            return p;
        if (*p == '&') {
            const char* end;
            uint character;
            if (!readReference(p, &end, &character))
                return p;
            p = end - 1;
        }
    }
    return nullptr;
}

QString resolveReferences(const char* value)
{
    if (!std::strchr(value, '&'))
        return QString::fromUtf8(value);
    QString out;
    const char* run = value;
    const char* p = value;
    while (*p) {
        const char* end;
        uint character;
        if (*p == '&' && readReference(p, &end, &character)) {
            out += QString::fromUtf8(run, p - run);
            const char32_t c = character;
            out += QString::fromUcs4(&c, 1);
            p = run = end;
        } else {
            ++p;
        }
    }
    out += QString::fromUtf8(run, p - run);
    return out;
}

bool hasRepeatedAttribute(pugi::xml_node element)
{
    int count = 0;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        ++count;
    if (count <= 16) {
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    return true;
        return false;
    }
    std::unordered_set<std::string_view> names;
    names.reserve(count);
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (!names.insert(a.name()).second)
            return true;
    return false;
}

// What the parser lets through but XML forbids: checked on each node once.
void checkNode(Tree& tree, pugi::xml_node node, const QByteArray& utf8)
{
    switch (node.type()) {
    case pugi::node_element: {
        if (hasRepeatedAttribute(node))
            fail(QStringLiteral("Repeated attribute"), utf8, node.offset_debug());
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            if (firstFault(a.value(), true))
                fail(QStringLiteral("Undeclared entity or bad character in attribute value"), utf8,
                     node.offset_debug());
        int count = 0;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
            ++count;
        if (count >= Tree::kIndexedFrom) {
            std::vector<pugi::xml_node_struct*>& children = tree.manyChildren[node.internal_object()];
            children.reserve(count);
            for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
                children.push_back(c.internal_object());
        }
        break;
    }
    case pugi::node_pcdata:
        if (const char* bad = firstFault(node.value(), false))
            fail(QStringLiteral("Undeclared entity or bad character reference"), utf8,
                 node.offset_debug() + (bad - node.value()));
        break;
    case pugi::node_cdata:
        break;
    default:
        fail(QStringLiteral("Unexpected markup inside an element"), utf8, node.offset_debug());
    }
}

// The top level holds at most a document type, then exactly one element.
pugi::xml_node checkTopLevel(const pugi::xml_document& document, const QByteArray& utf8)
{
    pugi::xml_node root;
    for (pugi::xml_node n = document.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_doctype && !root) {
            // Declarations can only stand in the document type. The
            // program's own files never declare entities, and refusing them
            // outright keeps a hostile file from expanding without bound.
            if (std::strstr(n.value(), "<!ENTITY"))
                fail(QStringLiteral("Entity declarations are not supported"), utf8, n.offset_debug());
        } else if (n.type() == pugi::node_element && !root) {
            root = n;
        } else if (n.type() == pugi::node_element) {
            fail(QStringLiteral("Extra content at the end of the document"), utf8, n.offset_debug());
        } else {
            fail(QStringLiteral("Text outside the document element"), utf8, n.offset_debug());
        }
    }
    if (!root)
        fail(QStringLiteral("No document element found"), utf8, utf8.size());
    return root;
}

// Bytes in a declared or detected encoding as UTF-8, without a byte order mark.
QByteArray toUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.mid(3);
    // A byte order mark, or the first character "<" in UTF-16 or UTF-32.
    if (const auto encoding = QStringConverter::encodingForData(bytes, u'<');
        encoding && *encoding != QStringConverter::Utf8) {
        QString text = QStringDecoder(*encoding).decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text.toUtf8();
    }
    if (!bytes.startsWith("<?xml"))
        return bytes;
    const QByteArray declaration = bytes.left(bytes.indexOf("?>"));
    static const QRegularExpression kEncoding(
        QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = kEncoding.match(QString::fromLatin1(declaration));
    if (!match.hasMatch())
        return bytes;
    const QString name = match.captured(2);
    const auto named = QStringConverter::encodingForName(name.toLatin1().constData());
    if (named == QStringConverter::Utf8)
        return bytes;
    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid())
        throw XmlParseError(QStringLiteral("Encoding %1 is not supported").arg(name),
                            QStringLiteral("line 1, column %1").arg(match.capturedStart(2) + 1));
    return QString(decoder.decode(bytes)).toUtf8();
}

}  // namespace

Document detail::Tree::parse(const QByteArray& utf8)
{
    // The parser ends at a NUL byte, which XML does not allow anyway.
    if (const qsizetype nul = utf8.indexOf('\0'); nul >= 0)
        fail(QStringLiteral("NUL character in the document"), utf8, nul);

    auto tree = std::make_unique<Tree>();
    // Comments, processing instructions and blank text stay out of the tree
    // (the parser's defaults). References are resolved when an attribute is
    // read, so that checkNode() can still see them and refuse unknown ones.
    // Parsing as a fragment keeps text outside the document element, so that
    // it can be refused as well.
    const unsigned options = (pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment)
        & ~pugi::parse_escapes;
    const pugi::xml_parse_result result =
        tree->document.load_buffer(utf8.constData(), utf8.size(), options, pugi::encoding_utf8);
    if (!result)
        fail(QString::fromUtf8(result.description()), utf8, result.offset);

    const pugi::xml_node root = checkTopLevel(tree->document, utf8);
    // One pass over the whole tree, without recursion: a deeply nested
    // document must not overflow the stack.
    pugi::xml_node n = root;
    while (n) {
        checkNode(*tree, n, utf8);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != root && !n.next_sibling())
            n = n.parent();
        if (n == root)
            break;
        n = n.next_sibling();
    }
    tree->root = root.internal_object();
    return Document(std::move(tree));
}

// ---- Node ----

QString Node::name() const
{
    const pugi::xml_node n(m_node);
    return n.type() == pugi::node_element ? QString::fromUtf8(n.name()) : QString();
}

int Node::childCount() const
{
    if (!m_node)
        return 0;
    if (const auto* children = m_tree->childrenOf(m_node))
        return static_cast<int>(children->size());
    int count = 0;
    for (pugi::xml_node c = pugi::xml_node(m_node).first_child(); c; c = c.next_sibling())
        ++count;
    return count;
}

Node Node::child(int index) const
{
    if (!m_node || index < 0)
        return Node();
    if (const auto* children = m_tree->childrenOf(m_node))
        return index < static_cast<int>(children->size()) ? Node(m_tree, (*children)[index]) : Node();
    pugi::xml_node c = pugi::xml_node(m_node).first_child();
    for (; c && index > 0; --index)
        c = c.next_sibling();
    return c ? m_tree->node(c) : Node();
}

Node Node::firstChild() const
{
    return m_node ? m_tree->node(pugi::xml_node(m_node).first_child()) : Node();
}

Node Node::nextSibling() const
{
    // The document element has no siblings in the tree: checkTopLevel()
    // allows only a document type before it.
    if (!m_node || m_node == m_tree->root)
        return Node();
    return m_tree->node(pugi::xml_node(m_node).next_sibling());
}

QString Node::attribute(const char* name) const
{
    const pugi::xml_attribute a = pugi::xml_node(m_node).attribute(name);
    return a ? resolveReferences(a.value()) : QString();
}

QString Node::attribute(const QString& name) const
{
    return m_node ? attribute(name.toUtf8().constData()) : QString();
}

// ---- Document ----

Document::Document() = default;
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::Document(std::unique_ptr<detail::Tree> tree) : m_tree(std::move(tree)) {}

Node Document::documentElement() const
{
    return m_tree ? Node(m_tree.get(), m_tree->root) : Node();
}

// ---- Parsing ----

Document parseText(const QString& text)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    return Tree::parse(body.toUtf8());
}

Document parseBytes(const QByteArray& bytes)
{
    return Tree::parse(toUtf8(bytes));
}

Document parseFile(const QString& path)
{
    const FileBytes file = readWholeFile(path);
    if (!file.ok)
        throw RuntimeError(QStringLiteral("Cannot read file"), path);
    return parseBytes(file.bytes);
}

Node childAt(const Node& node, int index)
{
    return node.child(index);
}

QString attributeText(const Node& node, const QString& name)
{
    return node.attribute(name);
}

}  // namespace Xml
