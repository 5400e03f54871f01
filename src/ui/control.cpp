/*
 * Gives every control its shared behaviour: reading its property list, placing its widget and
 * dispatching its events. Setting's accessors convert a stored entry and throw when its type does
 * not fit. applySetting takes the common keys one entry at a time, and finishSettings then parents
 * and places the widget once the whole list is in. Each bind overload accepts only the events of
 * its handler's signature and keeps at most one handler per event. The raise methods call the
 * bound handler through guardedEvent under a "Name.Event" routine name with a fallback answer.
 */
#include "ui/control.h"

#include "ui/controlwindow.h"

#include <QWidget>

#include <cstring>

namespace {
const char* eventName(EventKind event)
{
    switch (event) {
    case EventKind::Open: return "Open";
    case EventKind::Action: return "Action";
    case EventKind::GotFocus: return "GotFocus";
    case EventKind::SelChange: return "SelChange";
    case EventKind::Change: return "Change";
    case EventKind::DoubleClick: return "DoubleClick";
    case EventKind::MouseDown: return "MouseDown";
    case EventKind::MouseUp: return "MouseUp";
    case EventKind::KeyDown: return "KeyDown";
    case EventKind::CellClick: return "CellClick";
    case EventKind::CellBackgroundPaint: return "CellBackgroundPaint";
    case EventKind::CellTextPaint: return "CellTextPaint";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}

RuntimeError wrongSignature(EventKind event)
{
    return RuntimeError(QStringLiteral("Handler does not fit the event"),
                        QString::fromLatin1(eventName(event)));
}

// Event entry points are called from Qt: nothing may escape them.
template <typename R, typename F>
R guarded(const Control& control, EventKind event, R fallback, F&& body)
{
    // The routine name is kept in a local array for the whole call, because constData() points
    // into it and is valid only while it lives.
    const QByteArray routine = (control.Name + QLatin1Char('.') + QLatin1String(eventName(event))).toUtf8();
    return guardedEvent(routine.constData(), fallback, std::forward<F>(body));
}
}  // namespace

bool Setting::is(const char* name) const
{
    // Keys compare by content, not by pointer, so equal keys from different string literals match.
    return std::strcmp(key, name) == 0;
}

qint64 Setting::toInteger() const
{
    // A real converts by C++ truncation toward zero: 2.7 gives 2, -2.7 gives -2. Boolean and
    // colour entries give their stored integer.
    if (type == Type::Real)
        return static_cast<qint64>(real);
    if (type == Type::Text)
        throw RuntimeError(QStringLiteral("Setting is not a number"), QString::fromLatin1(key));
    return integer;
}

bool Setting::toBool() const
{
    if (type != Type::Boolean)
        throw RuntimeError(QStringLiteral("Setting is not a truth value"), QString::fromLatin1(key));
    return integer != 0;
}

QRgb Setting::toColour() const
{
    if (type != Type::Colour)
        throw RuntimeError(QStringLiteral("Setting is not a colour"), QString::fromLatin1(key));
    // The entry holds 24-bit RGB, so the alpha byte is set to opaque: 0x112233 gives 0xFF112233.
    return 0xFF000000u | static_cast<quint32>(integer);
}

QString Setting::toText() const
{
    if (type != Type::Text)
        throw RuntimeError(QStringLiteral("Setting is not a text"), QString::fromLatin1(key));
    return QString::fromUtf8(text);
}

void Control::applySetting(ControlWindow& window, const Setting& s)
{
    if (s.is("Name")) {
        Name = s.toText();
    } else if (s.is("Index")) {
        Index = s.toInteger();
    } else if (s.is("Left")) {
        // moveLeft and moveTop keep the width and height, and setWidth and setHeight keep the
        // top-left corner, so Left, Top, Width and Height may come in any order.
        designRect.moveLeft(static_cast<int>(s.toInteger()));
    } else if (s.is("Top")) {
        designRect.moveTop(static_cast<int>(s.toInteger()));
    } else if (s.is("Width")) {
        designRect.setWidth(static_cast<int>(s.toInteger()));
    } else if (s.is("Height")) {
        designRect.setHeight(static_cast<int>(s.toInteger()));
    } else if (s.is("LockLeft")) {
        lockLeft = s.toBool();
    } else if (s.is("LockTop")) {
        lockTop = s.toBool();
    } else if (s.is("LockRight")) {
        lockRight = s.toBool();
    } else if (s.is("LockBottom")) {
        lockBottom = s.toBool();
    } else if (s.is("InitialParent")) {
        // The parent is only recorded here; the widget is reparented in finishSettings.
        parentControl = window.controlByReference(s.toText());
    } else if (s.is("Visible")) {
        visibleSetting = s.toBool();
    } else if (s.is("Enabled")) {
        // Applied to the widget straight away; a control without a widget takes the key and does
        // nothing with it.
        if (QWidget* w = widget())
            w->setEnabled(s.toBool());
    } else if (s.is("TabIndex") || s.is("TabStop") || s.is("TabPanelIndex") || s.is("Tooltip")
               || s.is("AllowAutoDeactivate") || s.is("DataSource") || s.is("DataField")
               || s.is("AllowFocusRing") || s.is("DoubleBuffer")) {
        // Focus order is settled by the window; the others carry no behaviour here.
    } else {
        // Name may still be empty here when the list sets it after the failing key.
        throw RuntimeError(QStringLiteral("Unknown setting"),
                           QStringLiteral("%1 of %2").arg(QString::fromLatin1(s.key), Name));
    }
}

void Control::finishSettings(ControlWindow& window)
{
    QWidget* w = widget();
    if (!w)
        return;
    // Without a parent control the widget goes into the window's content widget, at its design
    // position unshifted.
    QWidget* parentWidget = parentControl ? parentControl->widget() : window.content();
    const QPoint origin = parentControl ? parentControl->designRect.topLeft() : QPoint(0, 0);
    // Reparenting puts the control on top of the siblings made before it.
    w->setParent(parentWidget);
    // The design rectangle is in window coordinates, so it is shifted by the parent's design
    // corner: a parent at (10, 20) and a design rectangle at (15, 30) put the widget at (5, 10)
    // inside the parent.
    w->setGeometry(designRect.translated(-origin));
    w->setVisible(visibleSetting);
}

void Control::bind(EventKind event, std::function<void(Control*)> handler)
{
    switch (event) {
    case EventKind::Open:
    case EventKind::Action:
    case EventKind::GotFocus:
    case EventKind::SelChange:
    case EventKind::Change:
    case EventKind::DoubleClick:
        // Assigning over the map entry replaces an earlier handler for the same event.
        m_simple[event] = std::move(handler);
        return;
    default:
        // These events need another handler signature, so the mismatch is raised at bind time
        // rather than when the event fires.
        throw wrongSignature(event);
    }
}

void Control::bind(EventKind event, std::function<bool(Control*, int, int)> handler)
{
    // Each remaining overload serves exactly one event; any other event given with this signature
    // throws.
    if (event != EventKind::MouseDown)
        throw wrongSignature(event);
    m_mouseDown = std::move(handler);
}

void Control::bind(EventKind event, std::function<void(Control*, int, int)> handler)
{
    if (event != EventKind::MouseUp)
        throw wrongSignature(event);
    m_mouseUp = std::move(handler);
}

void Control::bind(EventKind event, std::function<bool(Control*, const QString&)> handler)
{
    if (event != EventKind::KeyDown)
        throw wrongSignature(event);
    m_keyDown = std::move(handler);
}

void Control::bind(EventKind event, std::function<bool(Control*, int, int, int, int)> handler)
{
    if (event != EventKind::CellClick)
        throw wrongSignature(event);
    m_cellClick = std::move(handler);
}

void Control::bind(EventKind event, std::function<bool(Control*, CellGraphics&, int, int)> handler)
{
    if (event != EventKind::CellBackgroundPaint)
        throw wrongSignature(event);
    m_cellBackgroundPaint = std::move(handler);
}

void Control::bind(EventKind event, std::function<bool(Control*, CellGraphics&, int, int, int, int)> handler)
{
    if (event != EventKind::CellTextPaint)
        throw wrongSignature(event);
    m_cellTextPaint = std::move(handler);
}

bool Control::isBound(EventKind event) const
{
    switch (event) {
    case EventKind::MouseDown: return bool(m_mouseDown);
    case EventKind::MouseUp: return bool(m_mouseUp);
    case EventKind::KeyDown: return bool(m_keyDown);
    case EventKind::CellClick: return bool(m_cellClick);
    case EventKind::CellBackgroundPaint: return bool(m_cellBackgroundPaint);
    case EventKind::CellTextPaint: return bool(m_cellTextPaint);
    default: {
        auto it = m_simple.find(event);
        // An entry may hold an empty function, which counts as unbound.
        return it != m_simple.end() && it->second;
    }
    }
}

void Control::raiseEvent(EventKind event)
{
    auto it = m_simple.find(event);
    if (it == m_simple.end() || !it->second)
        return;
    // raiseEvent returns nothing, so the fallback answer is discarded.
    guarded(*this, event, true, [&] { it->second(this); return true; });
}

bool Control::raiseMouseDown(int x, int y)
{
    // An unbound handler answers false without calling guardedEvent, so no routine name is built.
    if (!m_mouseDown)
        return false;
    return guarded(*this, EventKind::MouseDown, false, [&] { return m_mouseDown(this, x, y); });
}

void Control::raiseMouseUp(int x, int y)
{
    if (!m_mouseUp)
        return;
    guarded(*this, EventKind::MouseUp, true, [&] { m_mouseUp(this, x, y); return true; });
}

bool Control::raiseKeyDown(const QString& key)
{
    if (!m_keyDown)
        return false;
    return guarded(*this, EventKind::KeyDown, false, [&] { return m_keyDown(this, key); });
}

bool Control::raiseCellClick(int row, int column, int x, int y)
{
    if (!m_cellClick)
        return false;
    return guarded(*this, EventKind::CellClick, false, [&] { return m_cellClick(this, row, column, x, y); });
}

bool Control::raiseCellBackgroundPaint(CellGraphics& g, int row, int column)
{
    if (!m_cellBackgroundPaint)
        return false;
    return guarded(*this, EventKind::CellBackgroundPaint, false,
                   [&] { return m_cellBackgroundPaint(this, g, row, column); });
}

bool Control::raiseCellTextPaint(CellGraphics& g, int row, int column, int x, int y)
{
    if (!m_cellTextPaint)
        return false;
    return guarded(*this, EventKind::CellTextPaint, false,
                   [&] { return m_cellTextPaint(this, g, row, column, x, y); });
}
