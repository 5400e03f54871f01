#pragma once

#include "preset/parsefailures.h"
#include "ui/controlwindow.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace Xml {
class Document;
}
class CanvasControl;
class CustomcButtonX;
class LabelControl;
class ListBoxControl;
class RectangleControl;
class TextFieldControl;
class TimerControl;
struct CellGraphics;

// The main window: the one document window of the program and the owner of
// all working state. It makes its 36 controls from their property lists and
// binds their events to its handlers below.
class SilhodaTool : public ControlWindow {
    Q_OBJECT
public:
    // The one main window, created (and opened) on first use.
    static SilhodaTool* instance();
    static bool exists();
    // Ends the window; used when the application goes.
    static void destroyInstance();

    // ---- Main window state ----
    QString strPresetName;
    QString strPresetTime;
    QString strConfigTime;
    QString strLastCompName;
    QString strCompTime;
    qint64 intWidth = 0;
    qint64 intHeight = 0;
    qint64 intLineWidth = 10;
    QString strKumbraVer = QStringLiteral("Kumbra 6");
    QString customFile;    // file reference; empty for none
    QString exportedFile;  // file reference; empty for none
    bool booleanPreventUpdate = false;
    qint64 intEnableFill = 0;

    // Makes the window visible and brings it to the front.
    void Show();

    // ---- Window events ----
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Resized();
    void Event_Open();
    void Event_Resizing();
    void Event_Close();
    bool _mnuQuit_Action();

    // ---- Control accessors: each asks the registry at every call ----
    RectangleControl* rectDecor(qint64 index);
    TextFieldControl* guiTextTargetFile();
    CustomcButtonX* btnShow();
    LabelControl* GuiLabelLineWidth();
    CustomcButtonX* btnLineWidth(qint64 index);
    LabelControl* lblDecor(qint64 index);
    CustomcButtonX* btnEnableFill(qint64 index);
    TextFieldControl* guiTextCompWIdth();
    TextFieldControl* guiTextCompHeight();
    CanvasControl* canvasLogo();
    TimerControl* Timer1();
    CanvasControl* canvasPreview();
    LabelControl* GuiLabelBottomInfo();
    LabelControl* GuiLabelBottomInfoRight();
    LabelControl* GuiLabelFileExists();
    CustomcButtonX* btnExport();
    ListBoxControl* XMLList();
    CustomcButtonX* btnQuit();
    TimerControl* Timer2();

    // ---- Control event handlers ----
    void guiTextTargetFile_GotFocus(TextFieldControl* sender);
    void guiTextTargetFile_SelChange(TextFieldControl* sender);
    void btnShow_Open(CustomcButtonX* sender);
    void btnShow_MouseUp(CustomcButtonX* sender, int x, int y);
    bool btnShow_MouseDown(CustomcButtonX* sender, int x, int y);
    void btnLineWidth_Open(CustomcButtonX* sender);
    void btnLineWidth_MouseUp(CustomcButtonX* sender, int x, int y);
    bool btnLineWidth_MouseDown(CustomcButtonX* sender, int x, int y);
    void btnEnableFill_Open(CustomcButtonX* sender);
    void btnEnableFill_MouseUp(CustomcButtonX* sender, int x, int y);
    bool btnEnableFill_MouseDown(CustomcButtonX* sender, int x, int y);
    void guiTextCompWIdth_GotFocus(TextFieldControl* sender);
    void guiTextCompWIdth_SelChange(TextFieldControl* sender);
    void guiTextCompHeight_GotFocus(TextFieldControl* sender);
    void guiTextCompHeight_SelChange(TextFieldControl* sender);
    void canvasLogo_Open(CanvasControl* sender);
    void Timer1_Action(TimerControl* sender);
    void btnExport_Open(CustomcButtonX* sender);
    void btnExport_MouseUp(CustomcButtonX* sender, int x, int y);
    bool btnExport_MouseDown(CustomcButtonX* sender, int x, int y);
    void XMLList_Change(ListBoxControl* sender);
    bool XMLList_CellBackgroundPaint(ListBoxControl* sender, CellGraphics& g, int row, int column);
    bool XMLList_CellTextPaint(ListBoxControl* sender, CellGraphics& g, int row, int column, int x, int y);
    void XMLList_Open(ListBoxControl* sender);
    bool XMLList_CellClick(ListBoxControl* sender, int row, int column, int x, int y);
    bool XMLList_KeyDown(ListBoxControl* sender, const QString& key);
    bool XMLList_MouseDown(ListBoxControl* sender, int x, int y);
    void XMLList_DoubleClick(ListBoxControl* sender);
    void btnQuit_Open(CustomcButtonX* sender);
    void btnQuit_MouseUp(CustomcButtonX* sender, int x, int y);
    bool btnQuit_MouseDown(CustomcButtonX* sender, int x, int y);
    void Timer2_Action(TimerControl* sender);

