/*
 * Shows the host-version chooser, which App opens when both host folders exist: a heading over two
 * tiles, each holding an icon and a caption. instance() builds the single window on first use:
 * Layout applies the window settings, CreateControls builds every control from batch0's table and
 * lays them out, openControls runs each control's Open handler, which decodes the tile icons, and
 * Event_Open centres the window vertically. Releasing the mouse on a tile opens the main window
 * for that version and hides the chooser; closing the chooser instead ends the program.
 */
#include "app/kumbraselector.h"

#include "app/app.h"
#include "app/artwork.h"
#include "platform/errors.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/silhodatool.h"

#include <QCloseEvent>

namespace {
// The only chooser window; null until the first instance() and again after destroyInstance().
KumbraSelector* theSelector = nullptr;

using LblDecor = ControlArrayMember<LabelControl>;

// The window's design-time settings.
const Setting kWindowSettings[] = {
    {"Width", 600},
    {"Height", 400},
    {"Type", 0},
    {"Title", "Mirevant Kumbra Silhoda"},
    {"HasCloseButton", true},
    {"HasMinimizeButton", false},
    {"HasMaximizeButton", false},
    {"HasFullScreenButton", false},
    {"Resizeable", false},
    {"HasBackgroundColor", true},
    {"BackgroundColor", rgb(0x414245)},
    {"MenuBarVisible", true},
    {"Visible", true},
    {"DefaultLocation", 3},
};

// ---- What every control of one kind shares on this window ----

const Setting kLabel[] = {
    {"Enabled", true},     {"TabStop", true},        {"Multiline", false},        {"Selectable", false},
    {"TextColor", rgb(0xFFFFFF)}, {"FontName", "System"}, {"FontUnit", 0},       {"TextAlignment", 2},
    {"Visible", true},     {"Bold", false},          {"Italic", false},           {"Underline", false},
    {"Tooltip", ""},
};

// Shared by the two tiles and the two icons, which are all canvases.
const Setting kCanvas[] = {
    {"Enabled", true},        {"TabStop", true},     {"AllowFocus", false}, {"AllowTabs", false},
    {"AllowFocusRing", true}, {"Transparent", true}, {"Visible", true},     {"DoubleBuffer", false},
    {"Tooltip", ""},
};

// ---- Each control's own list; positions are window coordinates ----

const Setting k_lblDecor0[] = {
    {"Name", "lblDecor"}, {"Index", 0}, {"Left", 44}, {"Top", 75}, {"Width", 512}, {"Height", 69},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}, {"InitialParent", ""},
    {"TabIndex", 1}, {"Value", "WHAT'S YOUR MOOD TODAY?"}, {"FontSize", 30}, {"Transparent", true},
};
// A tile is a 143 by 143 canvas; its icon at 164,182 sits 22 pixels right and 17 down inside it,
// and its caption, 181,284 to 251,304, ends 4 pixels above the tile's bottom edge at 308.
const Setting k_btnKumbra6[] = {
    {"Name", "btnKumbra6"}, {"Index", kNoIndex}, {"Left", 142}, {"Top", 165}, {"Width", 143}, {"Height", 143},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}, {"InitialParent", ""},
    {"TabIndex", 5},
};
// Index 2 is the version 6 caption and index 1 the version 7 caption, so indices do not follow the
// tiles' left-to-right order; both captions are opaque, unlike the heading.
const Setting k_lblDecor2[] = {
    {"Name", "lblDecor"}, {"Index", 2}, {"Left", 181}, {"Top", 284}, {"Width", 70}, {"Height", 20},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "btnKumbra6"}, {"TabIndex", 0}, {"Value", "KUMBRA 6"}, {"FontSize", 15},
    {"Transparent", false},
};
const Setting k_canvasKumbra6[] = {
    {"Name", "canvasKumbra6"}, {"Index", kNoIndex}, {"Left", 164}, {"Top", 182}, {"Width", 100}, {"Height", 100},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "btnKumbra6"}, {"TabIndex", 1},
};
// The second tile starts 36 pixels after the first ends: 142 + 143 = 285, and 321 - 285 = 36.
const Setting k_btnKumbra7[] = {
    {"Name", "btnKumbra7"}, {"Index", kNoIndex}, {"Left", 321}, {"Top", 165}, {"Width", 143}, {"Height", 143},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}, {"InitialParent", ""},
    {"TabIndex", 6},
};
const Setting k_lblDecor1[] = {
    {"Name", "lblDecor"}, {"Index", 1}, {"Left", 360}, {"Top", 284}, {"Width", 70}, {"Height", 20},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "btnKumbra7"}, {"TabIndex", 0}, {"Value", "KUMBRA 7"}, {"FontSize", 15},
    {"Transparent", false},
};
const Setting k_canvasKumbra7[] = {
    {"Name", "canvasKumbra7"}, {"Index", kNoIndex}, {"Left", 344}, {"Top", 182}, {"Width", 100}, {"Height", 100},
    {"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false},
    {"InitialParent", "btnKumbra7"}, {"TabIndex", 1},
};

using W = KumbraSelector;
using Spec = ControlSpec<W>;

// Built once, on the first call; tiles take MouseDown and MouseUp, icons take Open, and labels
// take no events.
const std::vector<Spec>& batch0()
{
    // A tile is made before the icon and caption it holds, so they can name it as their parent.
    static const std::vector<Spec> table = {
        {makeMember<LblDecor>, "lblDecor", 0, kLabel, k_lblDecor0, {}},
        {makeSingle<CanvasControl>, "btnKumbra6", kNoIndex, kCanvas, k_btnKumbra6,
         {on(EventKind::MouseDown, &W::btnKumbra6_MouseDown), on(EventKind::MouseUp, &W::btnKumbra6_MouseUp)}},
        {makeMember<LblDecor>, "lblDecor", 2, kLabel, k_lblDecor2, {}},
        {makeSingle<CanvasControl>, "canvasKumbra6", kNoIndex, kCanvas, k_canvasKumbra6,
         {on(EventKind::Open, &W::canvasKumbra6_Open)}},
        {makeSingle<CanvasControl>, "btnKumbra7", kNoIndex, kCanvas, k_btnKumbra7,
         {on(EventKind::MouseDown, &W::btnKumbra7_MouseDown), on(EventKind::MouseUp, &W::btnKumbra7_MouseUp)}},
        {makeMember<LblDecor>, "lblDecor", 1, kLabel, k_lblDecor1, {}},
        {makeSingle<CanvasControl>, "canvasKumbra7", kNoIndex, kCanvas, k_canvasKumbra7,
         {on(EventKind::Open, &W::canvasKumbra7_Open)}},
    };
    return table;
}

// Opens the main window for the chosen host version and puts the chooser
// away; it stays hidden (not closed, which would end the program) until the
// program ends.
void chooseHostVersion(KumbraSelector& chooser, const QString& hostVersion)
{
    SilhodaTool::instance()->strKumbraVer = hostVersion;
    SilhodaTool::instance()->Show();
    chooser.hide();
}
}  // namespace

