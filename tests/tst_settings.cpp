// The settings panel as a user meets it: stored line width and fill brought
// back at start, the "-"/"+" and DISABLE/ENABLE buttons, the composition size
// fields and IMPORT. The settings go through a real settings file in the fake
// platform's preferences folder.
#include "fakeplatform.h"
#include "testmain.h"

#include "app/pref.h"
#include "ui/controls.h"
#include "ui/customcbuttonx.h"
#include "ui/silhodatool.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace {
// Pixel colours expected at (2, 2) of a fill button's picture when it is latched and when it is
// idle. verifyFillLatch compares against them exactly, so they must match how the button draws
// itself.
constexpr QRgb kLatched = 0xFF555599;
constexpr QRgb kIdle = 0xFF000000;

// A missing key is a null text in the tables below.
void storeSetting(const QString& key, const QString& value)
{
    // A null QString marks a key the data row leaves unset, so nothing is written. An empty but
    // non-null "" is still stored, which is how the "empty width keeps 10" row differs from
    // "nothing stored".
    if (value.isNull())
        return;
    // Init is called here because init() closes the store before every test, and seeding happens
    // before openWindow.
    Pref::Init();
    Pref::Value(key, value);
}

// What the settings file holds for the key, read back from the file.
std::optional<QString> storedSetting(const QString& key)
{
    // Returning std::optional lets a test compare with std::nullopt to assert that a key was never
    // written at all.
    Pref::Init();
    return Pref::Value(key);
}

// QTest::mouseClick presses and releases at the widget's centre by default.
void click(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton);
}

// Forces both export indicators visible so that indicatorsHidden afterwards proves the action hid
// them; without this the check would pass trivially.
void showIndicators(SilhodaTool* w)
{
    w->GuiLabelFileExists()->setVisible(true);
    w->btnShow()->setVisible(true);
}

// Tells one preview from the next: every redraw hands its canvas a new picture.
qint64 previewKey(SilhodaTool* w)
{
    // QImage::cacheKey differs for a newly drawn image, so comparing the key before and after a
    // click detects a redraw even when the picture looks the same.
    return w->canvasPreview()->backdrop().cacheKey();
}

bool indicatorsHidden(SilhodaTool* w)
{
    // isVisibleTo(w) judges visibility relative to the window, so the result does not depend on
    // whether the window itself is shown on screen.
    return !w->GuiLabelFileExists()->isVisibleTo(w) && !w->btnShow()->isVisibleTo(w);
}

// Exactly one fill button is latched, and its picture says so.
void verifyFillLatch(SilhodaTool* w, bool enableLatched)
{
    // Index 0 is DISABLE and 1 is ENABLE, the same numbering fillButtons_data uses.
    CustomcButtonX* disable = w->btnEnableFill(0);
    CustomcButtonX* enable = w->btnEnableFill(1);
    // State 2 is latched and 0 is idle. Callers pass fill == 1, so any other restored fill, such
    // as 2 or -1, expects DISABLE latched.
    QCOMPARE(disable->State, qint64(enableLatched ? 0 : 2));
    QCOMPARE(enable->State, qint64(enableLatched ? 2 : 0));
    QCOMPARE(disable->backdrop().pixel(2, 2), enableLatched ? kIdle : kLatched);
    QCOMPARE(enable->backdrop().pixel(2, 2), enableLatched ? kLatched : kIdle);
}
}  // namespace

// Each test function (and each data row) gets a fresh FakePlatform and a closed store from init().
// cleanup() tears everything down again, so no window or settings carry over between tests.
class TestSettings : public QObject {
    Q_OBJECT

    FakePlatform* fake = nullptr;
    // Set only by openWindow and reset in cleanup, so it never points at a destroyed singleton in
    // a later test.
    SilhodaTool* w = nullptr;

    // The window is a singleton that picks up stored settings when created, so any storeSetting
    // seeding must come before this call.
    SilhodaTool* openWindow()
    {
        w = SilhodaTool::instance();
        return w;
    }

private slots:
    void init()
    {
        // Closing before the new fake exists means no store opened against an earlier fake's
        // folder stays in use.
        Pref::Close();
        fake = new FakePlatform();
    }

