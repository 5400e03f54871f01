#pragma once

#include "ui/control.h"

#include <QMainWindow>
#include <QSize>

#include <functional>
#include <vector>

class QMenuBar;

// A window that makes its controls from data and reaches them by name.
// Controls live in the content area at positions given at the window's design
// size; when the content area changes size, each control is placed again by
// its anchors against its parent's new rectangle.
class ControlWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ControlWindow(QSize designSize);
    ~ControlWindow() override;

    // The framework has no menu of its own: the application sets what goes
    // in a window's menu bar before it makes its first window, and each
    // window made from then on passes its new bar to it. None: empty bars.
    using MenuBarFiller = std::function<void(QMenuBar*)>;
    static void setMenuBarFiller(MenuBarFiller filler);

    // The area the controls live in (below the menu bar).
    QWidget* content() const { return m_content; }
    QSize designSize() const { return m_designSize; }

    // The control registry.
    void AddControl(const QString& name, Control* control);
    // The control recorded under the name; an error when there is none.
    Control* ControlByName(const QString& name) const;
    // The member of the control array of that name with that index; an error when there is none.
    Control* ControlByNameIndex(const QString& name, qint64 index) const;
    // Finds a control as a property list names it: "name" or "name$index".
    Control* controlByReference(const QString& reference) const;
    // A registered control, checked to be of the kind T; the window's
    // accessors are this with their own name (and index, for a member).
    template <typename T>
    T* controlAs(const char* name, qint64 index = kNoIndex) const;
    // Every registered control, in creation order.
    const std::vector<Control*>& controls() const { return m_controls; }

    // Places every control by its anchors for the content area's current size,
    // outermost controls first.
    void layoutControls();
    // Raises the Open event of every control, in creation order.
    void openControls();

    // Applies the window's own design-time settings, entry by entry.
    void applyWindowSettings(SettingList settings);
    // Whether the settings asked the window to show itself when created.
    bool visibleWhenCreated() const { return m_visibleSetting; }

    // The window's top edge on the screen, and the height of its content area.
    int Top() const { return y(); }
    void setTop(int top) { move(x(), top); }
    int Height() const { return m_content->height(); }

protected:
    // Called after the controls were placed for a new content size.
    virtual void contentResized() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_content;
    QSize m_designSize;
    std::vector<Control*> m_controls;
    bool m_visibleSetting = true;
};

// A binding of one event of a control to one method of window W, made from a
// typed method pointer: the method receives the control, checked to be of the
// kind it declares, then the event's own arguments.
template <class W>
struct Binding {
    EventKind event;
    std::function<void(W*, Control*)> install;
};

template <class W, class C, class R, class... A>
Binding<W> on(EventKind event, R (W::*method)(C*, A...))
{
    return {event, [event, method](W* window, Control* control) {
                control->bind(event, std::function<R(Control*, A...)>(
                                         [window, method](Control* sender, A... args) -> R {
                                             return (window->*method)(kindCheck<C>(sender), args...);
                                         }));
            }};
}

// Making a control: a single control with its plain constructor, an array
// member with the member constructor that takes its index.
using ControlFactory = Control* (*)(qint64 index);

template <class T>
Control* makeSingle(qint64)
{
    return new T();
}

template <class T>
Control* makeMember(qint64 index)
{
    return new T(index);
}

// One control of a window's creation table.
template <class W>
struct ControlSpec {
    ControlFactory make;
    const char* name;
    qint64 index;              // kNoIndex for a control of no array
    SettingList kindSettings;  // what every control of its kind shares on this window
    SettingList ownSettings;   // the rest of its property list
    std::vector<Binding<W>> bindings;
};

void attachControl(ControlWindow& window, Control* control);
void applySettings(ControlWindow& window, Control* control, SettingList kindSettings, SettingList ownSettings);

inline Control* findControl(const ControlWindow& window, const char* name, qint64 index)
{
    const QString n = QString::fromLatin1(name);
    return index == kNoIndex ? window.ControlByName(n) : window.ControlByNameIndex(n, index);
}

template <typename T>
T* ControlWindow::controlAs(const char* name, qint64 index) const
{
    return kindCheck<T>(findControl(*this, name, index));
}

// The creation procedure: make the control, register it, find it again,
// apply its property list, then bind its events, in that order. Nothing is
// raised while this runs, so no handler sees a control half made.
template <class W>
void createControl(W& window, const ControlSpec<W>& spec)
{
    Control* made = spec.make(spec.index);
    attachControl(window, made);
    window.AddControl(QString::fromLatin1(spec.name), made);
    Control* found = findControl(window, spec.name, spec.index);
    applySettings(window, found, spec.kindSettings, spec.ownSettings);
    for (const Binding<W>& binding : spec.bindings)
        binding.install(&window, findControl(window, spec.name, spec.index));
}

// A creation batch: its controls in table order.
template <class W>
void createControls(W& window, const std::vector<ControlSpec<W>>& table)
{
    for (const ControlSpec<W>& spec : table)
        createControl(window, spec);
}