// Later calls return the existing window without showing it again.
KumbraSelector* KumbraSelector::instance()
{
    if (!theSelector) {
        theSelector = new KumbraSelector();
        KumbraSelector& w = *theSelector;
        // The whole creation runs inside the first use, before the caller goes on.
        guardedEvent("KumbraSelector.Constructor", [&] {
            w.Layout();
            w.CreateControls();
            w.openControls();
            // Event_Open runs last, after the controls and their Open handlers exist.
            w.Event_Open();
        });
        // Shown only when the window's settings ask for it.
        if (w.visibleWhenCreated())
            w.show();
    }
    return theSelector;
}

bool KumbraSelector::exists()
{
    return theSelector != nullptr;
}

// With no window, delete of null does nothing and the pointer stays null; the next instance()
// builds a new window.
void KumbraSelector::destroyInstance()
{
    delete theSelector;
    theSelector = nullptr;
}

// The 600 by 400 size matches the Width and Height in kWindowSettings.
KumbraSelector::KumbraSelector() : ControlWindow(QSize(600, 400)) {}

KumbraSelector::~KumbraSelector() = default;

// ---- Window events ----

void KumbraSelector::Layout()
{
    applyWindowSettings(kWindowSettings);
}

void KumbraSelector::CreateControls()
{
    _CreateControls0();
    // The anchored layout runs once every control exists.
    layoutControls();
}