    void cleanup()
    {
        // The window is destroyed first, then the store is closed, and only then is the fake
        // deleted.
        SilhodaTool::destroyInstance();
        w = nullptr;
        Pref::Close();
        delete fake;
    }

    void firstStartCreatesTheStore()
    {
        const QString file = fake->preferences + QStringLiteral("/TestPref.db");
        QVERIFY(!QFileInfo::exists(file));
        openWindow();
        // Opening the window alone creates the file, although no key is written (intLineWidth
        // stays absent below).
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(w->intLineWidth, qint64(10));
        QCOMPARE(w->intEnableFill, qint64(0));
        QCOMPARE(w->GuiLabelLineWidth()->text(), QStringLiteral("10"));
        verifyFillLatch(w, false);
        QCOMPARE(storedSetting(QStringLiteral("intLineWidth")), std::nullopt);
        QCOMPARE(fake->logLines, QStringList());
    }

    // Width text that is empty, "0" or non-numeric keeps the default 10, while a leading number is
    // read and its fraction cut: "12abc" gives 12, and "0.5" passes the zero test yet cuts to 0.
    // Fill has no such guard: "abc" gives 0, "-1" stays -1, "1.7" gives 1. Neither value is
    // range-checked.
    void restoring_data()
    {
        QTest::addColumn<QString>("storedWidth");
        QTest::addColumn<QString>("storedFill");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("fill");

        // A default-constructed QString is null, so storeSetting skips the key entirely.
        const QString missing;
        QTest::newRow("nothing stored") << missing << missing << qint64(10) << qint64(0);
        QTest::newRow("empty width keeps 10") << "" << "1" << qint64(10) << qint64(1);
        QTest::newRow("0 keeps 10") << "0" << "2" << qint64(10) << qint64(2);
        QTest::newRow("abc keeps 10") << "abc" << "-1" << qint64(10) << qint64(-1);
        QTest::newRow("12abc") << "12abc" << "1.7" << qint64(12) << qint64(1);
        QTest::newRow("250 unbounded") << "250" << missing << qint64(250) << qint64(0);
        QTest::newRow("-3 unbounded") << "-3" << "0" << qint64(-3) << qint64(0);
        QTest::newRow("0.5 is not 0 and cuts to 0") << "0.5" << "abc" << qint64(0) << qint64(0);
        QTest::newRow("huge width") << "1000000" << "1" << qint64(1000000) << qint64(1);
        // 1e30 lies outside qint64, so width clamps to the largest value and fill (-1e30) to the
        // smallest.
        QTest::newRow("beyond 64 bits saturates")
            << "1e30" << "-1e30" << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min();
    }

    void restoring()
    {
        QFETCH(QString, storedWidth);
        QFETCH(QString, storedFill);
        QFETCH(qint64, width);
        QFETCH(qint64, fill);

        storeSetting(QStringLiteral("intLineWidth"), storedWidth);
        storeSetting(QStringLiteral("intFillState"), storedFill);
        openWindow();

        QCOMPARE(w->intLineWidth, width);
        // The label shows the restored number unchanged, e.g. "-3" or "250", since no range is
        // applied at start.
        QCOMPARE(w->GuiLabelLineWidth()->text(), QString::number(width));
        QCOMPARE(w->intEnableFill, fill);
        verifyFillLatch(w, fill == 1);
        QCOMPARE(fake->logLines, QStringList());
    }

    // "-" stops at 1 and "+" at 100, but an out-of-range start is treated asymmetrically. From
    // 150, "+" snaps to 100 while "-" only steps to 149. From -5, "-" snaps to 1 while "+" steps
    // to -4. At the qint64 maximum "+" gives 100 instead of overflowing, and "-" gives max - 1.
    void lineWidthButtons_data()
    {
        QTest::addColumn<QString>("storedWidth");
        QTest::addColumn<int>("button");  // 1 "-", 2 "+"
        QTest::addColumn<int>("presses");
        QTest::addColumn<qint64>("width");

        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("+ from 10") << QString() << 2 << 1 << qint64(11);
        QTest::newRow("+ at 100 stays") << "100" << 2 << 1 << qint64(100);
        QTest::newRow("- at 1 stays") << "1" << 1 << 1 << qint64(1);
        // Nine presses take 10 down to 1; the tenth row shows a further press leaves it at 1.
        QTest::newRow("nine - from 10") << QString() << 1 << 9 << qint64(1);
        QTest::newRow("tenth - stays 1") << QString() << 1 << 10 << qint64(1);
        QTest::newRow("stored 150, +") << "150" << 2 << 1 << qint64(100);
        QTest::newRow("stored 150, -") << "150" << 1 << 1 << qint64(149);
        QTest::newRow("stored -5, -") << "-5" << 1 << 1 << qint64(1);
        QTest::newRow("stored -5, +") << "-5" << 2 << 1 << qint64(-4);
        QTest::newRow("stored 0.5 (0), -") << "0.5" << 1 << 1 << qint64(1);
        QTest::newRow("largest, +") << QString::number(max) << 2 << 1 << qint64(100);
        QTest::newRow("largest, -") << QString::number(max) << 1 << 1 << max - 1;
        QTest::newRow("smallest, -") << "-1e30" << 1 << 1 << qint64(1);
    }

