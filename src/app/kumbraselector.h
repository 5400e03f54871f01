#pragma once

#include "ui/controlwindow.h"

// The host version chooser, shown at start-up when both host versions are installed.
class KumbraSelector : public ControlWindow {
    Q_OBJECT
public:
    static KumbraSelector* instance();
    static bool exists();
    static void destroyInstance();

private:
    KumbraSelector();
};
