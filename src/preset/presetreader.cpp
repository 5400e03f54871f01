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

// The point list of the row that vertices currently go to. Several vertex
// groups may land on one row, so the list is built here and written to the
// row once, when vertices start going to another row or reading ends; reading
// the cell back and writing it whole for each group would make a slice of
// many groups cost time growing with the square of its vertices.
class PendingPoints {
public:
    explicit PendingPoints(PresetRows& rows) : m_rows(rows) {}
    PendingPoints(const PendingPoints&) = delete;
    PendingPoints& operator=(const PendingPoints&) = delete;

    // The list to add the vertices of row to, starting from what the row holds.
    QString& forRow(int row)
    {
        if (!m_pending || row != m_row) {
            flush();
            m_row = row;
            m_points = m_rows.cell(row, 1);
            m_pending = true;
        }
        return m_points;
    }

    void flush()
    {
        if (!m_pending)
            return;
        m_rows.setCell(m_row, 1, m_points);
        m_pending = false;
        m_points.clear();
    }

private:
    PresetRows& m_rows;
    bool m_pending = false;
    int m_row = -1;
    QString m_points;
};

// One parameter group P of a slice element.
void readGroup(const Xml::Node& group, PresetRows& rows, PendingPoints& points)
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
        QString& list = points.forRow(rows.lastAddedRow());
        for (Xml::Node v = first; !v.isNull(); v = v.nextSibling())
            list += v.attribute("x") + QLatin1Char(':') + v.attribute("y") + QLatin1Char('/');
    }
}

void readScreenSetup(const Xml::Node& setup, PresetRows& rows, PendingPoints& points)
{
    forEachNamed(setup, "screens", [&](const Xml::Node& screens) {
        forEachNamed(screens, "screen", [&](const Xml::Node& screen) {
            rows.addRow(screen.attribute("name").toUpper());
            rows.setRowTag(rows.lastAddedRow(), QStringLiteral("1"));
            forEachNamed(screen, "layers", [&](const Xml::Node& layers) {
                for (Xml::Node slice = layers.firstChild(); !slice.isNull(); slice = slice.nextSibling())
                    for (Xml::Node group = slice.firstChild(); !group.isNull(); group = group.nextSibling())
                        readGroup(group, rows, points);
            });
        });
    });
}

}  // namespace

void readPreset(const Xml::Document& document, const QString& presetName, PresetRows& rows)
{
    const Xml::Node root = document.documentElement();
    const bool quellmap = equalsText(presetName, QStringLiteral("Quellmap"));
    PendingPoints points(rows);
    for (Xml::Node child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // In the output preferences file the document element is the set-up,
        // read once for each of its "screens" children.
        const Xml::Node candidate =
            quellmap && equalsText(child.name(), QStringLiteral("screens")) ? root : child;
        if (equalsText(candidate.name(), QStringLiteral("screensetup")))
            readScreenSetup(candidate, rows, points);
    }
    points.flush();
}
