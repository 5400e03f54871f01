// export_points W H POINTS OUT.png
//
// Runs the export's drawing and PNG writing once: every line of POINTS is one
// enabled slice's point list ("x:y/x:y/.../"), outlined with a 10 pixel pen
// on a W x H composition, written to OUT.png as the export writes its files.
// Made to time the export as a whole process beside other tools.
#include "platform/errors.h"
#include "platform/filereader.h"
#include "render/outlineexport.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: export_points W H POINTS OUT.png\n");
        return 2;
    }
    bool widthOk = false, heightOk = false;
    const qint64 width = QByteArray(argv[1]).toLongLong(&widthOk);
    const qint64 height = QByteArray(argv[2]).toLongLong(&heightOk);
    if (!widthOk || !heightOk) {
        std::fprintf(stderr, "export_points: W and H must be whole numbers\n");
        return 2;
    }
    const FileBytes points = readWholeFile(QString::fromLocal8Bit(argv[3]));
    if (!points.ok) {
        std::fprintf(stderr, "export_points: cannot read %s\n", argv[3]);
        return 1;
    }

    QVector<SliceRow> rows;
    for (const QByteArray& line : points.bytes.split('\n')) {
        const QByteArray list = line.trimmed();
        if (!list.isEmpty())
            rows.append(SliceRow{QString(), QString::fromUtf8(list), QStringLiteral("\uF0FC"), false});
    }

    try {
        QImage picture;
        const QByteArray png = encodeOutlinePng(drawExportPicture(picture, rows, OutlineStyle{width, height, 10, 0}));
        if (!writeFileAtomically(QString::fromLocal8Bit(argv[4]), png)) {
            std::fprintf(stderr, "export_points: cannot write %s\n", argv[4]);
            return 1;
        }
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "export_points: %s (%s)\n", qPrintable(e.message()), qPrintable(e.reason()));
        return 1;
    }
    return 0;
}
