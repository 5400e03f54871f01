/*
 * Keeps a window's registry of controls, finds them by name or by name and index, and places them
 * by their anchors whenever the content area changes size. The constructor installs an event
 * filter on the content widget, so each of its resizes runs layoutControls and then
 * contentResized. applyWindowSettings reads the window's setting list into flags, sizes, colour
 * and placement. A process-wide menu-bar filler, set before any window is made, fills each new
 * window's bar in the constructor. attachControl and applySettings are the steps createControl
 * runs for each control it makes.
 */
#include "ui/controlwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <QTimer>

namespace {
ControlWindow::MenuBarFiller& menuBarFiller()
{
    // A function-local static is built on first use, so a filler set before any window exists is
    // kept whatever the order of static initialisation.
    static ControlWindow::MenuBarFiller filler;
    return filler;
}
}  // namespace

void ControlWindow::setMenuBarFiller(MenuBarFiller filler)
{
    menuBarFiller() = std::move(filler);
}

ControlWindow::ControlWindow(QSize designSize)
    : m_content(new QWidget(this)), m_designSize(designSize)
{
    setCentralWidget(m_content);
    // Only the content widget's Resize gives the content size; the window's own size also includes
    // the menu bar.
    m_content->installEventFilter(this);
    QMenuBar* bar = menuBar();
    // An empty std::function tests false, so with no filler set the bar stays empty.
    if (const MenuBarFiller& fill = menuBarFiller())
        fill(bar);
}

ControlWindow::~ControlWindow() = default;

void ControlWindow::AddControl(const QString& name, Control* control)
{
    control->Name = name;
    // Names are not checked for repeats: ControlByName returns the first control registered under
    // a name, so for an array it finds the earliest member made.
    m_controls.push_back(control);
}

Control* ControlWindow::ControlByName(const QString& name) const
{
    for (Control* c : m_controls) {
        if (c->Name == name)
            return c;
    }
    throw RuntimeError(QStringLiteral("No control of that name"), name);
}

Control* ControlWindow::ControlByNameIndex(const QString& name, qint64 index) const
{
    for (Control* c : m_controls) {
        if (c->Name == name && c->Index == index)
            return c;
    }
    throw RuntimeError(QStringLiteral("No control of that name and index"),
                       QStringLiteral("%1(%2)").arg(name).arg(index));
}

Control* ControlWindow::controlByReference(const QString& reference) const
{
    if (reference.isEmpty())
        return nullptr;
    // "btn$3" splits into the name "btn" and index 3; a suffix that is not a number converts to 0.
    const int dollar = reference.indexOf(QLatin1Char('$'));
    if (dollar < 0)
        return ControlByName(reference);
    return ControlByNameIndex(reference.left(dollar), reference.mid(dollar + 1).toLongLong());
}

namespace {
// One axis of the anchor rule: the near edge alone keeps offset and size, the
// far edge alone keeps the size and follows the parent's far edge, both keep
// the offset and take the parent's change of size.
void anchorAxis(int offset, int size, int parentDesign, int parentNow, bool nearLocked, bool farLocked,
                int& newOffset, int& newSize)
{
    // Example: offset 10, size 50, parent design width 200, now 260, so change is 60. With both
    // edges locked the size becomes 110; with only the far edge the offset becomes 70; with only
    // the near edge nothing changes. A shrink past the size clamps it at 0.
    const int change = parentNow - parentDesign;
    newOffset = offset;
    newSize = size;
    if (farLocked && nearLocked)
        newSize = qMax(0, size + change);
    else if (farLocked)
        newOffset = offset + change;
}
}  // namespace

void ControlWindow::layoutControls()
{
    // Parents are made before their children, so creation order is outermost first.
    struct Placed {
        Control* control;
        QRect now;  // window coordinates
    };
    std::vector<Placed> placed;
    placed.reserve(m_controls.size());
    const QRect windowDesign(QPoint(0, 0), m_designSize);
    const QRect windowNow(QPoint(0, 0), m_content->size());

    // A parent's rectangle for now is looked up among the controls already placed, which is why
    // the loop follows creation order.
    for (Control* c : m_controls) {
        QWidget* w = c->widget();
        if (!w)
            continue;
        QRect parentDesign = windowDesign;
        QRect parentNow = windowNow;
        if (c->parentControl) {
            parentDesign = c->parentControl->designRect;
            for (const Placed& p : placed) {
                if (p.control == c->parentControl) {
                    parentNow = p.now;
                    break;
                }
            }
        }
        int x, width, y, height;
        // The near edge counts as locked when it is locked or when the far edge is not, so a
        // control with neither edge locked stays put like a left- or top-locked one.
        anchorAxis(c->designRect.left() - parentDesign.left(), c->designRect.width(), parentDesign.width(),
                   parentNow.width(), c->lockLeft || !c->lockRight, c->lockRight, x, width);
        anchorAxis(c->designRect.top() - parentDesign.top(), c->designRect.height(), parentDesign.height(),
                   parentNow.height(), c->lockTop || !c->lockBottom, c->lockBottom, y, height);
        const QRect relative(x, y, width, height);
        w->setGeometry(relative);
        // The geometry is relative to the parent widget; the record is shifted into window
        // coordinates, the same ones its children's lookups expect.
        placed.push_back({c, relative.translated(parentNow.topLeft())});
    }
}