    void lineWidthButtons()
    {
        QFETCH(QString, storedWidth);
        QFETCH(int, button);
        QFETCH(int, presses);
        QFETCH(qint64, width);

        storeSetting(QStringLiteral("intLineWidth"), storedWidth);
        openWindow();
        // The indicators are reshown and the preview key retaken on each pass, so every single
        // click is checked, not only the last.
        for (int i = 0; i < presses; ++i) {
            showIndicators(w);
            const qint64 preview = previewKey(w);
            click(w->btnLineWidth(button));
            // Every release redraws the preview and hides the export
            // indicators, also at a bound.
            QVERIFY(previewKey(w) != preview);
            QVERIFY(indicatorsHidden(w));
        }

        QCOMPARE(w->intLineWidth, width);
        QCOMPARE(w->GuiLabelLineWidth()->text(), QString::number(width));
        // Each press stores the new width as decimal text, while the fill key stays unwritten.
        QCOMPARE(storedSetting(QStringLiteral("intLineWidth")), QString::number(width));
        QCOMPARE(storedSetting(QStringLiteral("intFillState")), std::nullopt);
        QCOMPARE(w->intEnableFill, qint64(0));
        QCOMPARE(fake->logLines, QStringList());
    }

    void fillButtons_data()
    {
        QTest::addColumn<QString>("storedFill");
        QTest::addColumn<int>("button");  // 0 DISABLE, 1 ENABLE
        QTest::addColumn<qint64>("fill");

        // At default the fill is 0, so DISABLE is already latched. Stored "2" latches DISABLE at
        // start, and either button then replaces it with 0 or 1.
        QTest::newRow("ENABLE from default") << QString() << 1 << qint64(1);
        QTest::newRow("DISABLE when already latched") << QString() << 0 << qint64(0);
        QTest::newRow("ENABLE when already latched") << "1" << 1 << qint64(1);
        QTest::newRow("DISABLE after ENABLE") << "1" << 0 << qint64(0);
        QTest::newRow("stored 2, ENABLE") << "2" << 1 << qint64(1);
        QTest::newRow("stored 2, DISABLE") << "2" << 0 << qint64(0);
    }

    void fillButtons()
    {
        QFETCH(QString, storedFill);
        QFETCH(int, button);
        QFETCH(qint64, fill);

        storeSetting(QStringLiteral("intFillState"), storedFill);
        openWindow();
        showIndicators(w);
        const qint64 preview = previewKey(w);
        click(w->btnEnableFill(button));
        // Redrawn also when the latch stays.
        QVERIFY(previewKey(w) != preview);

        QCOMPARE(w->intEnableFill, fill);
        verifyFillLatch(w, fill == 1);
        // The button's value is stored even when that button was already latched.
        QCOMPARE(storedSetting(QStringLiteral("intFillState")), QString::number(fill));
        QCOMPARE(storedSetting(QStringLiteral("intLineWidth")), std::nullopt);
        QVERIFY(indicatorsHidden(w));
        QCOMPARE(w->intLineWidth, qint64(10));
    }

