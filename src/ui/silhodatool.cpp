/*
 * Creates the tool's single window on first use and passes its window and control events to
 * handlers. instance() builds it once, running layout, control creation, the quit menu hook,
 * control opening and Event_Open inside one guarded call, and only then marks it opened.
 * destroyInstance clears the quit hook before deleting it. Controls are found by name through
 * typed accessors, and each button takes its press in MouseDown so that its action runs on
 * MouseUp. Closing the window or choosing Quit asks the platform to quit.
 */
#include "ui/silhodatool.h"

#include "app/app.h"
#include "app/artwork.h"
#include "app/mainmenubar.h"
#include "platform/platform.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {
// Set by instance(), cleared by destroyInstance() and tested by exists().
SilhodaTool* theWindow = nullptr;

// The window's design-time settings.
const Setting kWindowSettings[] = {
    {"Width", 900},
    {"Height", 720},
    {"MinimumWidth", 760},
    {"MinimumHeight", 568},
    {"MaximumWidth", 32000},
    {"MaximumHeight", 32000},
    {"Type", 0},
    {"Title", "Silhoda for Mirevant V1.01"},
    {"HasCloseButton", true},
    {"HasMaximizeButton", true},
    {"HasMinimizeButton", true},
    {"HasFullScreenButton", false},
    {"Resizeable", true},
    {"FullScreen", false},
    {"DefaultLocation", 3},
    {"Visible", true},
    {"HasBackgroundColor", true},
    {"BackgroundColor", Colour{0x191919}},
    {"MenuBarVisible", true},
    {"LiveResize", true},
};
}  // namespace

SilhodaTool* SilhodaTool::instance()
{
    if (!theWindow) {
        // The pointer is set before the creation steps run, so a handler that calls instance()
        // during creation gets this window instead of making a second one.
        theWindow = new SilhodaTool();
        SilhodaTool& w = *theWindow;
        // The whole creation runs inside the first use, before the caller goes on.
        guardedEvent("SilhodaTool.Constructor", [&] {
            // Settings are applied before controls are made, and controls are opened before
            // Event_Open runs.
            w.Layout();
            w.CreateControls();
            w.AddMenuHandlers();
            w.openControls();
            w.Event_Open();
        });
        // This is set only after creation, so contentResized runs no Event_Resizing during it.
        w.m_opened = true;
        if (w.visibleWhenCreated())
            w.show();
    }
    return theWindow;
}

bool SilhodaTool::exists()
{
    return theWindow != nullptr;
}

void SilhodaTool::destroyInstance()
{
    if (!theWindow)
        return;
    // The quit handler captures this window, so it is cleared before the window is deleted.
    MainMenuBar::instance().setQuitHandler(nullptr);
    delete theWindow;
    theWindow = nullptr;
}

// The starting size matches the Width and Height settings.
SilhodaTool::SilhodaTool() : ControlWindow(QSize(900, 720)) {}

SilhodaTool::~SilhodaTool() = default;

void SilhodaTool::Show()
{
    show();
    raise();
    activateWindow();
}

// ---- Window events ----

void SilhodaTool::Layout()
{
    applyWindowSettings(kWindowSettings);
}

void SilhodaTool::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    setFocusOrder();
    layoutControls();
}

void SilhodaTool::AddMenuHandlers()
{
    MainMenuBar::instance().setQuitHandler([this] { return _mnuQuit_Action(); });
}

void SilhodaTool::Event_Resized() {}

void SilhodaTool::Event_Open()
{
    // Centred vertically on the first screen's full height, cut toward zero;
    // the horizontal position stays where the placement put it.
    const double top = Height() * -0.5 + Platform::current().firstScreenHeight() * 0.5;
    setTop(static_cast<int>(top));
    restoreStoredSettings();
}

void SilhodaTool::Event_Resizing()
{
    // The slices are redrawn at each resize step.
    cmdDrawSlices();
}

void SilhodaTool::Event_Close()
{
    Platform::current().quit(0);
}

bool SilhodaTool::_mnuQuit_Action()
{
    Platform::current().quit(0);
    return false;
}

void SilhodaTool::contentResized()
{
    // No events reach the handlers while the window is being made.
    if (m_opened)
        guardedEvent("SilhodaTool.Event_Resizing", [this] { Event_Resizing(); });
}

void SilhodaTool::closeEvent(QCloseEvent* event)
{
    // The close is accepted before the handler runs, and the handler then asks the platform to
    // quit.
    event->accept();
    guardedEvent("SilhodaTool.Event_Close", [this] { Event_Close(); });
}

void SilhodaTool::setFocusOrder()
{
    // Tab moves from the target file to the width field, then the height field, then the list.
    QWidget::setTabOrder(guiTextTargetFile(), guiTextCompWIdth());
    QWidget::setTabOrder(guiTextCompWIdth(), guiTextCompHeight());
    QWidget::setTabOrder(guiTextCompHeight(), XMLList());
}

void SilhodaTool::hideExportIndicators()
{
    // The file-exists label and the button that shows the folder are hidden together.
    GuiLabelFileExists()->setVisible(false);
    btnShow()->setVisible(false);
}

// ---- Control accessors ----

