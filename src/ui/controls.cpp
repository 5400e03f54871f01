/*
 * Implements the concrete control kinds: box, label, text field, canvas and timer. Each
 * applySetting takes its own keys, lets applyFontSetting take the font keys where the kind shows
 * text, and hands the rest to Control::applySetting, which throws on a key none knows.
 * finishSettings then turns the collected values into font, palette, background or timer state
 * once the whole list is in. The text field raises SelChange only when caret or selection really
 * moved, the canvas draws its backdrop and offers mouse presses to a bound handler, and the timer
 * raises Action on each timeout.
 */
#include "ui/controls.h"

#include "platform/symbolfont.h"
#include "ui/controlwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

QFont designFont(const QString& name, double size, bool bold, bool italic, bool underline)
{
    // Starts from the application font, so an unset name or size keeps the application's: "System"
    // in any letter case or an empty name keeps its family, and a size of 0 or less keeps its
    // size.
    QFont font = QApplication::font();
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0 && !name.isEmpty())
        font.setFamily(name);
    // A real size is rounded to whole pixels: 12.5 gives 13, 12.4 gives 12.
    if (size > 0)
        font.setPixelSize(qRound(size));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

bool applyFontSetting(const Setting& s, QString& name, double& size, bool& bold, bool& italic, bool& underline)
{
    // True means the key was a font key and was taken, so the caller stops there; false leaves the
    // key to the caller. FontSize accepts a real or an integer entry.
    if (s.is("FontName"))
        name = s.toText();
    else if (s.is("FontSize"))
        size = s.type == Setting::Type::Real ? s.real : double(s.toInteger());
    else if (s.is("FontUnit"))
        ;  // both units count in pixels here, see designFont
    else if (s.is("Bold"))
        bold = s.toBool();
    else if (s.is("Italic"))
        italic = s.toBool();
    else if (s.is("Underline"))
        underline = s.toBool();
    else
        return false;
    return true;
}

// The colour behind a control: its parent box's fill, else the window's background.
static QRgb colourBehind(ControlWindow& window, Control* parent)
{
    // Read when a label finishes its settings, so InitialParent must already have been applied; a
    // parent of another kind, or none, gives the window's background.
    if (auto* box = dynamic_cast<RectangleControl*>(parent))
        return box->fillColor();
    return window.content()->palette().color(QPalette::Window).rgba();
}

// ---- RectangleControl ----

RectangleControl::RectangleControl(qint64 index) : Control(index) {}

void RectangleControl::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("FillColor"))
        m_fill = s.toColour();
    else if (s.is("TopLeftColor"))
        m_topLeft = s.toColour();
    else if (s.is("BottomRightColor"))
        m_bottomRight = s.toColour();
    else if (s.is("BorderThickness"))
        m_borderThickness = int(s.toInteger());
    else if (s.is("Transparent"))
        ;  // a box always draws its border and fill
    else
        Control::applySetting(window, s);
}

void RectangleControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), QColor::fromRgb(m_fill));
    const int t = qMax(0, m_borderThickness);
    if (t == 0)
        return;
    p.fillRect(0, 0, w, t, QColor::fromRgb(m_topLeft));
    p.fillRect(0, 0, t, h, QColor::fromRgb(m_topLeft));
    // The bottom and right strips are drawn after the top and left, so at the top-right and
    // bottom-left corners the bottom-right colour covers the top-left one.
    p.fillRect(0, h - t, w, t, QColor::fromRgb(m_bottomRight));
    p.fillRect(w - t, 0, t, h, QColor::fromRgb(m_bottomRight));
}

// ---- LabelControl ----

