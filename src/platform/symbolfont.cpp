#include "platform/symbolfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString kSymbolFamily = QStringLiteral("Wingdings");

bool symbolFontInstalled()
{
    // Installed fonts do not change while the program runs.
    static const bool installed =
        QFontDatabase::families().contains(kSymbolFamily, Qt::CaseInsensitive);
    return installed;
}
}  // namespace

SymbolText resolveSymbolText(const QFont& requested, const QString& text)
{
    if (QString::compare(requested.family(), kSymbolFamily, Qt::CaseInsensitive) != 0
        || symbolFontInstalled())
        return {requested, text};

    // Copying the requested font keeps its size in its own unit (points or
    // pixels), its weight and its style; only the family changes.
    QFont fallback(requested);
    fallback.setFamily(QStringLiteral("DejaVu Sans"));
    QString mapped(text);
    mapped.replace(QChar(0xF0FC), QChar(0x2714));
    return {fallback, mapped};
}