RectangleControl* SilhodaTool::rectDecor(qint64 index)
{
    // Each accessor looks up a control by name, and by index for control arrays, as its type.
    return controlAs<RectangleControl>("rectDecor", index);
}
TextFieldControl* SilhodaTool::guiTextTargetFile()
{
    return controlAs<TextFieldControl>("guiTextTargetFile");
}
CustomcButtonX* SilhodaTool::btnShow()
{
    return controlAs<CustomcButtonX>("btnShow");
}
LabelControl* SilhodaTool::GuiLabelLineWidth()
{
    return controlAs<LabelControl>("GuiLabelLineWidth");
}
CustomcButtonX* SilhodaTool::btnLineWidth(qint64 index)
{
    return controlAs<CustomcButtonX>("btnLineWidth", index);
}
LabelControl* SilhodaTool::lblDecor(qint64 index)
{
    return controlAs<LabelControl>("lblDecor", index);
}
CustomcButtonX* SilhodaTool::btnEnableFill(qint64 index)
{
    return controlAs<CustomcButtonX>("btnEnableFill", index);
}
TextFieldControl* SilhodaTool::guiTextCompWIdth()
{
    return controlAs<TextFieldControl>("guiTextCompWIdth");
}
TextFieldControl* SilhodaTool::guiTextCompHeight()
{
    return controlAs<TextFieldControl>("guiTextCompHeight");
}
CanvasControl* SilhodaTool::canvasLogo()
{
    return controlAs<CanvasControl>("canvasLogo");
}
TimerControl* SilhodaTool::Timer1()
{
    return controlAs<TimerControl>("Timer1");
}
CanvasControl* SilhodaTool::canvasPreview()
{
    return controlAs<CanvasControl>("canvasPreview");
}
LabelControl* SilhodaTool::GuiLabelBottomInfo()
{
    return controlAs<LabelControl>("GuiLabelBottomInfo");
}
LabelControl* SilhodaTool::GuiLabelBottomInfoRight()
{
    return controlAs<LabelControl>("GuiLabelBottomInfoRight");
}
LabelControl* SilhodaTool::GuiLabelFileExists()
{
    return controlAs<LabelControl>("GuiLabelFileExists");
}
CustomcButtonX* SilhodaTool::btnExport()
{
    return controlAs<CustomcButtonX>("btnExport");
}
ListBoxControl* SilhodaTool::XMLList()
{
    return controlAs<ListBoxControl>("XMLList");
}
CustomcButtonX* SilhodaTool::btnQuit()
{
    return controlAs<CustomcButtonX>("btnQuit");
}
TimerControl* SilhodaTool::Timer2()
{
    return controlAs<TimerControl>("Timer2");
}

// ---- Handlers ----

void SilhodaTool::guiTextTargetFile_GotFocus(TextFieldControl* sender)
{
    // Whatever was selected when the focus arrived is deselected.
    sender->setSelLength(0);
}

void SilhodaTool::guiTextCompWIdth_GotFocus(TextFieldControl* sender)
{
    // The width and height fields behave on focus like the target file field.
    guiTextTargetFile_GotFocus(sender);
}

void SilhodaTool::guiTextCompHeight_GotFocus(TextFieldControl* sender)
{
    guiTextTargetFile_GotFocus(sender);
}

void SilhodaTool::guiTextTargetFile_SelChange(TextFieldControl*)
{
    // Any change of selection in the target file hides the export indicators.
    hideExportIndicators();
}

void SilhodaTool::btnShow_Open(CustomcButtonX* sender)
{
    // Per the button's header, state 0 with Backcolor 0 fills black; update() follows setCaption
    // because only update() draws the new caption.
    sender->Backcolor = 0;
    sender->State = 0;
    sender->setCaption(QStringLiteral("LOCATE"));
    sender->update();
}

void SilhodaTool::btnShow_MouseUp(CustomcButtonX*, int, int)
{
    // Nothing happens before a file has been exported, and a folder that no longer exists is not
    // shown.
    if (exportedFile.isEmpty())
        return;
    const QString folder = QFileInfo(exportedFile).absolutePath();
    if (QFileInfo(folder).isDir())
        Platform::current().showFolder(folder);
}

bool SilhodaTool::btnShow_MouseDown(CustomcButtonX*, int, int)
{
    // Taking the press brings the release of it to MouseUp, where the action is.
    return true;
}

void SilhodaTool::canvasLogo_Open(CanvasControl* sender)
{
    sender->setBackdrop(App::instance()->cmdStringToPicture(logoPictureText()));
}

void SilhodaTool::btnExport_Open(CustomcButtonX* sender)
{
    // No caption is set here; update() draws whatever caption the button already has.
    sender->State = 0;
    sender->update();
}

void SilhodaTool::btnExport_MouseUp(CustomcButtonX*, int, int)
{
    cmdSavePIC();
}

bool SilhodaTool::btnExport_MouseDown(CustomcButtonX* sender, int x, int y)
{
    // The export button takes its press for the same reason as btnShow, so cmdSavePIC runs on
    // release.
    return btnShow_MouseDown(sender, x, y);
}

void SilhodaTool::btnQuit_Open(CustomcButtonX* sender)
{
    // The quit button opens with the same look as the export button.
    btnExport_Open(sender);
}

bool SilhodaTool::btnQuit_MouseDown(CustomcButtonX* sender, int x, int y)
{
    return btnShow_MouseDown(sender, x, y);
}

void SilhodaTool::Timer2_Action(TimerControl*)
{
    // Each time Timer2 fires, it clears the right-hand bottom text.
    GuiLabelBottomInfoRight()->setText(QString());
}