LabelControl::LabelControl(qint64 index) : Control(index)
{
    setFocusPolicy(Qt::NoFocus);
    // The label never takes the focus and lets mouse events through to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LabelControl::applySetting(ControlWindow& window, const Setting& s)
{
    if (applyFontSetting(s, m_fontName, m_fontSize, m_bold, m_italic, m_underline))
        return;
    if (s.is("Value") || s.is("Text"))
        m_text = s.toText();
    else if (s.is("TextColor"))
        m_textColor = s.toColour();
    else if (s.is("TextAlignment"))
        m_alignment = int(s.toInteger());
    else if (s.is("Transparent"))
        m_transparent = s.toBool();
    else if (s.is("Multiline") || s.is("Selectable"))
        ;  // one line, never selectable
    else
        Control::applySetting(window, s);
}

void LabelControl::finishSettings(ControlWindow& window)
{
    // The background is fixed here, once, from the parent the settings recorded.
    m_background = colourBehind(window, parentControl);
    Control::finishSettings(window);
}

void LabelControl::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QFont LabelControl::labelFont() const
{
    return designFont(m_fontName, m_fontSize, m_bold, m_italic, m_underline);
}

void LabelControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A transparent label fills nothing, so only its text is drawn.
    if (!m_transparent)
        p.fillRect(rect(), QColor::fromRgb(m_background));
    SymbolText shown = resolveSymbolText(labelFont(), m_text);
    // A caption wider than its label would be cut at both ends; it is drawn
    // a little smaller instead, down to two thirds of its size.
    const int available = width();
    const int size = shown.font.pixelSize();
    if (size > 0) {
        // The shrinking stops at the first size that fits; an 18-pixel font tries 18 down to 12
        // and, when none fits, stays at 12. A font whose pixelSize() is not above 0 is drawn as it
        // is.
        for (int s = size; s >= (size * 2) / 3; --s) {
            shown.font.setPixelSize(s);
            if (QFontMetrics(shown.font).horizontalAdvance(shown.text) <= available)
                break;
        }
    }
    p.setFont(shown.font);
    p.setPen(QColor::fromRgb(m_textColor));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (m_alignment == 2)
        horizontal = Qt::AlignHCenter;
    else if (m_alignment == 3)
        horizontal = Qt::AlignRight;
    p.drawText(rect(), int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown.text);
}

// ---- TextFieldControl ----

TextFieldControl::TextFieldControl(qint64 index) : Control(index)
{
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Both signals lead to one check against the last recorded state, so a move that fires both
    // raises SelChange once.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selectionMayHaveChanged(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { selectionMayHaveChanged(); });
}

void TextFieldControl::applySetting(ControlWindow& window, const Setting& s)
{
    if (applyFontSetting(s, m_fontName, m_fontSize, m_bold, m_italic, m_underline))
        return;
    if (s.is("Value") || s.is("Text"))
        setText(s.toText());
    else if (s.is("TextColor"))
        m_textColor = s.toColour();
    else if (s.is("BackgroundColor"))
        m_background = s.toColour();
    else if (s.is("HasBorder"))
        setFrame(s.toBool());
    else if (s.is("TextAlignment")) {
        const qint64 a = s.toInteger();
        setAlignment((a == 2 ? Qt::AlignHCenter : a == 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    } else if (s.is("ReadOnly"))
        setReadOnly(s.toBool());
    else if (s.is("MaximumCharactersAllowed")) {
        const qint64 n = s.toInteger();
        // Zero, negative and too large limits all become 32767: 0 and 40000 give 32767, 50 gives
        // 50.
        setMaxLength(n > 0 && n < 32767 ? int(n) : 32767);
    } else if (s.is("AllowTabs"))
        m_allowTabs = s.toBool();
    else if (s.is("Password"))
        setEchoMode(s.toBool() ? QLineEdit::Password : QLineEdit::Normal);
    else if (s.is("Hint"))
        setPlaceholderText(s.toText());
    else if (s.is("Transparent") || s.is("Format") || s.is("ValidationMask") || s.is("AllowSpellChecking"))
        ;  // no input format or mask is used
    else
        Control::applySetting(window, s);
}

void TextFieldControl::finishSettings(ControlWindow& window)
{
    setFont(designFont(m_fontName, m_fontSize, m_bold, m_italic, m_underline));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(m_background));
    pal.setColor(QPalette::Window, QColor::fromRgb(m_background));
    pal.setColor(QPalette::Text, QColor::fromRgb(m_textColor));
    // The selection colour is fixed rather than a setting; selected text keeps the text colour.
    pal.setColor(QPalette::Highlight, QColor(0x55, 0x55, 0x99));
    pal.setColor(QPalette::HighlightedText, QColor::fromRgb(m_textColor));
    setPalette(pal);
    // The caret and selection the initial text left are the starting point,
    // so only later moves count as a change.
    m_lastCursor = cursorPosition();
    m_lastSelStart = selectionStart();
    m_lastSelLength = selectedText().length();
    Control::finishSettings(window);
}

void TextFieldControl::setSelLength(int length)
{
    // The selection starts where the current one starts, or at the caret when nothing is selected:
    // caret at 4 and length 3 select characters 4 to 6.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    // A length of zero or less drops any selection and leaves the caret at that start.
    if (length <= 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

int TextFieldControl::selLength() const
{
    return selectedText().length();
}

void TextFieldControl::setTextWithoutEvent(const QString& text)
{
    // The moves the new text makes are still recorded, so the next move
    // counts from where this text left the caret.
    m_holdSelChange = true;
    setText(text);
    m_holdSelChange = false;
}

void TextFieldControl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    raiseEvent(EventKind::GotFocus);
}

void TextFieldControl::keyPressEvent(QKeyEvent* event)
{
    // Without AllowTabs the Tab keys move the focus, never into the text.
    if (!m_allowTabs && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // An ignored key event goes on to the parent widget instead of into the text.
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextFieldControl::selectionMayHaveChanged()
{
    const int cursor = cursorPosition();
    const int selStart = selectionStart();
    const int selLength = selectedText().length();
    if (cursor == m_lastCursor && selStart == m_lastSelStart && selLength == m_lastSelLength)
        return;
    m_lastCursor = cursor;
    m_lastSelStart = selStart;
    m_lastSelLength = selLength;
    if (!m_holdSelChange)
        raiseEvent(EventKind::SelChange);
}

// ---- CanvasControl ----

CanvasControl::CanvasControl(qint64 index) : Control(index)
{
    setFocusPolicy(Qt::NoFocus);
}

void CanvasControl::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("AllowFocus"))
        setFocusPolicy(s.toBool() ? Qt::StrongFocus : Qt::NoFocus);
    else if (s.is("Transparent"))
        setTransparent(s.toBool());
    else if (s.is("DoubleBuffer"))
        m_doubleBuffer = s.toBool();
    else if (s.is("AllowTabs") || s.is("Backdrop"))
        ;  // canvases take no keys; no canvas has a design-time backdrop
    else
        Control::applySetting(window, s);
}

void CanvasControl::setBackdrop(const QImage& picture)
{
    m_backdrop = picture;
    // Only a repaint is scheduled; paintEvent draws the backdrop at its own size from the top-left
    // corner, never scaled to the canvas.
    QWidget::update();
}

void CanvasControl::setTransparent(bool transparent)
{
    m_transparent = transparent;
}

void CanvasControl::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_backdrop);
}

void CanvasControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The handler's answer is kept so that the release and the moves in between are accepted only
    // for a press it took; an untaken press is ignored and goes on to the parent widget.
    m_pressTaken = raiseMouseDown(pos.x(), pos.y());
    if (m_pressTaken)
        event->accept();
    else
        event->ignore();
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressTaken) {
        event->ignore();
        return;
    }
    // The flag is cleared before the handler runs, so MouseUp is raised once per taken press.
    m_pressTaken = false;
    event->accept();
    const QPoint pos = event->position().toPoint();
    raiseMouseUp(pos.x(), pos.y());
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressTaken)
        event->accept();
    else
        event->ignore();
}

void CanvasControl::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // MouseEnter, MouseExit and Activate are not bound events; they run the canvas's own Event_
    // methods inside guardedEvent under fixed routine names.
    guardedEvent("CanvasControl.MouseEnter", [&] { Event_MouseEnter(); });
}

void CanvasControl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    guardedEvent("CanvasControl.MouseExit", [&] { Event_MouseExit(); });
}

void CanvasControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // An activation change arrives both when the window gains and when it loses activation; only
    // gaining it runs Activate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guardedEvent("CanvasControl.Activate", [&] { Event_Activate(); });
}

// ---- TimerControl ----

TimerControl::TimerControl(qint64 index) : Control(index)
{
    // Periods are observable (the export message stays four seconds), so no
    // coarse timer that may fire early.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [this] { raiseEvent(EventKind::Action); });
}

void TimerControl::applySetting(ControlWindow& window, const Setting& s)
{
    // A negative period becomes 0 and one past INT_MAX becomes INT_MAX before it reaches QTimer.
    if (s.is("RunMode"))
        m_runMode = int(s.toInteger());
    else if (s.is("Period"))
        setInterval(int(qBound<qint64>(0, s.toInteger(), qint64(INT_MAX))));
    else
        Control::applySetting(window, s);
}

void TimerControl::finishSettings(ControlWindow&)
{
    // Run mode 0 leaves the timer stopped, 1 fires once, and any other value repeats.
    setSingleShot(m_runMode == 1);
    if (m_runMode != 0)
        start();
}

void TimerControl::setEnabled(bool enabled)
{
    // Enabling a running timer changes nothing, so its period is not restarted; restart() is the
    // call that does that.
    if (enabled == isActive())
        return;
    if (enabled)
        start();
    else
        stop();
}

void TimerControl::restart()
{
    // QTimer::start() on an active timer stops it and starts again, so the full period counts anew
    // from this call.
    start();
}
