#pragma once

#include "render/outlinedrawing.h"

#include <QByteArray>
#include <QString>

// The folder the outline images go to: Documents/"Mirevant <version>"/"Outlines".
// Empty when the Documents folder is unknown.
QString outlineFolderPath(const QString& documents, const QString& kumbraVer);

// The name the outline image is saved under: the target field's text as it
// stands, or the preset name followed by "-outline.png" when it is empty.
QString exportTargetName(const QString& fieldText, const QString& presetName);

// True for a name that stays inside its folder: no "/" or "\", no control
// character, and not "." or "..". The target name comes from a text field,
// so it must not lead the export anywhere else.
bool isPlainFileName(const QString& name);

// The outline image: drawn slices opaque in the slice colour, every other
// pixel fully transparent, at the composition's size plus one pixel. Drawn
// into `kept` (see clearedOutlinePicture()); no highlight and no labels.
// Throws like clearedOutlinePicture() and drawSlices().
QImage& drawExportPicture(QImage& kept, const QVector<SliceRow>& rows, const OutlineStyle& style);

// The outline image as PNG bytes at the default quality. Meant for pictures
// whose every pixel is either fully transparent or opaque, as the export
// draws them: such a picture is written as it lies in memory, without a
// converted copy. Throws RuntimeError when it cannot be encoded.
QByteArray encodeOutlinePng(const QImage& picture);

// Replaces the file with the bytes in one step: a failed write leaves any
// earlier file as it was. False on failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// The file name every export also writes, beside the target name.
inline constexpr const char* kFixedOutlineName = "Quellmap.png";

// Draws and writes the outline image into the outline folder, first as
// "Quellmap.png", then under the target name, both from one encoding. Returns
// the target file's path when both were written, else empty text. A target
// name that is not a plain file name, or an unknown Documents folder, writes
// nothing. Throws what drawing throws.
QString exportOutlineImage(QImage& kept, const QVector<SliceRow>& rows, const OutlineStyle& style,
                           const QString& documents, const QString& kumbraVer, const QString& targetName);
