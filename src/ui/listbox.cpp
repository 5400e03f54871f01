/*
 * Implements a table-based list whose painting and input first go through the owner's handlers.
 * ListBoxStyle holds back the view's own row panel for this list. ListBoxDelegate paints each cell
 * by offering the background and then the text to their handlers, and falls back to the list's own
 * look for whichever one a handler declines. A press goes to MouseDown, then to CellClick, and the
 * table sees only presses neither takes; m_pressTaken also keeps that press's moves and release
 * from the table. Selection changes reach the owner as Change through selectionChangedByModel,
 * which m_holdChange silences while RemoveAllRows raises its own single Change.
 */
#include "ui/listbox.h"

#include "platform/symbolfont.h"
#include "ui/controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <vector>

namespace {
// Cells have no ItemIsEditable flag, so the view never opens an editor on them even apart from the
// edit triggers.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// Every cell the list creates comes from here, so all of them carry kCellFlags.
QTableWidgetItem* newCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(kCellFlags);
    return item;
}

// The text a key press hands to KeyDown: what the key types, or for the
// navigation keys that type nothing the control codes handlers test for.
QString keyText(const QKeyEvent* event)
{
    // A key that types something passes that text through unchanged; the table below is used only
    // when the key types nothing.
    if (!event->text().isEmpty())
        return event->text();
    switch (event->key()) {
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    // Any other key that types nothing gives KeyDown empty text.
    default: return QString();
    }
}

// What each cell's handlers start from: white, plain text in the list's font.
CellGraphics freshGraphics(QPainter& painter, const QRect& cell)
{
    // Each call gives a handler fresh values, so nothing the background handler sets carries over
    // to the text handler.
    return CellGraphics{painter, cell.width(), cell.height(), QColor(Qt::white), false, QString(), 0.0};
}

// Keys that only modify other keys never reach KeyDown, so pressing Shift alone goes straight to
// the table.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The table view paints each row's selection look before it asks the
// delegate for the cell. The list's background is the background handler's
// to paint, so that look is held back here and drawn by the delegate only
// when the handler leaves the background to the list.
class ListBoxStyle : public QProxyStyle {
public:
    explicit ListBoxStyle(const QWidget* list) : m_list(list) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Only the row panel of this list is skipped; every other element goes to the base style,
        // which the delegate also calls directly when it wants the panel.
        if (element == PE_PanelItemViewRow && widget == m_list)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    const QWidget* m_list;
};