    // Three "+" take 10 to 13 and ENABLE sets 1. Destroying the window and closing the store
    // before reopening proves the values come back from the file rather than from memory.
    void settingsOutlastTheRun()
    {
        openWindow();
        for (int i = 0; i < 3; ++i)
            click(w->btnLineWidth(2));
        click(w->btnEnableFill(1));
        SilhodaTool::destroyInstance();
        Pref::Close();

        openWindow();
        QCOMPARE(w->intLineWidth, qint64(13));
        QCOMPARE(w->GuiLabelLineWidth()->text(), QStringLiteral("13"));
        QCOMPARE(w->intEnableFill, qint64(1));
        verifyFillLatch(w, true);
    }

    void settingsWithoutAStore()
    {
        // No preferences folder: nothing can be stored, yet the buttons work.
        fake->preferences.clear();
        openWindow();
        QCOMPARE(w->intLineWidth, qint64(10));
        verifyFillLatch(w, false);
        showIndicators(w);
        click(w->btnLineWidth(1));
        click(w->btnEnableFill(1));
        // One "-" from the default 10 gives 9, and the label follows even with no store.
        QCOMPARE(w->intLineWidth, qint64(9));
        QCOMPARE(w->GuiLabelLineWidth()->text(), QStringLiteral("9"));
        verifyFillLatch(w, true);
        QVERIFY(indicatorsHidden(w));
        QCOMPARE(fake->logLines, QStringList());
    }

    // A field's leading number is read and its fraction cut: "12.7" gives 12 and "-0.5" gives 0.
    // Leading letters or an empty field read as 0, "-5" and "40000" pass unchecked, and a 20-digit
    // number clamps to the qint64 maximum. heightLast swaps the typing order to show the result
    // does not depend on it.
    void sizeFields_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("heightLast");  // which field the user types into last
        QTest::addColumn<qint64>("intWidth");
        QTest::addColumn<qint64>("intHeight");

