#pragma once

#include "ui/controlwindow.h"

class CanvasControl;
class LabelControl;

// The host version chooser, shown at start-up when both host versions are
// installed. Each version is a tile (a canvas holding the version's icon and
// caption); releasing a press on a tile opens the main window for that
// version and hides the chooser for the rest of the run.
class KumbraSelector : public ControlWindow {
    Q_OBJECT
public:
    // The one chooser, created (and opened) on first use.
    static KumbraSelector* instance();
    static bool exists();
    // Ends the window; used when the application goes.
    static void destroyInstance();

    // ---- Window events ----
    void Layout();
    void CreateControls();
    void Event_Open();
    // Whether to refuse closing the window; the chooser never refuses.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

    // ---- Control accessors: each asks the registry at every call ----
    LabelControl* lblDecor(qint64 index);
    CanvasControl* btnKumbra6();
    CanvasControl* canvasKumbra6();
    CanvasControl* btnKumbra7();
    CanvasControl* canvasKumbra7();

    // ---- Control event handlers ----
    bool btnKumbra6_MouseDown(CanvasControl* sender, int x, int y);
    void btnKumbra6_MouseUp(CanvasControl* sender, int x, int y);
    void canvasKumbra6_Open(CanvasControl* sender);
    bool btnKumbra7_MouseDown(CanvasControl* sender, int x, int y);
    void btnKumbra7_MouseUp(CanvasControl* sender, int x, int y);
    void canvasKumbra7_Open(CanvasControl* sender);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KumbraSelector();
    ~KumbraSelector() override;

    void _CreateControls0();
};