// Paints a cell through the list's handlers: the background handler first,
// with the list's own look when it declines, then the text handler, with the
// list drawing the text in the style the handler chose when it declines.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBoxControl* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        const int row = index.row();
        const int column = index.column();

        // The clip and translation let a handler draw with the cell's top-left at 0,0 without
        // spilling into neighbouring cells; restore removes both before the list's own look is
        // drawn in viewport coordinates.
        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        painter->translate(cell.topLeft());
        CellGraphics background = freshGraphics(*painter, cell);
        // A true result means the handler painted the background itself and the list's look is
        // skipped.
        const bool backgroundDone = m_list->raiseCellBackgroundPaint(background, row, column);
        painter->restore();

        if (!backgroundDone) {
            QStyleOptionViewItem look(option);
            initStyleOption(&look, index);
            // The text is cleared from the look so that CE_ItemViewItem does not draw it; the text
            // is drawn further down in the style the text handler chose.
            look.text.clear();
            look.features &= ~QStyleOptionViewItem::HasDisplay;
            // When AllowFocusRing is off, the current cell is drawn without its focus state.
            if (!m_list->m_focusRing)
                look.state &= ~QStyle::State_HasFocus;
            // This call goes to the base style directly, past ListBoxStyle, which would otherwise
            // return without drawing the panel.
            m_list->m_style->baseStyle()->drawPrimitive(QStyle::PE_PanelItemViewRow, &look, painter, option.widget);
            m_list->style()->drawControl(QStyle::CE_ItemViewItem, &look, painter, option.widget);
        }

        // Where the list puts the text: after the style's margin, on the
        // baseline of a line of the list's font centred in the row.
        const QFontMetrics metrics(option.font);
        // For example, a margin of 2 puts the text at x = 3.
        const int x = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
        // Worked example: a row 20 high with a font 14 high and ascent 11 gives (20 - 14) / 2 + 11
        // = 14.
        const int y = (cell.height() - metrics.height()) / 2 + metrics.ascent();

        painter->save();
        painter->setClipRect(cell, Qt::IntersectClip);
        painter->translate(cell.topLeft());
        CellGraphics text = freshGraphics(*painter, cell);
        // The text handler starts from the list's Bold setting, so cellFont keeps that setting
        // unless the handler changes it.
        text.bold = m_list->m_bold;
        // The handler gets the list's own text position, so it can draw at the spot the list would
        // have used.
        const bool textDone = m_list->raiseCellTextPaint(text, row, column, x, y);
        if (!textDone) {
            const QString cellText = index.data(Qt::DisplayRole).toString();
            if (!cellText.isEmpty()) {
                const SymbolText shown = resolveSymbolText(m_list->cellFont(text), cellText);
                painter->setFont(shown.font);
                painter->setPen(text.foreColor);
                // The text is cut with an ellipsis to the width right of x; qMax keeps that width
                // at 0 when the cell is narrower than x.
                const QString fitted =
                    QFontMetrics(shown.font).elidedText(shown.text, Qt::ElideRight, qMax(0, cell.width() - x));
                painter->drawText(x, y, fitted);
            }
        }
        painter->restore();
    }

private:
    ListBoxControl* m_list;
};

// The style is given this list as its parent, so the list owns and deletes it; setStyle alone does
// not take ownership.
ListBoxControl::ListBoxControl(qint64 index) : Control(index), m_style(new ListBoxStyle(this))
{
    m_style->setParent(this);
    setStyle(m_style);
    // The delegate's parent is the list, so it is deleted with the list.
    setItemDelegate(new ListBoxDelegate(this));

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);

    // Rows all have the default height, which keeps long lists fast.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);

    // Every selection change, whether from a click or from code, goes through
    // selectionChangedByModel.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selectionChangedByModel(); });
}

