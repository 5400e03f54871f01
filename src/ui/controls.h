#pragma once

#include "ui/control.h"

#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

// Fonts of the design-time settings: "System" is the platform's standard
// user-interface font, size 0 its default size. Sizes count in pixels in
// both units, so the controls keep the proportions they were laid out with.
QFont designFont(const QString& name, double size, bool bold = false, bool italic = false, bool underline = false);

// Applies the font, bold, italic and underline settings shared by the text kinds.
bool applyFontSetting(const Setting& s, QString& name, double& size, bool& bold, bool& italic, bool& underline);

// A box: a one-pixel border and a filled inside.
class RectangleControl : public Control, public QWidget {
public:
    explicit RectangleControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;

    QRgb fillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRgb m_fill = 0xFFFFFFFF;
    QRgb m_topLeft = 0xFF000000;
    QRgb m_bottomRight = 0xFF000000;
    int m_borderThickness = 1;
};

// One line of static text.
class LabelControl : public Control, public QWidget {
public:
    explicit LabelControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;
    void finishSettings(ControlWindow& window) override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QRgb textColor() const { return m_textColor; }
    // 0 default (left), 1 left, 2 centred, 3 right.
    int textAlignment() const { return m_alignment; }
    QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
    QRgb m_textColor = 0xFF000000;
    QString m_fontName = QStringLiteral("System");
    double m_fontSize = 0;
    bool m_bold = false, m_italic = false, m_underline = false;
    int m_alignment = 0;
    bool m_transparent = false;
    QRgb m_background = 0xFF000000;
};

// One line of editable text. Raises GotFocus, and SelChange whenever the
// caret or the selection moves (typing moves the caret).
class TextFieldControl : public Control, public QLineEdit {
public:
    explicit TextFieldControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;
    void finishSettings(ControlWindow& window) override;

    // Collapses the selection at the caret.
    void setSelLength(int length);
    int selLength() const;
    // Replaces the text without raising SelChange for the caret it moves:
    // for a program that writes several fields that belong together and
    // raises their handler itself once all of them are written.
    void setTextWithoutEvent(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectionMayHaveChanged();

    QString m_fontName = QStringLiteral("System");
    double m_fontSize = 0;
    bool m_bold = false, m_italic = false, m_underline = false;
    QRgb m_textColor = 0xFF000000;
    QRgb m_background = 0xFFFFFFFF;
    bool m_allowTabs = false;
    int m_lastCursor = -1, m_lastSelStart = -1, m_lastSelLength = -1;
    bool m_holdSelChange = false;
};

// An area that shows a picture, its backdrop, and reports mouse events. A
// press is taken when the MouseDown handler answers true; only then does the
// release of that press reach MouseUp. A press not taken goes on to the parent.
class CanvasControl : public Control, public QWidget {
public:
    explicit CanvasControl(qint64 index = kNoIndex);
    QWidget* widget() override { return this; }
    void applySetting(ControlWindow& window, const Setting& s) override;

    const QImage& backdrop() const { return m_backdrop; }
    void setBackdrop(const QImage& picture);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    bool doubleBuffer() const { return m_doubleBuffer; }
    void setDoubleBuffer(bool on) { m_doubleBuffer = on; }

protected:
    // Hooks of the kinds built on the canvas.
    virtual void Event_Activate() {}
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QImage m_backdrop;
    bool m_transparent = true;
    bool m_doubleBuffer = false;
    bool m_pressTaken = false;
};

// A timer of the window: RunMode 1 fires once per start, 2 repeatedly. A new
// timer is enabled, so it counts from the moment its settings are applied.
class TimerControl : public Control, public QTimer {
public:
    explicit TimerControl(qint64 index = kNoIndex);
    void applySetting(ControlWindow& window, const Setting& s) override;
    void finishSettings(ControlWindow& window) override;

    int runMode() const { return m_runMode; }
    // The running switch: false stops the ticks, true starts a fresh count.
    bool isEnabled() const { return isActive(); }
    void setEnabled(bool enabled);
    // Starts a fresh count, whether or not the timer was running.
    void restart();

private:
    int m_runMode = 2;
};
