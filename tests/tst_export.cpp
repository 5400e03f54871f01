// The export: the outline image's pixels, the two files, the target name, the
// messages and indicators, the message timer, and that a failed or unsafe
// export says so and never damages what was written before.
#include "fakeplatform.h"
#include "listrows.h"
#include "testmain.h"

#include "render/outlineexport.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/listbox.h"
#include "ui/silhodatool.h"

#include <QDirIterator>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

namespace {
// The enabled mark a row's third cell holds; the Disabled row below lacks it and is not drawn.
const QString kMark = QString(QChar(0xF0FC));

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, which match no expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder below a folder, as paths relative to it.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    // Hidden entries count too, so a leftover temporary file would show.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    // Sorted, so comparisons do not depend on the order the iterator walks in.
    entries.sort();
    return entries;
}

// Writes beyond `bytes` fail while this lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Ignored, so a write past the limit fails instead of the signal ending the test process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit changes; the destructor puts back the saved limit and signal
        // handler.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};
}  // namespace

class TestExport : public QObject {
    Q_OBJECT

    FakePlatform* fake = nullptr;
    SilhodaTool* w = nullptr;

    // The folder every export writes into, under the fake Documents folder.
    QString outlines() const { return fake->documents + QStringLiteral("/Mirevant Kumbra 6/Outlines"); }

    int addRow(const QString& name, const QString& points, const QString& mark, bool selected = false)
    {
        return addListRow(w->XMLList(), name, points, mark, selected);
    }

    void setTarget(const QString& text) { w->guiTextTargetFile()->setText(text); }
    QString message() { return w->GuiLabelBottomInfoRight()->text(); }
    // Both must be visible for the indicators to count as shown.
    bool indicatorsShown() { return w->GuiLabelFileExists()->isVisible() && w->btnShow()->isVisible(); }

    // Calls the export button's release handler directly.
    void exportNow() { w->btnExport_MouseUp(w->btnExport(), 0, 0); }

private slots:
    void init()
    {
        fake = new FakePlatform();
        w = SilhodaTool::instance();
        w->Show();
        // Stopped, so a running message timer after an export can only come from the export.
        w->Timer2()->stop();
    }

    void cleanup()
    {
        SilhodaTool::destroyInstance();
        // Deleted only after the window is gone; its destructor uninstalls it.
        delete fake;
    }

    void exportedPixels_data()
    {
        QTest::addColumn<qint64>("fill");
        QTest::addColumn<QRgb>("inside");
        // Fill 1 fills slices in the drawing colour; 0 and 2 leave the inside wholly transparent.
        QTest::newRow("outlined") << qint64(0) << QRgb(0);
        QTest::newRow("filled") << qint64(1) << QRgb(0xFFFEFEFE);
        QTest::newRow("fill 2 outlines") << qint64(2) << QRgb(0);
    }

    void exportedPixels()
    {
        QFETCH(qint64, fill);
        QFETCH(QRgb, inside);
        w->intWidth = 300;
        w->intHeight = 200;
        w->intEnableFill = fill;
        addRow(QStringLiteral("SCREEN"), QString(), QString(), true);
        addRow(QStringLiteral("Selected"), QStringLiteral("20:20/120:20/120:120/20:120/"), kMark, true);
        addRow(QStringLiteral("Plain"), QStringLiteral("150:20/250:20/250:120/150:120/"), kMark);
        addRow(QStringLiteral("Disabled"), QStringLiteral("20:150/280:150/280:190/20:190/"), QString(), true);
        exportNow();

        QCOMPARE(message(), QStringLiteral("OUTLINE EXPORTED"));
        // Quellmap.png and the target file are written with the same bytes.
        const QByteArray fixed = bytesOf(outlines() + QStringLiteral("/Quellmap.png"));
        QCOMPARE(bytesOf(outlines() + QStringLiteral("/outline.png")), fixed);
        const QImage image = QImage::fromData(fixed, "PNG").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(301, 201));