void ListBoxControl::applySetting(ControlWindow& window, const Setting& s)
{
    // When the setting is one of the font settings, the font is rebuilt from all five stored
    // values.
    if (applyFontSetting(s, m_fontName, m_fontSize, m_bold, m_italic, m_underline)) {
        applyFont();
    } else if (s.is("HasBorder")) {
        setFrameShape(s.toBool() ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (s.is("ColumnCount")) {
        // The count is clamped to 0..1000, so 5000 gives 1000 and -3 gives 0; the columns are then
        // laid out again so new columns get their widths.
        setColumnCount(int(qBound<qint64>(0, s.toInteger(), qint64(1000))));
        layoutColumns();
    } else if (s.is("ColumnWidths")) {
        setColumnWidths(s.toText());
    } else if (s.is("DefaultRowHeight")) {
        // Clamped to -1..10000; setDefaultRowHeight treats -1 as the toolkit's height.
        setDefaultRowHeight(int(qBound<qint64>(-1, s.toInteger(), qint64(10000))));
    } else if (s.is("GridLinesHorizontalStyle") || s.is("GridLinesVerticalStyle")) {
        // The background handler draws whatever lines the rows need.
        setShowGrid(false);
    } else if (s.is("HasHeader")) {
        horizontalHeader()->setVisible(s.toBool());
    } else if (s.is("InitialValue")) {
        const QString value = s.toText();
        if (!value.isEmpty()) {
            QString rows(value);
            // CRLF is replaced before a lone CR, so "a\r\nb" makes two rows, not three.
            rows.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // Each line becomes a row, with its cells separated by tabs; "x\ty" puts x in column 0
            // and y in column 1, and setCell drops cells past the last column.
            for (const QString& line : rows.split(QLatin1Char('\n'))) {
                const QStringList cells = line.split(QLatin1Char('\t'));
                AddRow(cells.value(0));
                for (int c = 1; c < cells.size(); ++c)
                    setCell(m_lastAddedRow, c, cells.at(c));
            }
        }
    } else if (s.is("HasHorizontalScrollbar")) {
        m_hasHorizontalScrollbar = s.toBool();
        updateScrollBars();
    } else if (s.is("HasVerticalScrollbar")) {
        m_hasVerticalScrollbar = s.toBool();
        updateScrollBars();
    } else if (s.is("AllowAutoHideScrollbars")) {
        m_autoHideScrollbars = s.toBool();
        updateScrollBars();
    } else if (s.is("DropIndicatorVisible")) {
        setDropIndicatorShown(s.toBool());
    } else if (s.is("Transparent")) {
        viewport()->setAutoFillBackground(!s.toBool());
    } else if (s.is("AllowFocusRing")) {
        m_focusRing = s.toBool();
        setAttribute(Qt::WA_MacShowFocusRect, m_focusRing);
    } else if (s.is("AllowResizableColumns")) {
        horizontalHeader()->setSectionResizeMode(s.toBool() ? QHeaderView::Interactive : QHeaderView::Fixed);
    } else if (s.is("AllowRowDragging")) {
        setDragEnabled(s.toBool());
    } else if (s.is("AllowRowReordering")) {
        setDragDropMode(s.toBool() ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    } else if (s.is("RequiresSelection")) {
        // selectionCommand reads this flag each time the user changes the selection.
        m_requiresSelection = s.toBool();
    } else if (s.is("RowSelectionType")) {
        // 0 allows one row at a time; any other value allows several.
        setSelectionMode(s.toInteger() == 0 ? QAbstractItemView::SingleSelection
                                            : QAbstractItemView::ExtendedSelection);
    } else if (s.is("HeadingIndex") || s.is("AllowExpandableRows")) {
        // No sorting by a heading and no hierarchical rows.
    } else {
        Control::applySetting(window, s);
    }
}

// ---- rows and cells ----

void ListBoxControl::RemoveAllRows()
{
    // Removing selected rows changes the selection once, however the model
    // reports the removal.
    const bool hadSelection = selectionModel()->hasSelection();
    // Clearing the rows can report several selection changes; these are held back, and one Change
    // is raised afterwards, only if there was a selection.
    m_holdChange = true;
    setRowCount(0);
    m_holdChange = false;
    // Resetting this makes LastAddedRowIndex give -1 again.
    m_lastAddedRow = -1;
    if (hadSelection)
        raiseEvent(EventKind::Change);
}

void ListBoxControl::AddRow(const QString& cell0)
{
    const int row = rowCount();
    // Rows are always appended, so the new row's index is the old row count.
    insertRow(row);
    setItem(row, 0, newCell(cell0));
    m_lastAddedRow = row;
}

QString ListBoxControl::Cell(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // A null item stands for both a position outside the table and a cell that was never set, and
    // both give empty text.
    return cell ? cell->text() : QString();
}

void ListBoxControl::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // An existing item keeps its flags and data, so a tag stored on column 0 survives a text
    // change.
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
    else
        setItem(row, column, newCell(text));
}

QString ListBoxControl::RowTag(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    // The tag lives as UserRole data on the row's column-0 item.
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

void ListBoxControl::setRowTag(int row, const QString& tag)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    QTableWidgetItem* cell = item(row, 0);
    // A row whose first cell was never set gets an empty one to hold the tag.
    if (!cell) {
        cell = newCell(QString());
        setItem(row, 0, cell);
    }
    cell->setData(Qt::UserRole, tag);
}

// ---- selection ----

bool ListBoxControl::Selected(int row) const
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return false;
    // Rows are selected whole, so column 0 stands for the row.
    return selectionModel()->isSelected(model()->index(row, 0));
}

void ListBoxControl::setSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::Deselect;
    // In single selection, ClearAndSelect replaces the previous row, where Select would add to it;
    // the Rows flag widens the index to the whole row.
    if (selected)
        command = selectionMode() == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                                        : QItemSelectionModel::Select;
    // The model reports the change at once, which raises Change.
    selectionModel()->select(model()->index(row, 0), command | QItemSelectionModel::Rows);
}

