/*
 * Tests the version chooser window: its title, size, colours and missing maximise/minimise
 * buttons; the position, parent and styling of its seven controls; how its artwork text decodes
 * into pictures; and what happens when a version is chosen or the window is closed. Releasing a
 * click on any part of a tile opens the main tool with that tile's version string and hides the
 * chooser. Closing the chooser while no main window exists quits with code 0. Opening it centres
 * it vertically on the screen. Each test builds the chooser fresh through instance(), against a
 * new FakePlatform.
 */
#include "app/artwork.h"
#include "app/kumbraselector.h"
#include "ui/controls.h"
#include "ui/silhodatool.h"

#include "fakeplatform.h"
#include "testmain.h"

#include <memory>

class TestKumbraSelector : public QObject {
    Q_OBJECT

private slots:
    // The fake exists before any window is built, so a test can change its fields (as
    // openCentresVertically does with screenHeight) before the first instance() call.
    void init() { fake = std::make_unique<FakePlatform>(); }
    void cleanup()
    {
        // Both singletons are destroyed before the fake is reset, so no window outlives the
        // platform it was built on, and the next test's instance() builds a new chooser.
        SilhodaTool::destroyInstance();
        KumbraSelector::destroyInstance();
        fake.reset();
    }

    void window();
    void controls_data();
    void controls();
    void artwork_data();
    void artwork();
    void canvasesShowTheirArtwork();
    void choosing_data();
    void choosing();
    void closingQuitsWithoutMainWindow();
    void openCentresVertically_data();
    void openCentresVertically();

private:
    std::unique_ptr<FakePlatform> fake;
};

void TestKumbraSelector::window()
{
    KumbraSelector* chooser = KumbraSelector::instance();
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Mirevant Kumbra Silhoda"));
    QCOMPARE(chooser->content()->size(), QSize(600, 400));
    QVERIFY(chooser->isVisible());
    QVERIFY(!(chooser->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(chooser->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(chooser->content()->palette().color(QPalette::Window), QColor(0x41, 0x42, 0x45));

    // Made in table order, each under the name (and index) it is found by.
    QStringList made;
    // A control with an index is listed as Name$Index, the same form controlByReference accepts in
    // controls().
    for (Control* c : chooser->controls())
        made << (c->Index == kNoIndex ? c->Name : QStringLiteral("%1$%2").arg(c->Name).arg(c->Index));
    QCOMPARE(made, QStringList({"lblDecor$0", "btnKumbra6", "lblDecor$2", "canvasKumbra6", "btnKumbra7",
                                "lblDecor$1", "canvasKumbra7"}));
}

void TestKumbraSelector::controls_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QRect>("windowRect");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");  // labels only

    // Each rectangle is relative to the content widget, even for nested controls. For example,
    // canvasKumbra6 at (164, 182) sits 22 px right of and 17 px below its tile at (142, 165). An
    // empty parent means the content widget itself.
    QTest::newRow("heading") << "lblDecor$0" << QRect(44, 75, 512, 69) << "" << "WHAT'S YOUR MOOD TODAY?";
    QTest::newRow("tile 6") << "btnKumbra6" << QRect(142, 165, 143, 143) << "" << "";
    QTest::newRow("caption 6") << "lblDecor$2" << QRect(181, 284, 70, 20) << "btnKumbra6" << "KUMBRA 6";
    QTest::newRow("icon 6") << "canvasKumbra6" << QRect(164, 182, 100, 100) << "btnKumbra6" << "";
    QTest::newRow("tile 7") << "btnKumbra7" << QRect(321, 165, 143, 143) << "" << "";
    QTest::newRow("caption 7") << "lblDecor$1" << QRect(360, 284, 70, 20) << "btnKumbra7" << "KUMBRA 7";
    QTest::newRow("icon 7") << "canvasKumbra7" << QRect(344, 182, 100, 100) << "btnKumbra7" << "";
}

void TestKumbraSelector::controls()
{
    QFETCH(QString, reference);
    QFETCH(QRect, windowRect);
    QFETCH(QString, parent);
    QFETCH(QString, caption);

    KumbraSelector* chooser = KumbraSelector::instance();
    Control* control = chooser->controlByReference(reference);
    QWidget* w = control->widget();
    QVERIFY(w);
    // Captions and icons must be children of their tile's widget, not of the content, so clicks on
    // them reach the tile.
    QWidget* expectedParent = parent.isEmpty() ? chooser->content() : chooser->ControlByName(parent)->widget();
    QCOMPARE(w->parentWidget(), expectedParent);
    // mapTo content turns a nested child's origin into the content's frame, so every row's
    // rectangle is compared in one coordinate system.
    QCOMPARE(QRect(w->mapTo(chooser->content(), QPoint(0, 0)), w->size()), windowRect);
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    // Every control is anchored left and top only, so resizing the window would not move or
    // stretch it.
    QVERIFY(control->lockLeft && control->lockTop && !control->lockRight && !control->lockBottom);

    if (auto* label = dynamic_cast<LabelControl*>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->textAlignment(), 2);
        QCOMPARE(label->textColor(), qRgb(0xFF, 0xFF, 0xFF));
        // Only the heading uses 30 px. Both captions use 15 px.
        QCOMPARE(label->labelFont().pixelSize(), reference == QLatin1String("lblDecor$0") ? 30 : 15);
    } else {
        // Every control that is not a label, tiles and icons alike, must be a canvas that never
        // takes keyboard focus.
        QVERIFY(dynamic_cast<CanvasControl*>(control));
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }
}

void TestKumbraSelector::artwork_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    QTest::newRow("logo") << logoPictureText() << QSize(208, 32);
    QTest::newRow("version 6 icon") << kumbra6IconText() << QSize(100, 100);
    QTest::newRow("version 7 icon") << kumbra7IconText() << QSize(100, 100);
}

