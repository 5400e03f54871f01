// The main window's preview, its fit and the export: each gathers the state,
// leaves the work to the render functions and hands the result on.
#include "ui/silhodatool.h"

#include "platform/errors.h"
#include "platform/platform.h"
#include "render/outlineexport.h"
#include "render/preview.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"

namespace {
QVector<SliceRow> sliceRows(ListBoxControl* list)
{
    QVector<SliceRow> rows;
    rows.reserve(list->RowCount());
    for (int i = 0; i < list->RowCount(); ++i)
        rows.append(SliceRow{list->Cell(i, 0), list->Cell(i, 1), list->Cell(i, 2), list->Selected(i)});
    return rows;
}

OutlineStyle outlineStyle(const SilhodaTool& w)
{
    return OutlineStyle{w.intWidth, w.intHeight, w.intLineWidth, w.intEnableFill};
}
}  // namespace

void SilhodaTool::cmdDrawSlices()
{
    // One handler for the whole redraw: on any error the canvas keeps the
    // preview it had, because it is handed over only in the very last step.
    guardedEvent("SilhodaTool.cmdDrawSlices", [this] {
        const OutlineStyle style = outlineStyle(*this);
        QImage& outline = clearedOutlinePicture(m_outlinePicture, style.compWidth, style.compHeight);
        const OutlineExtents extents = drawSlices(outline, sliceRows(XMLList()), style, true);

        CanvasControl* canvas = canvasPreview();
        const qint64 canvasWidth = canvas->width();
        const qint64 canvasHeight = canvas->height();
        const QImage fitted = ScaleImage(outline, canvasWidth, canvasHeight);
        if (fitted.isNull())
            throw RuntimeError(QStringLiteral("Nil object"), QStringLiteral("The fitted preview picture was not made"));
        canvas->setBackdrop(
            composePreview(fitted, canvasWidth, canvasHeight, sizeLine(style.compWidth, style.compHeight, extents)));
    });
}

QImage SilhodaTool::ScaleImage(const QImage& picture, qint64 width, qint64 height)
{
    return fitPicture(picture, width, height);
}

void SilhodaTool::cmdSavePIC()
{
    QString written;
    try {
        const QString target = exportTargetName(guiTextTargetFile()->text(), strPresetName);
        written = exportOutlineImage(m_outlinePicture, sliceRows(XMLList()), outlineStyle(*this),
                                     Platform::current().documentsFolder(), strKumbraVer, target);
    } catch (const std::exception& e) {
        // The user sees "ERROR"; the developer learns why.
        logRoutineError(QStringLiteral("SilhodaTool.cmdSavePIC"), e);
    }
    if (!written.isEmpty()) {
        GuiLabelBottomInfoRight()->setText(QStringLiteral("OUTLINE EXPORTED"));
        GuiLabelFileExists()->setVisible(true);
        btnShow()->setVisible(true);
        exportedFile = written;
    } else {
        GuiLabelBottomInfoRight()->setText(QStringLiteral("ERROR"));
    }
    Timer2()->restart();
}