void ListBoxControl::setRowsSelected(int first, int last, bool selected)
{
    first = qMax(first, 0);
    // Worked example: with 10 rows, first -5 and last 999 become 0..9; an empty or inverted range
    // does nothing.
    last = qMin(last, rowCount() - 1);
    if (first > last || columnCount() == 0)
        return;
    if (selected && selectionMode() == QAbstractItemView::SingleSelection) {
        setSelected(last, true);  // one row at most: the last one selected wins
        return;
    }
    // One range from first to last, widened to whole rows, goes to the model in a single select
    // call.
    const QItemSelection rows(model()->index(first, 0), model()->index(last, 0));
    selectionModel()->select(rows, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                       | QItemSelectionModel::Rows);
}

int ListBoxControl::SelCount() const
{
    // This counts rows whose every column is selected, which whole-row selection always gives.
    return int(selectionModel()->selectedRows().size());
}

int ListBoxControl::ListIndex() const
{
    int lowest = -1;
    // Ranges come in no particular order, so all of them are checked; ranges starting at rows 7
    // and 2 give 2.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (lowest < 0 || range.top() < lowest)
            lowest = range.top();
    return lowest;
}

void ListBoxControl::selectionChangedByModel()
{
    if (!m_holdChange)
        raiseEvent(EventKind::Change);
}