        // Drawn pixels are opaque near-white, all others wholly transparent.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                QVERIFY2(p == 0xFFFEFEFE || qAlpha(p) == 0, qPrintable(QString::number(p, 16)));
                drawn += p == 0xFFFEFEFE;
            }
        }
        QVERIFY(drawn > 0);
        // Vertices are shifted by one pixel; selection draws nothing extra.
        QCOMPARE(image.pixel(71, 21), QRgb(0xFFFEFEFE));
        // The composition is 300 by 200 and the picture 301 by 201. The Selected square's corners
        // at 20 and 120 become 21 and 121, so (71, 21) lies on its top edge and (71, 71) inside.
        // (201, 71) is inside the Plain square, which spans 151 to 251 across.
        QCOMPARE(image.pixel(71, 71), inside);
        QCOMPARE(image.pixel(201, 71), inside);
        QCOMPARE(qAlpha(image.pixel(150, 170)), 0);  // the disabled slice
    }

    void emptyListAndEmptyComposition()
    {
        exportNow();
        QCOMPARE(message(), QStringLiteral("OUTLINE EXPORTED"));
        const QImage image(outlines() + QStringLiteral("/outline.png"));
        // An empty list still writes both files; the picture is one transparent pixel.
        QCOMPARE(image.size(), QSize(1, 1));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void successShowsIndicatorsAndRestartsTheMessageTimer()
    {
        w->intWidth = 64;
        w->intHeight = 48;
        // Started and left running for 300 ms; the export must then leave it active with more than
        // 3900 ms to go.
        w->Timer2()->start();
        QTest::qWait(300);
        exportNow();
        QCOMPARE(message(), QStringLiteral("OUTLINE EXPORTED"));
        QVERIFY(indicatorsShown());
        QCOMPARE(w->exportedFile, outlines() + QStringLiteral("/outline.png"));
        QVERIFY(w->Timer2()->isActive());
        QVERIFY2(w->Timer2()->remainingTime() > 3900, qPrintable(QString::number(w->Timer2()->remainingTime())));

        // LOCATE opens the folder of the written image, and only while it exists.
        w->btnShow_MouseUp(w->btnShow(), 0, 0);
        QCOMPARE(fake->shownFolders, QStringList{outlines()});
        // Once the folder is gone, a second LOCATE opens nothing.
        QDir(outlines()).removeRecursively();
        w->btnShow_MouseUp(w->btnShow(), 0, 0);
        QCOMPARE(fake->shownFolders.size(), 1);

        // Editing the target name hides the indicators again.
        QTest::keyClick(w->guiTextTargetFile(), Qt::Key_X);
        QVERIFY(!w->GuiLabelFileExists()->isVisible());
        QVERIFY(!w->btnShow()->isVisible());
    }

    void targetName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("written");
        // An empty field falls back to the preset name plus "-outline.png"; a name in the field is
        // used as typed, with no extension added and no blanks trimmed.
        QTest::newRow("field") << "my.png" << "Stage" << "my.png";
        QTest::newRow("empty field") << "" << "Stage" << "Stage-outline.png";
        QTest::newRow("nothing known") << "" << "" << "-outline.png";
        QTest::newRow("no extension added") << "plain" << "Stage" << "plain";
        QTest::newRow("blanks kept") << " spaced .png " << "Stage" << " spaced .png ";
        QTest::newRow("dots inside a name") << "..png" << "Stage" << "..png";
    }

    void targetName()
    {
        QFETCH(QString, field);
        QFETCH(QString, preset);
        QFETCH(QString, written);
        w->strPresetName = preset;
        setTarget(field);
        exportNow();
        QCOMPARE(message(), QStringLiteral("OUTLINE EXPORTED"));
        // Quellmap.png is always written beside the target file, and nothing else appears.
        QStringList expected{QStringLiteral("Quellmap.png"), written};
        expected.sort();
        QCOMPARE(entriesBelow(outlines()), expected);
        QVERIFY(bytesOf(outlines() + QLatin1Char('/') + written).startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(w->exportedFile, outlines() + QLatin1Char('/') + written);
    }

    void targetNameOutsideTheFolderWritesNothing_data()
    {
        QTest::addColumn<QString>("field");
        // Separators, absolute paths, the dot names and control characters are all refused.
        QTest::newRow("parent") << "../x.png";
        QTest::newRow("subfolder") << "a/b.png";
        QTest::newRow("backslash") << "a\\b.png";
        QTest::newRow("absolute") << "/tmp/silhoda-x.png";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("NUL") << QStringLiteral("a.png") + QChar(0) + QStringLiteral("b");
        QTest::newRow("tab") << "a\tb.png";
        QTest::newRow("line break") << "a.png\n";
        QTest::newRow("delete") << "a\x7f.png";
    }

    void targetNameOutsideTheFolderWritesNothing()
    {
        QFETCH(QString, field);
        addRow(QStringLiteral("S"), QStringLiteral("1:1/5:5/"), kMark);
        setTarget(field);
        exportNow();
        QCOMPARE(message(), QStringLiteral("ERROR"));
        // The refusal still shows ERROR with the timer running, sets no indicators or exported
        // file, and creates nothing, not even the Outlines folder.
        QVERIFY(w->Timer2()->isActive());
        QVERIFY(!indicatorsShown());
        QVERIFY(w->exportedFile.isEmpty());
        QCOMPARE(entriesBelow(fake->documents), QStringList());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/silhoda-x.png")));
    }

    void anyFailedSaveIsAnError_data()
    {
        QTest::addColumn<QString>("blocked");  // made a folder, so saving there fails
        QTest::newRow("target name") << "outline.png";
        QTest::newRow("Quellmap.png") << "Quellmap.png";
    }

    void anyFailedSaveIsAnError()
    {
        QFETCH(QString, blocked);
        // A first export succeeds; then something of each name exists, yet
        // one of the saves cannot be made.
        exportNow();
        QCOMPARE(message(), QStringLiteral("OUTLINE EXPORTED"));
        const QString first = w->exportedFile;
        // Replacing one file with a folder of the same name makes that save fail on the second
        // export.
        QFile::remove(outlines() + QLatin1Char('/') + blocked);
        QVERIFY(QDir(outlines()).mkdir(blocked));
        // Stopped, so being active afterwards shows the error started it.
        w->Timer2()->stop();

        exportNow();
        QCOMPARE(message(), QStringLiteral("ERROR"));
        QVERIFY(w->Timer2()->isActive());
        // A failed export leaves exportedFile at the first export's path.
        QCOMPARE(w->exportedFile, first);
    }

    void failedWriteKeepsTheEarlierFiles()
    {
        QDir().mkpath(outlines());
        // Earlier files of known bytes, which must come through the failing export unchanged.
        const QByteArray earlier(4096, 'x');
        for (const char* name : {"Quellmap.png", "outline.png"}) {
            QFile file(outlines() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        w->intWidth = 400;
        w->intHeight = 300;
        addRow(QStringLiteral("S"), QStringLiteral("10:10/390:17/200:290/"), kMark);
        {
            // Writes beyond 40 bytes fail while the export runs; the limit ends with the block,
            // before any check.
            FileSizeLimit limit(40);
            exportNow();
        }
        QCOMPARE(message(), QStringLiteral("ERROR"));
        // No leftover file appears next to the two, and both keep their earlier bytes.
        QCOMPARE(entriesBelow(outlines()), (QStringList{QStringLiteral("Quellmap.png"), QStringLiteral("outline.png")}));
        QCOMPARE(bytesOf(outlines() + QStringLiteral("/Quellmap.png")), earlier);
        QCOMPARE(bytesOf(outlines() + QStringLiteral("/outline.png")), earlier);
    }

    void sizeOutOfRangeWritesNothing_data()
    {
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        // The picture is one pixel larger than the composition, so height 32767 needs 32768,
        // outside 1 to 32767, just as width −1 needs 0, below it.
        QTest::newRow("-1") << qint64(-1) << qint64(10);
        QTest::newRow("32767") << qint64(10) << qint64(32767);
        QTest::newRow("enormous") << std::numeric_limits<qint64>::max() << qint64(10);
    }

    void sizeOutOfRangeWritesNothing()
    {
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        w->intWidth = width;
        w->intHeight = height;
        // Cleared so the single expected line is the export's own.
        fake->logLines.clear();
        exportNow();
        QCOMPARE(message(), QStringLiteral("ERROR"));
        QVERIFY(w->Timer2()->isActive());
        QCOMPARE(entriesBelow(fake->documents), QStringList());
        // The user sees "ERROR"; the log says why.
        QCOMPARE(fake->logLines.size(), 1);
        QVERIFY(fake->logLines.at(0).startsWith(
            QStringLiteral("Routine: SilhodaTool.cmdSavePIC Error: Width/Height needs to be in the range 1-32767")));
    }

    void unknownDocumentsFolderWritesNothing()
    {
        // With the Documents folder unknown, the export must fail rather than write anywhere.
        fake->documents.clear();
        exportNow();
        QCOMPARE(message(), QStringLiteral("ERROR"));
        // Nothing lands anywhere, not even relative to the working folder;
        // the preferences store is the window's own and not the export's.
        QStringList entries = entriesBelow(fake->root.path());
        // removeAll does nothing when the store file was never made, so the check holds either
        // way.
        entries.removeAll(QStringLiteral("config/TestPref.db"));
        QCOMPARE(entries, (QStringList{QStringLiteral("Documents"), QStringLiteral("config")}));
    }
};

SILHODA_TEST_MAIN(TestExport)

#include "tst_export.moc"
