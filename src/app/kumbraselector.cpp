#include "app/kumbraselector.h"

namespace {
KumbraSelector* theSelector = nullptr;
}

KumbraSelector* KumbraSelector::instance()
{
    if (!theSelector)
        theSelector = new KumbraSelector();
    return theSelector;
}

bool KumbraSelector::exists()
{
    return theSelector != nullptr;
}

void KumbraSelector::destroyInstance()
{
    delete theSelector;
    theSelector = nullptr;
}

KumbraSelector::KumbraSelector() : ControlWindow(QSize(600, 400)) {}