        QTest::newRow("1920 x 1080") << "1920" << "1080" << true << qint64(1920) << qint64(1080);
        QTest::newRow("fractions cut") << "12.7" << "-0.5" << true << qint64(12) << qint64(0);
        QTest::newRow("letters after") << "1920px" << "1080" << false << qint64(1920) << qint64(1080);
        QTest::newRow("letters first, empty") << "px1920" << "" << true << qint64(0) << qint64(0);
        QTest::newRow("abc") << "abc" << "768" << false << qint64(0) << qint64(768);
        QTest::newRow("negative, no range test") << "-5" << "40000" << true << qint64(-5) << qint64(40000);
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << "1" << false
                                        << std::numeric_limits<qint64>::max() << qint64(1);
    }

    void sizeFields()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, heightLast);
        QFETCH(qint64, intWidth);
        QFETCH(qint64, intHeight);

        openWindow();
        // Select-all plus Backspace clears the old text through a real key event. keyClicks then
        // types character by character, so the field's handlers see every intermediate text, not
        // just the final one.
        auto type = [](TextFieldControl* field, const QString& text) {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
        };
        showIndicators(w);
        if (heightLast) {
            type(w->guiTextCompWIdth(), width);
            type(w->guiTextCompHeight(), height);
        } else {
            type(w->guiTextCompHeight(), height);
            type(w->guiTextCompWIdth(), width);
        }
        QCOMPARE(w->intWidth, intWidth);
        QCOMPARE(w->intHeight, intHeight);
        QVERIFY(indicatorsHidden(w));
        // The fields show what was typed, not the number read from it.
        QCOMPARE(w->guiTextCompWIdth()->text(), width);
        QCOMPARE(w->guiTextCompHeight()->text(), height);

        // Only moving the caret, with no number changed, hides them again.
        showIndicators(w);
        // Home only moves the caret, yet the indicators must hide again while both numbers stay as
        // they were.
        QTest::keyClick(w->guiTextCompWIdth(), Qt::Key_Home);
        QVERIFY(indicatorsHidden(w));
        QCOMPARE(w->intWidth, intWidth);
        QCOMPARE(w->intHeight, intHeight);
        // A size the preview cannot take is the renderer's to report; no
        // handler fails on the way.
        for (const QString& line : std::as_const(fake->logLines))
            QVERIFY2(line.startsWith(QStringLiteral("Routine: SilhodaTool.cmdDrawSlices Error: ")), qPrintable(line));
    }

    void sizeEditReadsBothFields_data()
    {
        QTest::addColumn<bool>("heightTyped");  // else the width is typed
        QTest::newRow("height typed") << true;
        QTest::newRow("width typed") << false;
    }

    void sizeEditReadsBothFields()
    {
        // The other field is written quietly, as no edit of its own would
        // read it: only the typed field's events can bring it in.
        QFETCH(bool, heightTyped);
        openWindow();
        TextFieldControl* typed = heightTyped ? w->guiTextCompHeight() : w->guiTextCompWIdth();
        TextFieldControl* quiet = heightTyped ? w->guiTextCompWIdth() : w->guiTextCompHeight();
        // setTextWithoutEvent fills the other field without running its handlers. A 640 x 480
        // result can then only come from the typed field's handler reading both fields.
        quiet->setTextWithoutEvent(heightTyped ? QStringLiteral("640") : QStringLiteral("480"));
        typed->setFocus();
        typed->selectAll();
        QTest::keyClick(typed, Qt::Key_Backspace);
        QTest::keyClicks(typed, heightTyped ? QStringLiteral("480") : QStringLiteral("640"));
        QCOMPARE(w->intWidth, qint64(640));
        QCOMPARE(w->intHeight, qint64(480));

        // Redrawn at that size: the 641 x 481 picture fitted to 646 x 485
        // and centred at x = 19 in the 684 x 485 canvas.
        const QImage preview = w->canvasPreview()->backdrop();
        QCOMPARE(preview.size(), QSize(684, 485));
        // Column 18 is the last background column before the picture and 665 the first after it:
        // 19 + 646 = 665, and (684 - 646) / 2 = 19.
        QCOMPARE(preview.pixel(18, 100), QRgb(0xFF000000));
        QCOMPARE(preview.pixel(19, 100), QRgb(0xFF0F190F));
        QCOMPARE(preview.pixel(664, 100), QRgb(0xFF0F190F));
        QCOMPARE(preview.pixel(665, 100), QRgb(0xFF000000));
    }

    // A cancelled dialog or a missing file leaves customFile as it was, and only an existing file
    // replaces it. In every row the timer ends up running, whatever its starting state, and no
    // message is shown.
    void import_data()
    {
        QTest::addColumn<QString>("earlierPick");
        QTest::addColumn<QString>("reply");  // empty: the dialog is cancelled
        QTest::addColumn<bool>("timerRunning");
        QTest::addColumn<QString>("customFile");

        const QString existing = QStringLiteral("EXISTING");
        QTest::newRow("cancelled") << "" << "" << true << "";
        QTest::newRow("cancelled keeps earlier pick") << existing << "" << false << existing;
        QTest::newRow("existing file") << "" << existing << false << existing;
        QTest::newRow("existing file, timer running") << "" << existing << true << existing;
        QTest::newRow("missing file") << "" << "MISSING" << false << "";
        QTest::newRow("missing file keeps earlier pick") << existing << "MISSING" << true << existing;
    }

    void import()
    {
        QFETCH(QString, earlierPick);
        QFETCH(QString, reply);
        QFETCH(bool, timerRunning);
        QFETCH(QString, customFile);

        // An empty file is actually created, so "existing" passes any existence check; Gone.xml is
        // never created.
        const QString existing = fake->root.path() + QStringLiteral("/My Preset.xml");
        const QString missing = fake->root.path() + QStringLiteral("/Gone.xml");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Any other tag, including the empty one, passes through unchanged, so an empty earlier
        // pick stays empty.
        auto path = [&](const QString& tag) {
            return tag == QLatin1String("EXISTING") ? existing : tag == QLatin1String("MISSING") ? missing : tag;
        };

        openWindow();
        w->customFile = path(earlierPick);
        // A refresh pass that ended early leaves the timer stopped.
        w->Timer1()->setEnabled(timerRunning);
        // Queuing no reply is how a cancelled dialog is played.
        if (!reply.isEmpty())
            fake->fileDialogReplies << path(reply);

        // Clicking btnQuit must open the file dialog exactly once, as checked next.
        click(w->btnQuit());

        QCOMPARE(fake->fileDialogCalls, 1);
        QCOMPARE(w->customFile, path(customFile));
        // The timer is expected to be enabled afterwards, including in rows where it started
        // stopped.
        QVERIFY(w->Timer1()->isEnabled());
        QCOMPARE(fake->messages, QStringList());
    }
};

SILHODA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
