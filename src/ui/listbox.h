#pragma once

#include "ui/control.h"

#include <QTableWidget>

// The mapping list's list box.
class ListBoxControl : public Control, public QTableWidget {
public:
    explicit ListBoxControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;
    void setDefaultRowHeight(int height);
};
