#pragma once

#include <QDomDocument>
#include <QString>

// Reading XML documents. Documents that declare entities are refused, so a
// hostile file cannot make the reader expand text without bound.
namespace Xml {

// Throws XmlParseError (reason "line L, column C") for text that is not
// well-formed XML, empty text included.
QDomDocument parseText(const QString& text);

// Throws RuntimeError when the file cannot be read and XmlParseError when
// its content is not well-formed XML.
QDomDocument parseFile(const QString& path);

// The child node with that index, or a null node. Whitespace between elements
// is no node; comments are.
QDomNode childAt(const QDomNode& node, int index);

// The attribute's value; empty when absent or when the node is no element.
QString attributeText(const QDomNode& node, const QString& name);

}  // namespace Xml
