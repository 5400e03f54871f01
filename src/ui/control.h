#pragma once

#include "platform/errors.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>

class QWidget;
class ControlWindow;

// The index of a control that belongs to no control array.
inline constexpr qint64 kNoIndex = -2147483648LL;

// A 24-bit RGB colour of a design-time setting, &hRRGGBB.
struct Colour {
    quint32 rgb;
};

constexpr Colour rgb(quint32 value)
{
    return Colour{value};
}

// One entry of a control's serialised property list.
struct Setting {
    enum class Type { Integer, Boolean, Real, Colour, Text };

    constexpr Setting(const char* k, int v) : key(k), type(Type::Integer), integer(v) {}
    constexpr Setting(const char* k, long v) : key(k), type(Type::Integer), integer(v) {}
    constexpr Setting(const char* k, long long v) : key(k), type(Type::Integer), integer(v) {}
    constexpr Setting(const char* k, bool v) : key(k), type(Type::Boolean), integer(v ? 1 : 0) {}
    constexpr Setting(const char* k, double v) : key(k), type(Type::Real), real(v) {}
    constexpr Setting(const char* k, Colour v) : key(k), type(Type::Colour), integer(v.rgb) {}
    constexpr Setting(const char* k, const char* v) : key(k), type(Type::Text), text(v) {}

    const char* key;
    Type type;
    qint64 integer = 0;
    double real = 0.0;
    const char* text = "";  // UTF-8

    bool is(const char* name) const;
    qint64 toInteger() const;  // a value of another type is a fault of the table
    bool toBool() const;
    QRgb toColour() const;
    QString toText() const;
};

// A view of a constant property list.
struct SettingList {
    constexpr SettingList() = default;
    template <std::size_t N>
    constexpr SettingList(const Setting (&list)[N]) : data(list), size(N) {}
    const Setting* begin() const { return data; }
    const Setting* end() const { return data + size; }

    const Setting* data = nullptr;
    std::size_t size = 0;
};

// The events a window can bind to its controls' handlers.
enum class EventKind {
    Open,
    Action,
    GotFocus,
    SelChange,
    Change,
    DoubleClick,
    MouseDown,
    MouseUp,
    KeyDown,
    CellClick,
    CellBackgroundPaint,
    CellTextPaint,
};

// The drawing context a list hands to its cell painting handlers: the painter
// is translated to the cell's top-left corner, and the text style the text
// handler leaves here is what the list then draws the text with.
struct CellGraphics {
    QPainter& painter;
    int width;
    int height;
    QColor foreColor = Qt::white;
    bool bold = false;
    QString textFont;     // empty: the list's own font
    double textSize = 0;  // 0: the list's own size
};

// What every control of a window has, whatever its kind: its name and index,
// its design rectangle and anchors, its parent control and its bound events.
// A concrete control derives from this and from its Qt class; the window owns it.
class Control {
public:
    explicit Control(qint64 index = kNoIndex) : Index(index) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QString Name;
    qint64 Index;

    // The Qt widget of a visual control; null for a timer.
    virtual QWidget* widget() { return nullptr; }

    // Applies one entry of the property list; a key the control does not take is an error.
    virtual void applySetting(ControlWindow& window, const Setting& setting);
    // Runs once after the whole property list was applied, so that settings
    // that depend on each other (geometry and parent) take effect in one step.
    virtual void finishSettings(ControlWindow& window);

    // Design-time geometry in window coordinates at the window's design size.
    QRect designRect;
    bool lockLeft = false;
    bool lockTop = false;
    bool lockRight = false;
    bool lockBottom = false;
    Control* parentControl = nullptr;
    bool visibleSetting = true;

    // Binding: at most one handler per event.
    void bind(EventKind event, std::function<void(Control*)> handler);
    void bind(EventKind event, std::function<bool(Control*, int, int)> handler);
    void bind(EventKind event, std::function<void(Control*, int, int)> handler);
    void bind(EventKind event, std::function<bool(Control*, const QString&)> handler);
    void bind(EventKind event, std::function<bool(Control*, int, int, int, int)> handler);
    void bind(EventKind event, std::function<bool(Control*, CellGraphics&, int, int)> handler);
    void bind(EventKind event, std::function<bool(Control*, CellGraphics&, int, int, int, int)> handler);
    bool isBound(EventKind event) const;

    // Raising an event calls its handler when one is bound; an unbound event
    // answers false. No exception leaves these: they are called from Qt's events.
    void raiseEvent(EventKind event);
    bool raiseMouseDown(int x, int y);
    void raiseMouseUp(int x, int y);
    bool raiseKeyDown(const QString& key);
    bool raiseCellClick(int row, int column, int x, int y);
    bool raiseCellBackgroundPaint(CellGraphics& g, int row, int column);
    bool raiseCellTextPaint(CellGraphics& g, int row, int column, int x, int y);

private:
    std::map<EventKind, std::function<void(Control*)>> m_simple;
    std::function<bool(Control*, int, int)> m_mouseDown;
    std::function<void(Control*, int, int)> m_mouseUp;
    std::function<bool(Control*, const QString&)> m_keyDown;
    std::function<bool(Control*, int, int, int, int)> m_cellClick;
    std::function<bool(Control*, CellGraphics&, int, int)> m_cellBackgroundPaint;
    std::function<bool(Control*, CellGraphics&, int, int, int, int)> m_cellTextPaint;
};

// The kind check: lets through a control of kind T or of a kind derived from it.
template <typename T>
T* kindCheck(Control* control)
{
    T* typed = dynamic_cast<T*>(control);
    if (!typed)
        throw RuntimeError(QStringLiteral("Illegal cast"),
                           control ? QStringLiteral("Control %1 is not of the expected kind").arg(control->Name)
                                   : QStringLiteral("No control"));
    return typed;
}

// A member of a control array: the member constructor sets the index before
// the base kind's own construction runs (Control is the first base). One body
// serves every control array of the program.
template <typename Base>
class ControlArrayMember : public Base {
public:
    explicit ControlArrayMember(qint64 index) : Base(index) {}
};
