#include "ui/listbox.h"

#include <QHeaderView>

ListBoxControl::ListBoxControl(qint64 index) : Control(index) {}

void ListBoxControl::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("Name") || s.is("Index") || s.is("Left") || s.is("Top") || s.is("Width") || s.is("Height") || s.is("InitialParent") || s.is("Visible") || s.is("Enabled") || s.key[0]=='L')
        Control::applySetting(window, s);
}

void ListBoxControl::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}