void ControlWindow::openControls()
{
    for (Control* c : m_controls)
        c->raiseEvent(EventKind::Open);
}

bool ControlWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        layoutControls();
        contentResized();
    }
    // Passing the event on lets the resize still reach the content widget.
    return QMainWindow::eventFilter(watched, event);
}

// A control that has neither a widget nor a QTimer base gets no parent here.
void attachControl(ControlWindow& window, Control* control)
{
    // A timer belongs to the window; a visual control starts in the content
    // area until its property list names its parent.
    if (QWidget* w = control->widget())
        w->setParent(window.content());
    else if (auto* timer = dynamic_cast<QTimer*>(control))
        timer->setParent(&window);
}

void applySettings(ControlWindow& window, Control* control, SettingList kindSettings, SettingList ownSettings)
{
    // Kind settings go first so the control's own list can override them; finishSettings runs once
    // after both.
    for (const Setting& s : kindSettings)
        control->applySetting(window, s);
    for (const Setting& s : ownSettings)
        control->applySetting(window, s);
    control->finishSettings(window);
}

void ControlWindow::applyWindowSettings(SettingList settings)
{
    QSize size = m_designSize;
    QSize minimum(0, 0);
    QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    bool closeBox = true, minimiseBox = true, maximiseBox = true, resizable = true;
    bool menuBarVisible = true;
    int placement = 0;
    QColor background;

    // An unknown key throws before any flag, colour or size below is applied; only the title and
    // the visible setting may already have changed.
    for (const Setting& s : settings) {
        if (s.is("Width")) size.setWidth(int(s.toInteger()));
        else if (s.is("Height")) size.setHeight(int(s.toInteger()));
        else if (s.is("MinimumWidth")) minimum.setWidth(int(s.toInteger()));
        else if (s.is("MinimumHeight")) minimum.setHeight(int(s.toInteger()));
        else if (s.is("MaximumWidth")) maximum.setWidth(int(s.toInteger()));
        else if (s.is("MaximumHeight")) maximum.setHeight(int(s.toInteger()));
        else if (s.is("Title")) setWindowTitle(s.toText());
        else if (s.is("HasCloseButton")) closeBox = s.toBool();
        else if (s.is("HasMinimizeButton")) minimiseBox = s.toBool();
        else if (s.is("HasMaximizeButton")) maximiseBox = s.toBool();
        else if (s.is("Resizeable")) resizable = s.toBool();
        else if (s.is("DefaultLocation")) placement = int(s.toInteger());
        else if (s.is("Visible")) m_visibleSetting = s.toBool();
        else if (s.is("BackgroundColor")) background = QColor::fromRgb(s.toColour());
        else if (s.is("HasBackgroundColor")) { if (!s.toBool()) background = QColor(); }
        else if (s.is("MenuBarVisible")) menuBarVisible = s.toBool();
        else if (s.is("Type") || s.is("HasFullScreenButton") || s.is("FullScreen") || s.is("LiveResize")) {
            // A plain document window, never full screen; Qt always lays out while resizing.
        } else {
            throw RuntimeError(QStringLiteral("Unknown window setting"), QString::fromLatin1(s.key));
        }
    }

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
    // The maximise button appears only on a resizable window.
    if (maximiseBox && resizable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    if (background.isValid()) {
        QPalette pal = m_content->palette();
        pal.setColor(QPalette::Window, background);
        m_content->setPalette(pal);
        // A child widget paints its palette's Window colour only with auto-fill on.
        m_content->setAutoFillBackground(true);
    }
    menuBar()->setVisible(menuBarVisible);

    // Sizes are those of the content area; the menu bar comes on top of them.
    if (resizable) {
        m_content->setMinimumSize(minimum);
        m_content->setMaximumSize(maximum.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    } else {
        // On a fixed window the minimum and maximum settings are ignored.
        m_content->setFixedSize(size);
    }
    m_content->resize(size);
    const int menuHeight = menuBarVisible ? menuBar()->sizeHint().height() : 0;
    // Example: a 400x300 content size with a 24-pixel menu bar gives a 400x324 window.
    resize(size.width(), size.height() + menuHeight);
    if (!resizable)
        setFixedSize(size.width(), size.height() + menuHeight);

    if (placement != 0) {
        // Centred on the first screen; the window's Open may then move it.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Any nonzero placement centres the window: an available area of 1920x1040 at the
            // origin and a 400x324 window give the position (760, 358).
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
}