void TestKumbraSelector::artwork()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);

    // The picture is decoded straight from the artwork text, the same call the canvases' handlers
    // use.
    const QImage picture = App::instance()->cmdStringToPicture(text);
    QCOMPARE(picture.size(), size);
    QVERIFY(picture.hasAlphaChannel());
    // Drawn on a transparent ground: the corner shows what lies behind.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    // An empty log means decoding the text reported nothing.
    QVERIFY(fake->logLines.isEmpty());
}

void TestKumbraSelector::canvasesShowTheirArtwork()
{
    // Each canvas gets its picture from its Open handler, as decoded from the
    // program's own artwork: the chooser's two version icons and, once a
    // version is chosen, the main window's logo.
    KumbraSelector* chooser = KumbraSelector::instance();
    // Choosing version 7 creates the main tool, whose logo canvas is then checked alongside the
    // chooser's two icons.
    QTest::mouseClick(chooser->ControlByName(QStringLiteral("btnKumbra7"))->widget(), Qt::LeftButton);
    QVERIFY(SilhodaTool::exists());
    const struct {
        CanvasControl* canvas;
        QString text;
        QSize size;
    } shown[] = {
        {kindCheck<CanvasControl>(chooser->ControlByName(QStringLiteral("canvasKumbra6"))), kumbra6IconText(),
         QSize(100, 100)},
        {kindCheck<CanvasControl>(chooser->ControlByName(QStringLiteral("canvasKumbra7"))), kumbra7IconText(),
         QSize(100, 100)},
        {SilhodaTool::instance()->canvasLogo(), logoPictureText(), QSize(208, 32)},
    };
    for (const auto& s : shown) {
        const QImage backdrop = s.canvas->backdrop();
        QVERIFY2(!backdrop.isNull(), qPrintable(s.canvas->Name));
        QCOMPARE(backdrop.size(), s.size);
        const QImage art = App::instance()->cmdStringToPicture(s.text).convertToFormat(QImage::Format_ARGB32);
        // Both images are converted to ARGB32 first, so a difference in pixel format alone cannot
        // fail the comparison.
        QVERIFY(backdrop.convertToFormat(QImage::Format_ARGB32) == art);
    }
    QVERIFY(fake->logLines.isEmpty());
}

void TestKumbraSelector::choosing_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("hostVersion");

    // The tile, its caption and its icon all choose the same version: 7 gives "Kumbra", 6 gives
    // "Kumbra 6".
    QTest::newRow("tile 7") << "btnKumbra7" << "Kumbra";
    QTest::newRow("caption of 7") << "lblDecor$1" << "Kumbra";
    QTest::newRow("icon of 7") << "canvasKumbra7" << "Kumbra";
    QTest::newRow("tile 6") << "btnKumbra6" << "Kumbra 6";
    QTest::newRow("caption of 6") << "lblDecor$2" << "Kumbra 6";
    QTest::newRow("icon of 6") << "canvasKumbra6" << "Kumbra 6";
}

void TestKumbraSelector::choosing()
{
    QFETCH(QString, pressed);
    QFETCH(QString, hostVersion);

    KumbraSelector* chooser = KumbraSelector::instance();
    QWidget* target = chooser->controlByReference(pressed)->widget();

    // A press alone must not choose. Only the release that completes the click does.
    QTest::mousePress(target, Qt::LeftButton);
    QVERIFY2(!SilhodaTool::exists(), "the press alone chooses nothing");
    QTest::mouseRelease(target, Qt::LeftButton);

    QVERIFY(SilhodaTool::exists());
    QCOMPARE(SilhodaTool::instance()->strKumbraVer, hostVersion);
    QVERIFY(SilhodaTool::instance()->isVisible());
    // After the choice the chooser still exists but is hidden, and the program does not quit.
    QVERIFY(KumbraSelector::exists());
    QVERIFY(!chooser->isVisible());
    QVERIFY(fake->quits.isEmpty());
}

void TestKumbraSelector::closingQuitsWithoutMainWindow()
{
    KumbraSelector* chooser = KumbraSelector::instance();
    // close() must succeed and record exactly one quit, with code 0, without creating the main
    // tool.
    QVERIFY(chooser->close());
    QCOMPARE(fake->quits, QVector<int>({0}));
    QVERIFY(!SilhodaTool::exists());
}

void TestKumbraSelector::openCentresVertically_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("top");

    // The expected top is (screen height - 400) / 2 in integer arithmetic: (1080 - 400) / 2 = 340,
    // (1081 - 400) / 2 = 340 (680.5 truncated), and (300 - 400) / 2 = -50, so a short screen
    // pushes the top above zero.
    QTest::newRow("1080") << 1080 << 340;
    QTest::newRow("odd height cuts toward zero") << 1081 << 340;
    QTest::newRow("screen smaller than window") << 300 << -50;
}

void TestKumbraSelector::openCentresVertically()
{
    QFETCH(int, screenHeight);
    QFETCH(int, top);

    fake->screenHeight = screenHeight;
    KumbraSelector* chooser = KumbraSelector::instance();
    QCOMPARE(chooser->Top(), top);

    // Opening again from elsewhere moves only the top edge.
    chooser->move(77, 5);
    // Event_Open recomputes the top from the screen height and leaves x at the 77 it was moved to.
    chooser->Event_Open();
    QCOMPARE(chooser->Top(), top);
    QCOMPARE(chooser->x(), 77);
}

SILHODA_TEST_MAIN(TestKumbraSelector)
#include "tst_kumbraselector.moc"
