#include "ui/customcbuttonx.h"

CustomcButtonX::CustomcButtonX(qint64 index) : CanvasControl(index) {}

void CustomcButtonX::setCaption(const QString& caption)
{
    mCaption = caption;
    QWidget::update();
}

void CustomcButtonX::update() {}

void CustomcButtonX::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("Caption"))
        mCaption = s.toText();
    else if (s.is("State"))
        State = s.toInteger();
    else if (s.is("Backcolor"))
        Backcolor = s.toInteger();
    else if (s.is("Untitled"))
        ;
    else
        CanvasControl::applySetting(window, s);
}

bool CustomcButtonX::fillColour(QRgb*) const { return false; }
void CustomcButtonX::Event_Activate() {}
void CustomcButtonX::Event_MouseEnter() {}
void CustomcButtonX::Event_MouseExit() {}
void CustomcButtonX::Event_DoubleClick(int, int) {}
void CustomcButtonX::Event_MouseDrag(int, int) {}
void CustomcButtonX::Event_MouseMove(int, int) {}
