#include "preset/presetreader.h"

#include "platform/text.h"
#include "platform/xml.h"

namespace {

using Text::equalsText;

// The children of a node whose name matches, in order.
template <typename F>
void forEachNamed(const Xml::Node& parent, const char* name, F&& visit)
{
    const QString wanted = QString::fromLatin1(name);
    for (Xml::Node c = parent.firstChild(); !c.isNull(); c = c.nextSibling())
        if (equalsText(c.name(), wanted))
            visit(c);
}

// One parameter group P of a slice element.
void readGroup(const Xml::Node& group, PresetRows& rows)
{
    const Xml::Node first = group.firstChild();
    if (first.isNull())
        return;  // a group without children is passed over whole

    if (equalsText(first.attribute("name"), QStringLiteral("Name")))
        rows.addRow(first.attribute("value"));

    // A group of one child marks the slice, whatever that child says.
    const Xml::Node second = first.nextSibling();
    if (second.isNull()
        || (equalsText(second.attribute("name"), QStringLiteral("Enabled"))
            && equalsText(second.attribute("value"), QStringLiteral("1"))))
        rows.setCell(rows.lastAddedRow(), 2, enabledMark());

    if (equalsText(group.name(), QStringLiteral("InputRect"))) {
        // Vertices are copied as written: no trimming, no number check.
        const int row = rows.lastAddedRow();
        QString points = rows.cell(row, 1);
        for (Xml::Node v = first; !v.isNull(); v = v.nextSibling())
            points += v.attribute("x") + QLatin1Char(':') + v.attribute("y") + QLatin1Char('/');
        rows.setCell(row, 1, points);
    }
}

void readScreenSetup(const Xml::Node& setup, PresetRows& rows)
{
    forEachNamed(setup, "screens", [&](const Xml::Node& screens) {
        forEachNamed(screens, "screen", [&](const Xml::Node& screen) {
            rows.addRow(screen.attribute("name").toUpper());
            rows.setRowTag(rows.lastAddedRow(), QStringLiteral("1"));
            forEachNamed(screen, "layers", [&](const Xml::Node& layers) {
                for (Xml::Node slice = layers.firstChild(); !slice.isNull(); slice = slice.nextSibling())
                    for (Xml::Node group = slice.firstChild(); !group.isNull(); group = group.nextSibling())
                        readGroup(group, rows);
            });
        });
    });
}

}  // namespace

void readPreset(const Xml::Document& document, const QString& presetName, PresetRows& rows)
{
    const Xml::Node root = document.documentElement();
    const bool quellmap = equalsText(presetName, QStringLiteral("Quellmap"));
    for (Xml::Node child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // In the output preferences file the document element is the set-up,
        // read once for each of its "screens" children.
        const Xml::Node candidate =
            quellmap && equalsText(child.name(), QStringLiteral("screens")) ? root : child;
        if (equalsText(candidate.name(), QStringLiteral("screensetup")))
            readScreenSetup(candidate, rows);
    }
}