QItemSelectionModel::SelectionFlags ListBoxControl::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const
{
    // The method starts from the table's own choice for this event and refuses only the changes
    // that would leave nothing selected.
    const QItemSelectionModel::SelectionFlags command = QTableWidget::selectionCommand(index, event);
    // With no selection yet, the user may still select freely.
    if (!m_requiresSelection || !selectionModel()->hasSelection())
        return command;
    // Once rows are selected the user may change which, but never leave none.
    if (!index.isValid() && (command & (QItemSelectionModel::Clear | QItemSelectionModel::Deselect)))
        return QItemSelectionModel::NoUpdate;
    // Deselecting or toggling the only selected row, for example with a Ctrl-click on it, is
    // refused.
    if ((command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) && index.isValid()
        && selectionModel()->isSelected(index.siblingAtColumn(0)) && SelCount() == 1)
        return QItemSelectionModel::NoUpdate;
    // A clear that selects nothing in its place is refused, while a plain click on another row,
    // which clears and selects, goes through.
    if ((command & QItemSelectionModel::Clear) && !(command & (QItemSelectionModel::Select | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// ---- geometry ----

void ListBoxControl::setDefaultRowHeight(int height)
{
    // Every negative height becomes -1.
    m_defaultRowHeight = height < 0 ? -1 : height;
    QHeaderView* rows = verticalHeader();
    if (m_defaultRowHeight < 0) {
        rows->resetDefaultSectionSize();
        return;
    }
    // The header's minimum is lowered first, so it cannot hold the default above the requested
    // height.
    if (rows->minimumSectionSize() > m_defaultRowHeight)
        rows->setMinimumSectionSize(m_defaultRowHeight);
    rows->setDefaultSectionSize(m_defaultRowHeight);
}

int ListBoxControl::ColumnWidth(int column) const
{
    // A column outside the table reports 0 instead of calling columnWidth.
    if (column < 0 || column >= columnCount())
        return 0;
    return columnWidth(column);
}

void ListBoxControl::setColumnWidths(const QString& widths)
{
    // The list is stored so that layoutColumns can apply it again on every resize.
    m_columnWidths = widths;
    layoutColumns();
}

void ListBoxControl::layoutColumns()
{
    const int count = columnCount();
    if (count == 0)
        return;
    // The viewport's width is used, so a vertical scrollbar's width is not shared out.
    const int available = viewport()->width();
    const QStringList entries = m_columnWidths.split(QLatin1Char(','));

    // Fixed and percentage widths first; the "*" shares divide what is left.
    std::vector<int> widths(count, 0);
    std::vector<double> shares(count, 0.0);
    double totalShares = 0;
    int used = 0;
    for (int c = 0; c < count; ++c) {
        // Columns past the list get an empty entry, which, like any entry that does not parse,
        // becomes a "*" share of 1.
        const QString entry = c < entries.size() ? entries.at(c).trimmed() : QString();
        bool ok = false;
        if (entry.endsWith(QLatin1Char('%'))) {
            const double percent = entry.chopped(1).toDouble(&ok);
            if (ok)
                widths[c] = qMax(0, int(available * percent / 100.0));
        } else if (!entry.endsWith(QLatin1Char('*'))) {
            widths[c] = qMax(0, entry.toInt(&ok));
        }
        if (ok) {
            used += widths[c];
            continue;
        }
        double share = 1.0;
        if (entry.size() > 1) {
            share = entry.chopped(1).toDouble(&ok);
            if (!ok || share < 0)
                share = 1.0;
        }
        shares[c] = share;
        totalShares += share;
    }

    // Worked example: with 500 wide and "100,25%,*,2*", fixed and percent use 225, so the shares
    // divide 275 as 91 and 183.
    const int rest = qMax(0, available - used);
    int lastShared = -1;
    int given = 0;
    for (int c = 0; c < count; ++c) {
        // Zero shares are skipped, so a list whose shares are all 0 never divides by totalShares.
        if (shares[c] <= 0)
            continue;
        widths[c] = int(rest * shares[c] / totalShares);
        given += widths[c];
        lastShared = c;
    }
    // Rounding leaves a few pixels over: they go to the last shared column.
    if (lastShared >= 0)
        widths[lastShared] += rest - given;

    for (int c = 0; c < count; ++c)
        setColumnWidth(c, widths[c]);
}

void ListBoxControl::updateScrollBars()
{
    // No scrollbar means it is always off; otherwise it shows as needed when auto-hide is allowed,
    // and always when it is not.
    const auto policy = [this](bool has) {
        if (!has)
            return Qt::ScrollBarAlwaysOff;
        return m_autoHideScrollbars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    setHorizontalScrollBarPolicy(policy(m_hasHorizontalScrollbar));
    setVerticalScrollBarPolicy(policy(m_hasVerticalScrollbar));
}

void ListBoxControl::applyFont()
{
    setFont(designFont(m_fontName, m_fontSize, m_bold, m_italic, m_underline));
}

QFont ListBoxControl::cellFont(const CellGraphics& g) const
{
    QFont cell = font();
    // An empty font or "System" (in any case) keeps the list's family; a size such as 12.6 becomes
    // 13 pixels.
    if (!g.textFont.isEmpty() && g.textFont.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
        cell.setFamily(g.textFont);
    if (g.textSize > 0)
        cell.setPixelSize(qRound(g.textSize));
    cell.setBold(g.bold);
    return cell;
}

void ListBoxControl::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Percentages and shares are worked out again against the new width.
    layoutColumns();
}

// ---- painting ----

void ListBoxControl::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
    if (!isBound(EventKind::CellBackgroundPaint))
        return;

    // The area below the last row is painted as the rows that would follow,
    // so the handler's row look carries on to the bottom of the list.
    const int height = verticalHeader()->defaultSectionSize();
    // With a height of 0 or less, top would never advance and the loop would never end.
    if (height <= 0)
        return;
    const int rows = rowCount();
    // Filler rows start just below the last row, or at 0 when there are none; with 3 rows, the
    // first filler row is numbered 3.
    int top = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    const int bottom = viewport()->height();
    const QRect dirty = event->rect();
    QPainter painter(viewport());
    for (int row = rows; top < bottom; ++row, top += height) {
        // Filler rows wholly above the area to repaint are skipped, and the first one wholly below
        // it ends the loop.
        if (top + height <= dirty.top())
            continue;
        if (top > dirty.bottom())
            break;
        for (int visual = 0; visual < columnCount(); ++visual) {
            // Columns are taken in visual order, so a column moved in the header is painted where
            // it is shown.
            const int column = horizontalHeader()->logicalIndex(visual);
            if (isColumnHidden(column))
                continue;
            const QRect cell(columnViewportPosition(column), top, columnWidth(column), height);
            painter.save();
            painter.setClipRect(cell, Qt::IntersectClip);
            painter.translate(cell.topLeft());
            CellGraphics g = freshGraphics(painter, cell);
            // The result is ignored because the filler area has no list look to fall back to.
            raiseCellBackgroundPaint(g, row, column);
            painter.restore();
        }
    }
}

// ---- mouse and keys ----

ListBoxControl::PressTaker ListBoxControl::offerPress(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // MouseDown gets the point in the list's own coordinates, which include the frame and the
    // header, while the index is looked up in viewport coordinates.
    const QPoint inList = viewport()->mapTo(this, pos);
    if (raiseMouseDown(inList.x(), inList.y()))
        return PressTaker::MouseDown;
    // Found after MouseDown, which may have changed the rows.
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return PressTaker::None;
    const QRect cell = visualRect(index);
    // CellClick gets the point relative to the cell; a click at 50,30 in a cell whose top-left is
    // 40,20 gives 10,10.
    if (raiseCellClick(index.row(), index.column(), pos.x() - cell.x(), pos.y() - cell.y()))
        return PressTaker::CellClick;
    return PressTaker::None;
}

void ListBoxControl::mousePressEvent(QMouseEvent* event)
{
    // The view turns some double clicks into a press of its own; that press
    // was already offered to the handlers.
    if (m_inDoubleClick) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    // The result is kept so that this press's moves and its release also bypass the table.
    m_pressTaken = offerPress(event) != PressTaker::None;
    if (m_pressTaken)
        event->accept();
    else
        QTableWidget::mousePressEvent(event);
}

void ListBoxControl::mouseMoveEvent(QMouseEvent* event)
{
    // While a taken press is held, moves are swallowed, so the table neither extends a selection
    // nor starts a drag.
    if (m_pressTaken)
        event->accept();
    else
        QTableWidget::mouseMoveEvent(event);
}

void ListBoxControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressTaken) {
        // The flag is cleared on release, so the next press is offered anew.
        m_pressTaken = false;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void ListBoxControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other; a
    // double click whose press MouseDown took is not reported.
    const PressTaker taker = offerPress(event);
    m_pressTaken = taker != PressTaker::None;
    if (m_pressTaken) {
        event->accept();
    } else {
        // The flag makes the press that the view makes from the double click go straight to the
        // table, without a second offer.
        m_inDoubleClick = true;
        QTableWidget::mouseDoubleClickEvent(event);
        m_inDoubleClick = false;
    }
    if (taker != PressTaker::MouseDown)
        raiseEvent(EventKind::DoubleClick);
}

void ListBoxControl::keyPressEvent(QKeyEvent* event)
{
    // When KeyDown takes the key, the table never sees it, so arrow keys taken by the handler do
    // not move the selection.
    if (!isModifierKey(event->key()) && raiseKeyDown(keyText(event))) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