void KumbraSelector::_CreateControls0()
{
    createControls(*this, batch0());
}

void KumbraSelector::Event_Open()
{
    // Centred vertically on the first screen's full height, cut toward zero;
    // the horizontal position stays where the placement put it.
    const double top = Platform::current().firstScreenHeight() * 0.5 + Height() * -0.5;
    // With a 1080 high first screen and the 400 high window: 540 - 200 = 340; for a 1081 high
    // screen, 340.5 is cut to 340.
    setTop(static_cast<int>(top));
}

// Answers false, so this handler never keeps the window open.
bool KumbraSelector::Event_CancelClose(bool)
{
    return false;
}

void KumbraSelector::Event_Close()
{
    // Closing the chooser without a choice ends the program.
    Platform::current().quit(0);
}

void KumbraSelector::closeEvent(QCloseEvent* event)
{
    // A true answer ignores the close and keeps the window open; otherwise the close is accepted
    // before Event_Close runs.
    const bool refused = guardedEvent("KumbraSelector.Event_CancelClose", false,
                                      [this] { return Event_CancelClose(false); });
    if (refused) {
        event->ignore();
        return;
    }
    event->accept();
    guardedEvent("KumbraSelector.Event_Close", [this] { Event_Close(); });
}

// ---- Control accessors ----

LabelControl* KumbraSelector::lblDecor(qint64 index)
{
    // Index 0 is the heading, 1 the version 7 caption and 2 the version 6 caption.
    return controlAs<LabelControl>("lblDecor", index);
}
// Each accessor looks its control up by the name given in batch0.
CanvasControl* KumbraSelector::btnKumbra6()
{
    return controlAs<CanvasControl>("btnKumbra6");
}
CanvasControl* KumbraSelector::canvasKumbra6()
{
    return controlAs<CanvasControl>("canvasKumbra6");
}
CanvasControl* KumbraSelector::btnKumbra7()
{
    return controlAs<CanvasControl>("btnKumbra7");
}
CanvasControl* KumbraSelector::canvasKumbra7()
{
    return controlAs<CanvasControl>("canvasKumbra7");
}

// ---- Handlers ----

bool KumbraSelector::btnKumbra6_MouseDown(CanvasControl*, int, int)
{
    // Taking the press brings its release to MouseUp, where the choice is made.
    // The icon and caption inside a tile take no press, so theirs reach the tile.
    return true;
}

void KumbraSelector::btnKumbra6_MouseUp(CanvasControl*, int, int)
{
    // "Kumbra 6" matches the version value App gives when only the version 6 folder exists.
    chooseHostVersion(*this, QStringLiteral("Kumbra 6"));
}

void KumbraSelector::canvasKumbra6_Open(CanvasControl* sender)
{
    // An empty or undecodable icon text passes a null picture to setBackdrop.
    sender->setBackdrop(App::instance()->cmdStringToPicture(kumbra6IconText()));
}

bool KumbraSelector::btnKumbra7_MouseDown(CanvasControl* sender, int x, int y)
{
    // Both tiles take the press the same way, so each release reaches its own MouseUp.
    return btnKumbra6_MouseDown(sender, x, y);
}

void KumbraSelector::btnKumbra7_MouseUp(CanvasControl*, int, int)
{
    // "Kumbra" is the value App uses for version 7.
    chooseHostVersion(*this, QStringLiteral("Kumbra"));
}

void KumbraSelector::canvasKumbra7_Open(CanvasControl* sender)
{
    sender->setBackdrop(App::instance()->cmdStringToPicture(kumbra7IconText()));
}
