/*
 * Tests the application object against a fresh fake platform for each test. The start-up choice
 * between the main window, the version chooser and quitting is made from what exists in the fake
 * Documents folder. The Base64 picture conversions run both ways, and a failed decode writes one
 * log line. The File menu's Quit action is enabled only while the main window exists. cleanup
 * destroys both window singletons and then the fake, so no window outlives the platform it was
 * made on.
 */
#include "app/kumbraselector.h"
#include "app/mainmenubar.h"
#include "ui/silhodatool.h"

#include "fakeplatform.h"
#include "testmain.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <memory>

namespace {
// A picture with partly transparent pixels, so a codec that drops alpha shows.
QImage translucentPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // For a 100 by 100 picture the rectangle covers (10, 10) to (59, 59) at alpha 128, and
    // everything else stays at alpha 0.
    p.fillRect(QRect(QPoint(10, 10), size / 2), QColor(200, 40, 40, 128));
    return picture;
}

QString base64Png(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Base64 is plain ASCII, so Latin-1 turns it into text unchanged.
    return QString::fromLatin1(png.toBase64());
}
}  // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void init() { fake = std::make_unique<FakePlatform>(); }
    void cleanup()
    {
        SilhodaTool::destroyInstance();
        KumbraSelector::destroyInstance();
        fake.reset();
    }

    void startupDecision_data();
    void startupDecision();
    void stringToPictureFailures_data();
    void stringToPictureFailures();
    void stringToPictureKeepsAlpha();
    void pictureToString();
    void quitMenu();
    void everyWindowShowsTheMenu();

private:
    std::unique_ptr<FakePlatform> fake;
};

void TestApp::startupDecision_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("mainVersion");  // empty: no main window
    QTest::addColumn<bool>("chooser");

    const QString v6 = QStringLiteral("Mirevant Kumbra 6");
    const QString v7 = QStringLiteral("Mirevant Kumbra");
    // Only both versions together expect the chooser and no main window; one version alone expects
    // the main window naming it; nothing, or only names that do not match, expects the closing
    // message and a quit with code 0.
    QTest::newRow("0: none") << QStringList() << QStringList() << "" << false;
    QTest::newRow("1: version 6") << QStringList{v6} << QStringList() << "Kumbra 6" << false;
    // A plain file with the version 6 name counts as found, just as a folder does.
    QTest::newRow("1: version 6 as a plain file") << QStringList() << QStringList{v6} << "Kumbra 6" << false;
    QTest::newRow("2: version 7") << QStringList{v7} << QStringList() << "Kumbra" << false;
    QTest::newRow("3: both") << QStringList{v6, v7} << QStringList() << "" << true;
    QTest::newRow("0: other names only") << QStringList{"Mirevant", "Mirevant Kumbra 7"} << QStringList() << ""
                                         << false;
}

void TestApp::startupDecision()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, mainVersion);
    QFETCH(bool, chooser);

    const QDir documents(fake->documents);
    for (const QString& name : folders)
        QVERIFY(documents.mkpath(name));
    for (const QString& name : files) {
        // Opening for writing creates an empty file of that name.
        QFile file(documents.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Runs the start-up choice against the folder prepared above.
    App::instance()->Event_Open();

    QCOMPARE(SilhodaTool::exists(), !mainVersion.isEmpty());
    if (!mainVersion.isEmpty()) {
        QCOMPARE(SilhodaTool::instance()->strKumbraVer, mainVersion);
        QVERIFY(SilhodaTool::instance()->isVisible());
    }
    QCOMPARE(KumbraSelector::exists(), chooser);
    if (chooser)
        QVERIFY(KumbraSelector::instance()->isVisible());

    if (mainVersion.isEmpty() && !chooser) {
        QCOMPARE(fake->messages, QStringList{"Mirevant not found! - Closing Application..."});
        QCOMPARE(fake->quits, QVector<int>({0}));
    } else {
        QVERIFY(fake->quits.isEmpty());
    }
}

void TestApp::stringToPictureFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");

    // Empty text gives a null picture with no log line; every other row here expects exactly one
    // line.
    QTest::newRow("empty text is no picture, silently") << "" << false;
    QTest::newRow("malformed Base64") << "@@@" << true;
    QTest::newRow("Base64 of bytes that are no picture")
        << QString::fromLatin1(QByteArray("just some text, not a PNG").toBase64()) << true;
    // Sixty Base64 characters decode to 45 bytes, the start of a PNG that cannot make a whole
    // picture.
    QTest::newRow("truncated PNG") << base64Png(translucentPicture(QSize(40, 40))).left(60) << true;
}

