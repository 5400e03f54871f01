// The main window's preset reader and the handlers of its mapping list.
#include "ui/silhodatool.h"

#include "platform/xml.h"
#include "preset/mappinglist.h"
#include "preset/presetreader.h"
#include "ui/control.h"
#include "ui/listbox.h"

namespace {

// Holds off the redraws of the list's Change event while a handler changes
// the selection of many rows; the handler redraws once afterwards. Cleared on
// every way out, so an error cannot leave the preview frozen.
class UpdatesHeld {
public:
    explicit UpdatesHeld(bool& preventUpdate) : m_flag(preventUpdate) { m_flag = true; }
    ~UpdatesHeld() { m_flag = false; }
    UpdatesHeld(const UpdatesHeld&) = delete;
    UpdatesHeld& operator=(const UpdatesHeld&) = delete;

private:
    bool& m_flag;
};

// A screen row for painting: one that exists and carries the tag "1".
bool paintsAsScreenRow(ListBoxControl* list, int row)
{
    return list->RowCount() > 0 && row < list->RowCount() && list->RowTag(row) == QLatin1String("1");
}

}  // namespace

void SilhodaTool::redrawFromList()
{
    ++m_listRedraws;
    cmdDrawSlices();
}

void SilhodaTool::LoadXml(const Xml::Document& document)
{
    ListBoxControl* list = XMLList();
    list->RemoveAllRows();
    hideExportIndicators();
    ListBoxRows rows(*list);
    readPreset(document, strPresetName, rows);
    redrawFromList();
}

void SilhodaTool::XMLList_Change(ListBoxControl*)
{
    if (!booleanPreventUpdate)
        redrawFromList();
}

bool SilhodaTool::XMLList_CellBackgroundPaint(ListBoxControl* sender, CellGraphics& g, int row, int)
{
    QColor fill = sender->Selected(row) ? QColor(0x37, 0x37, 0x63) : QColor(0, 0, 0);
    if (paintsAsScreenRow(sender, row))
        fill = QColor(0x55, 0x99, 0x55);
    g.painter.fillRect(0, 0, g.width, g.height, fill);
    // The separator: a one-pixel line along the bottom of every real row.
    if (row < sender->RowCount())
        g.painter.fillRect(0, g.height - 1, g.width, 1, QColor(0x33, 0x33, 0x33));
    return true;
}

bool SilhodaTool::XMLList_CellTextPaint(ListBoxControl* sender, CellGraphics& g, int row, int column, int, int)
{
    g.foreColor = QColor(0xFF, 0xFF, 0xFF);
    if (paintsAsScreenRow(sender, row))
        g.bold = true;
    if (column == 2) {
        g.bold = true;
        g.textSize = 24;
        g.foreColor = QColor(0x55, 0xFF, 0x55);
        g.textFont = QStringLiteral("wingdings");
    }
    return false;
}

void SilhodaTool::XMLList_Open(ListBoxControl* sender)
{
    sender->setDefaultRowHeight(34);
}

bool SilhodaTool::XMLList_CellClick(ListBoxControl* sender, int row, int column, int, int)
{
    ListBoxRows rows(*sender);
    if (!MappingList::clicksAsScreenRow(rows, row)) {
        // The list's own handling of the click follows and may change the
        // selection, which redraws through Change; switching marks alone does not.
        if (column == 2)
            MappingList::switchMarks(rows, row);
        return false;
    }
    {
        UpdatesHeld held(booleanPreventUpdate);
        MappingList::toggleScreenSlices(rows, row);
    }
    redrawFromList();
    return true;
}

bool SilhodaTool::XMLList_KeyDown(ListBoxControl* sender, const QString& key)
{
    if (MappingList::isSelectAllKey(key)) {
        ListBoxRows rows(*sender);
        {
            UpdatesHeld held(booleanPreventUpdate);
            MappingList::selectAllRows(rows);
        }
        redrawFromList();
    }
    return false;
}

bool SilhodaTool::XMLList_MouseDown(ListBoxControl*, int, int)
{
    // The list handles every press in its own way.
    return false;
}

void SilhodaTool::XMLList_DoubleClick(ListBoxControl* sender)
{
    // With no selected row there is no current row, and nothing to do.
    const int current = sender->ListIndex();
    if (current >= 0)
        sender->setSelected(current, false);
}
