#include "platform/xml.h"

#include "platform/errors.h"
#include "platform/filereader.h"

#include <QXmlStreamReader>

namespace Xml {

namespace {
QString positionText(qint64 line, qint64 column)
{
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

// QDomDocument expands entities itself. Its per-entity limit stops the
// nested "billion laughs", but not one entity just under the limit referenced
// a million times (a few megabytes of text become gigabytes). So documents
// that declare entities are refused outright; the program's own files never
// declare any. Declarations can only come before the root element, so the
// scan stops there.
template <typename Content>
void refuseEntityDeclarations(const Content& text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD && !reader.entityDeclarations().isEmpty())
            throw XmlParseError(QStringLiteral("Entity declarations are not supported"),
                                positionText(reader.lineNumber(), reader.columnNumber()));
        // Errors are left to QDomDocument, which reports them the usual way.
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
            return;
    }
}

template <typename Content>
QDomDocument parse(const Content& text)
{
    refuseEntityDeclarations(text);
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &error, &line, &column))
        throw XmlParseError(error, positionText(line, column));
    return document;
}
}  // namespace

QDomDocument parseText(const QString& text)
{
    return parse(text);
}

QDomDocument parseFile(const QString& path)
{
    const FileBytes file = readWholeFile(path);
    if (!file.ok)
        throw RuntimeError(QStringLiteral("Cannot read file"), path);
    // Handing over the bytes lets the parser honour a byte order mark and
    // the document's own encoding declaration.
    return parse(file.bytes);
}

QDomNode childAt(const QDomNode& node, int index)
{
    // QDomNodeList::item() reads out of bounds for a negative index.
    const QDomNodeList children = node.childNodes();
    if (index < 0 || index >= children.length())
        return QDomNode();
    return children.item(index);
}

QString attributeText(const QDomNode& node, const QString& name)
{
    return node.toElement().attribute(name);
}

}  // namespace Xml