void TestApp::stringToPictureFailures()
{
    QFETCH(QString, text);
    QFETCH(bool, logged);

    QVERIFY(App::instance()->cmdStringToPicture(text).isNull());
    if (!logged) {
        QVERIFY(fake->logLines.isEmpty());
        return;
    }
    QCOMPARE(fake->logLines.size(), 1);
    const QString line = fake->logLines.first();
    // The line names the routine, then the error, then a carriage return before the reason.
    QVERIFY2(line.startsWith(QLatin1String("Routine: App.cmdStringToPicture Error: ")), qPrintable(line));
    QVERIFY2(line.contains(QLatin1String("\rReason: ")), qPrintable(line));
}

void TestApp::stringToPictureKeepsAlpha()
{
    const QImage original = translucentPicture(QSize(100, 100));
    const QImage decoded = App::instance()->cmdStringToPicture(base64Png(original));
    QCOMPARE(decoded.size(), QSize(100, 100));
    QVERIFY(decoded.hasAlphaChannel());
    QCOMPARE(qAlpha(decoded.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(decoded.pixel(20, 20)), 128);
    QVERIFY(fake->logLines.isEmpty());
}

void TestApp::pictureToString()
{
    // A null picture turns into empty text.
    QCOMPARE(App::instance()->cmdPictureToString(QImage()), QString());

    const QImage original = translucentPicture(QSize(64, 48));
    const QString text = App::instance()->cmdPictureToString(original);
    QVERIFY(!text.isEmpty());
    // The text is one unbroken line.
    QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
    const QImage back = App::instance()->cmdStringToPicture(text);
    QCOMPARE(back.size(), original.size());
    // Both sides are converted to one format, so pixel values are compared rather than storage
    // formats.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), original.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(fake->logLines.isEmpty());
}

void TestApp::quitMenu()
{
    MainMenuBar& menu = MainMenuBar::instance();
    QCOMPARE(menu.FileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(menu.mnuQuit->text(), QStringLiteral("Quit Silhoda"));
    QVERIFY2(!menu.mnuQuit->isEnabled(), "no window has registered a handler yet");

    // Making the main window registers the Quit handler; triggering it records one quit with code
    // 0 on the fake.
    SilhodaTool::instance();
    QVERIFY(menu.mnuQuit->isEnabled());
    menu.mnuQuit->trigger();
    QCOMPARE(fake->quits, QVector<int>({0}));

    SilhodaTool::destroyInstance();
    QVERIFY2(!menu.mnuQuit->isEnabled(), "the handler goes with the main window");
}

void TestApp::everyWindowShowsTheMenu()
{
    QMenu* file = MainMenuBar::instance().FileMenu;
    // Each window's menu bar holds exactly one action, and that action is the shared File menu.
    const QList<QMainWindow*> windows{SilhodaTool::instance(), KumbraSelector::instance()};
    for (QMainWindow* window : windows) {
        const QList<QAction*> shown = window->menuBar()->actions();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->menu(), file);
        QCOMPARE(shown.first()->text(), QStringLiteral("&File"));
    }
}

SILHODA_TEST_MAIN(TestApp)
#include "tst_app.moc"
