#pragma once

#include "ui/controls.h"

#include <QImage>
#include <QPointF>

// The self-drawn push button: a canvas whose backdrop is a picture that
// update() draws from State, Backcolor, Caption and buttonicon. It handles
// only the pointer entering and leaving (the hover look) and activation;
// clicks reach its owner as the canvas's MouseDown and MouseUp.
class CustomcButtonX : public CanvasControl {
public:
    explicit CustomcButtonX(qint64 index = kNoIndex);

    // Chooses the fill in state 0: 0 black, 160 red, anything else near-black.
    qint64 Backcolor = 0;
    // Optional icon drawn with the caption; nothing sets it in this program.
    QImage buttonicon;
    // 0 normal, 1 hover, 2 latched; any other value draws no fill.
    qint64 State = 0;

    QString Caption() const { return mCaption; }
    // Stores the caption and asks for a repaint of the picture already shown;
    // the new caption shows only after the next update().
    void setCaption(const QString& caption);

    // Draws the button afresh and makes the picture its backdrop. Never
    // throws: on any error the previous picture stays.
    void update();

    void applySetting(ControlWindow& window, const Setting& s) override;

    // Fill colour update() uses for the current State and Backcolor; no value
    // when nothing is filled.
    bool fillColour(QRgb* colour) const;

    // Where update() puts the caption's baseline start in a button gw wide
    // and height high, for a caption tw wide and th high (cut toward zero).
    static QPointF captionPosition(int gw, int height, double tw, double th, bool hasIcon);

protected:
    void Event_Activate() override;
    void Event_MouseEnter() override;
    void Event_MouseExit() override;
    void Event_DoubleClick(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseMove(int x, int y);

private:
    QString mCaption;
};
