#pragma once

#include "ui/control.h"

#include <QTableWidget>

class ListBoxStyle;

// A list of rows of text cells with a tag per row, several selectable rows and
// painting handlers per cell. Rows are whole-row selected; cells are never
// edited by the user. Every change of the selection, by the user or by code,
// raises Change once, synchronously.
class ListBoxControl : public Control, public QTableWidget {
public:
    explicit ListBoxControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;

    // Rows.
    void RemoveAllRows();
    void AddRow(const QString& cell0);
    int LastAddedRowIndex() const { return m_lastAddedRow; }  // -1 when no row was added
    int RowCount() const { return rowCount(); }

    // Cells and tags; reading outside the rows or columns gives empty text,
    // writing there does nothing.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QString RowTag(int row) const;
    void setRowTag(int row, const QString& tag);

    // Selection.
    bool Selected(int row) const;
    void setSelected(int row, bool selected);
    // Selects or deselects rows first to last (clamped to the rows) as one
    // change, so Change is raised at most once; row by row, a long list
    // would take time that grows with the square of its length.
    void setRowsSelected(int first, int last, bool selected);
    int SelCount() const;
    // The lowest selected row; -1 when no row is selected.
    int ListIndex() const;

    // -1: the toolkit's row height.
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);

    // The widths the columns currently have, in pixels.
    int ColumnWidth(int column) const;
    // "*"-style width list: "30" pixels, "25%" of the width, "*" or "2*" a
    // share of what is left. Columns past the list take a "*" share.
    void setColumnWidths(const QString& widths);

protected:
    // The scroll area hands the viewport's events to these.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Letters are for the KeyDown handler, not for jumping to a row.
    void keyboardSearch(const QString&) override {}
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    friend class ListBoxDelegate;

    enum class PressTaker { None, MouseDown, CellClick };
    // Offers a press to MouseDown, then to CellClick; says which handler took it.
    PressTaker offerPress(QMouseEvent* event);
    void layoutColumns();
    void updateScrollBars();
    void applyFont();
    void selectionChangedByModel();
    QFont cellFont(const CellGraphics& g) const;

    ListBoxStyle* m_style;
    int m_lastAddedRow = -1;
    int m_defaultRowHeight = -1;
    QString m_columnWidths;
    bool m_requiresSelection = false;
    bool m_focusRing = true;
    bool m_hasHorizontalScrollbar = true;
    bool m_hasVerticalScrollbar = true;
    bool m_autoHideScrollbars = true;
    bool m_pressTaken = false;
    bool m_inDoubleClick = false;
    bool m_holdChange = false;  // RemoveAllRows raises its one Change itself

    QString m_fontName = QStringLiteral("System");
    double m_fontSize = 0;
    bool m_bold = false, m_italic = false, m_underline = false;
};
