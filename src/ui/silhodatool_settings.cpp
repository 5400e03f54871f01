// The main window's settings panel: line width, fill, the composition size
// fields, and picking a preset by hand with IMPORT. The two settings outlast
// the run in the preferences store; the window's Open brings them back.
#include "ui/silhodatool.h"

#include "app/pref.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"

#include <QFileInfo>

namespace {
const QString kLineWidthKey = QStringLiteral("intLineWidth");
const QString kFillKey = QStringLiteral("intFillState");

// Exactly one fill button is latched: ENABLE when the slices are filled,
// DISABLE for any other value. Only the states are set; drawing is the
// caller's next step.
void latchFillButtons(SilhodaTool& w)
{
    const bool fill = w.intEnableFill == 1;
    w.btnEnableFill(0)->State = fill ? 0 : 2;
    w.btnEnableFill(1)->State = fill ? 2 : 0;
}

void drawFillButtons(SilhodaTool& w)
{
    w.btnEnableFill(0)->update();
    w.btnEnableFill(1)->update();
}

// One step of a line-width button. Each button tests only its own bound, so
// a stored width outside 1..100 walks back into range one step at a time
// from the other side. Comparing before stepping keeps the extremes of the
// 64-bit range from overflowing.
qint64 steppedLineWidth(qint64 width, qint64 index)
{
    if (index == 2)
        return width >= 100 ? 100 : width + 1;
    if (index == 1)
        return width <= 1 ? 1 : width - 1;
    return width;
}
}  // namespace

void SilhodaTool::restoreStoredSettings()
{
    Pref::Init();

    // A width of 0 means nothing usable was stored (no key, no number, or 0
    // itself): the default stays. Anything else is taken as it is, without a
    // bound; 0.5 is not 0 and so cuts to a width of 0.
    const double storedWidth = Text::leadingNumber(Pref::Value(kLineWidthKey).value_or(QString()));
    if (storedWidth != 0)
        intLineWidth = Text::cutTowardZero(storedWidth);

    intEnableFill = Text::leadingInteger(Pref::Value(kFillKey).value_or(QString()));

    GuiLabelLineWidth()->setText(Text::decimalText(intLineWidth));
    latchFillButtons(*this);
    drawFillButtons(*this);
}

void SilhodaTool::btnLineWidth_Open(CustomcButtonX* sender)
{
    sender->Backcolor = 0;
    sender->State = 0;
    if (sender->Index == 1)
        sender->setCaption(QStringLiteral("-"));
    else if (sender->Index == 2)
        sender->setCaption(QStringLiteral("+"));
    sender->update();
}

void SilhodaTool::btnLineWidth_MouseUp(CustomcButtonX* sender, int, int)
{
    const qint64 index = sender->Index;
    if (index == 1 || index == 2) {
        intLineWidth = steppedLineWidth(intLineWidth, index);
        GuiLabelLineWidth()->setText(Text::decimalText(intLineWidth));
    }
    // Stored even when the width stayed at its bound; a store that cannot
    // write keeps the old value for the next start and nothing else changes.
    Pref::Init();
    Pref::Value(kLineWidthKey, Text::decimalText(intLineWidth));
    cmdDrawSlices();
    hideExportIndicators();
}

bool SilhodaTool::btnLineWidth_MouseDown(CustomcButtonX* sender, int x, int y)
{
    return btnShow_MouseDown(sender, x, y);
}

void SilhodaTool::btnEnableFill_Open(CustomcButtonX* sender)
{
    sender->Backcolor = 0;
    // Both members are set and drawn, whichever one opens.
    latchFillButtons(*this);
    drawFillButtons(*this);
}

void SilhodaTool::btnEnableFill_MouseUp(CustomcButtonX* sender, int, int)
{
    const qint64 index = sender->Index;
    if (index == 0 || index == 1) {
        intEnableFill = index;
        latchFillButtons(*this);
    }
    Pref::Init();
    Pref::Value(kFillKey, Text::decimalText(intEnableFill));
    // The buttons show the new latch only once the value is stored.
    drawFillButtons(*this);
    cmdDrawSlices();
    hideExportIndicators();
}

bool SilhodaTool::btnEnableFill_MouseDown(CustomcButtonX* sender, int x, int y)
{
    return btnShow_MouseDown(sender, x, y);
}

void SilhodaTool::guiTextCompWIdth_SelChange(TextFieldControl*)
{
    // Both sizes come from both fields every time, whichever raised the
    // event; the fields keep their text as typed (12.7 stays 12.7).
    hideExportIndicators();
    intWidth = Text::leadingInteger(guiTextCompWIdth()->text());
    intHeight = Text::leadingInteger(guiTextCompHeight()->text());
    cmdDrawSlices();
}

void SilhodaTool::guiTextCompHeight_SelChange(TextFieldControl* sender)
{
    guiTextCompWIdth_SelChange(sender);
}

void SilhodaTool::btnQuit_MouseUp(CustomcButtonX*, int, int)
{
    // Only a file that is there replaces the preset the host names; a
    // cancelled dialog keeps any earlier pick.
    const QString picked = Platform::current().openFileDialog();
    if (!picked.isEmpty() && QFileInfo::exists(picked))
        customFile = picked;
    // Refreshing resumes in every case: this is how the user restarts the
    // passes after one stopped on a preset it could not read.
    Timer1()->setEnabled(true);
}
