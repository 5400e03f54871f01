#pragma once

#include <QFont>
#include <QString>

struct SymbolText {
    QFont font;
    QString text;
};

// What to draw for a text in a font. The enabled mark is U+F0FC in the symbol
// font "Wingdings"; where that font is missing, the mark is drawn as U+2714
// in "DejaVu Sans" at the same size and weight. Anything else is unchanged.
// Only for drawing: stored texts keep U+F0FC.
SymbolText resolveSymbolText(const QFont& requested, const QString& text);