    // ---- Commands ----
    // Rebuilds the preview from the mapping list and the state.
    void cmdDrawSlices();
    // Exports the outline image.
    void cmdSavePIC();
    // The picture fitted into a space of the given size without anti-aliasing;
    // none for none. Throws when a fitted side falls outside 1..32767.
    QImage ScaleImage(const QImage& picture, qint64 width, qint64 height);

protected:
    void contentResized() override;
    void closeEvent(QCloseEvent* event) override;

private:
    SilhodaTool();
    ~SilhodaTool() override;

    void _CreateControls0();
    void _CreateControls1();
    // Brings the stored line width and fill setting into the state and the controls.
    void restoreStoredSettings();
    // Hides the check mark and the LOCATE button, in that order.
    void hideExportIndicators();
    // Sets the tab cycle of the controls that take the keyboard focus.
    void setFocusOrder();
    void LoadXml(const Xml::Document& document);
    // Steps of the refresh pass; each answers false when the pass ends there.
    bool refreshPreferences(QString& presetName);
    bool refreshConfiguration();
    bool refreshComposition(const Xml::Document& config);
    void takeCompositionSize(const QString& stamp, const Xml::Document& composition);
    void choosePreset(QString& presetName);
    bool reloadPreset(const QString& file);
    // Ends the pass early with the timer running, so the next tick looks again.
    bool resumeWatching();

    // How reading a host file that exists went.
    enum class HostParse {
        Parsed,
        Missing,  // not there, or gone while it was read
        Quiet,    // did not parse, perhaps caught mid-save: end the pass, read it again
        Broken,   // the same unchanged file failed before: report it
    };
    // before: the file as it was just before it was read; its stamp is the
    // stamp of what was read.
    HostParse parseHostFile(const QString& path, Xml::Document& document, FileIdentity& before);
    // For the two files without which the tool cannot go on: false when the
    // pass ends there, quietly or after the message and the quit. stamp is
    // the stamp of what the document holds, empty when it holds nothing.
    bool parseOrQuit(const std::optional<QString>& file, const QString& what, Xml::Document& document, QString& stamp);
    HostParse judgeParse(ParseFailures& failures, const QString& path, const FileIdentity& before,
                         const std::function<void()>& parse);
    // Kept apart: the output preferences file is also read as a preset,
    // renamed attributes and all, and may pass the one reading and fail the
    // other; one record would forget each failure at the next success.
    ParseFailures m_parseFailures;
    ParseFailures m_presetParseFailures;
    // The mapping list's handlers redraw the preview through this; it counts
    // their redraws.
    void redrawFromList();
    int m_listRedraws = 0;
    friend struct SilhodaToolProbe;  // tests reach the preset reader and the count

    bool m_opened = false;
    // Memory for the composition-size outline picture, kept from one drawing
    // to the next (see clearedOutlinePicture); it holds nothing that is shown.
    QImage m_outlinePicture;
};
