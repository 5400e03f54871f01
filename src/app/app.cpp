/*
 * Builds the application object and makes the start-up choice of host version. run() queues
 * Event_Open as the event loop's first job; it looks for the two host folders under Documents and
 * opens the main window, the chooser or a closing message. The constructor keeps the program alive
 * when windows close and gives every ControlWindow bar the shared menu. The picture codec converts
 * Base64 PNG text and images both ways, logging failures.
 */
#include "app/app.h"

#include "app/kumbraselector.h"
#include "app/mainmenubar.h"
#include "platform/base64.h"
#include "platform/errors.h"
#include "platform/platform.h"
#include "ui/controlwindow.h"
#include "ui/silhodatool.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
// The host folders tested at start-up, children of the Documents folder, and
// the host version value each one stands for.
const QString kHost6Folder = QStringLiteral("Mirevant Kumbra 6");
const QString kHost7Folder = QStringLiteral("Mirevant Kumbra");
const QString kHost6Version = QStringLiteral("Kumbra 6");
const QString kHost7Version = QStringLiteral("Kumbra");

bool documentsEntryExists(const QString& name)
{
    const QString documents = Platform::current().documentsFolder();
    // With no Documents folder known, neither host counts as found.
    if (documents.isEmpty())
        return false;
    // Only existence counts: a plain file of that name is found as well.
    return QFileInfo::exists(QDir(documents).filePath(name));
}

void openMainWindow(const QString& hostVersion)
{
    SilhodaTool::instance()->strKumbraVer = hostVersion;
    SilhodaTool::instance()->Show();
}
}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    Constructor();
    setApplicationName(QStringLiteral("Silhoda"));
    // With the constants 1, 0 and 1 this gives "1.0.1".
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion));
    // No window of its own may end the program behind the start-up decision's back.
    setQuitOnLastWindowClosed(false);
    // Every window shows the one application menu in its own bar.
    MainMenuBar::instance();
    ControlWindow::setMenuBarFiller([](QMenuBar* bar) { MainMenuBar::instance().attachTo(bar); });
}

App::~App()
{
    // Windows and the menu go while the application object still exists.
    SilhodaTool::destroyInstance();
    KumbraSelector::destroyInstance();
    // The filler is cleared before the menu is destroyed, so no later bar is handed to it.
    ControlWindow::setMenuBarFiller(nullptr);
    MainMenuBar::destroyInstance();
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

int App::run()
{
    // The zero delay runs Event_Open once exec() has started the loop, after all of the
    // constructor's setup.
    QTimer::singleShot(0, this, [this] { guardedEvent("App.Event_Open", [this] { Event_Open(); }); });
    return exec();
}

void App::Event_Open()
{
    // Bit 1 marks the version 6 folder and bit 2 the version 7 folder; both present gives 3, which
    // opens the chooser instead of a main window.
    int code = 0;
    if (documentsEntryExists(kHost6Folder))
        code += 1;
    if (documentsEntryExists(kHost7Folder))
        code += 2;

    switch (code) {
    case 1:
        openMainWindow(kHost6Version);
        break;
    case 2:
        openMainWindow(kHost7Version);
        break;
    case 3:
        KumbraSelector::instance()->show();
        break;
    default:
        Platform::current().messageBox(QStringLiteral("Mirevant not found! - Closing Application..."));
        Platform::current().quit(0);
        break;
    }
}

QImage App::cmdStringToPicture(const QString& text) const
{
    // Empty text gives a null image without logging anything.
    if (text.isEmpty())
        return QImage();
    try {
        bool ok = false;
        const QByteArray bytes = decodeBase64(text, &ok);
        // A decoding or picture failure is thrown, caught below, logged under this routine's name
        // and answered with a null image.
        if (!ok)
            throw RuntimeError(QStringLiteral("Invalid Base64 text"), QStringLiteral("Base64 decoding failed"));
        QImage picture;
        if (!picture.loadFromData(bytes))
            throw RuntimeError(QStringLiteral("Unsupported picture data"),
                               QStringLiteral("The decoded bytes hold no readable picture"));
        return picture;
    } catch (const RuntimeError& e) {
        logRoutineError(QStringLiteral("App.cmdStringToPicture"), e);
    }
    return QImage();
}

QString App::cmdPictureToString(const QImage& picture) const
{
    if (picture.isNull())
        return QString();
    try {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A failed save, or one giving no bytes, is logged and answered with empty text.
        if (!picture.save(&buffer, "PNG") || png.isEmpty())
            throw RuntimeError(QStringLiteral("Cannot encode picture"), QStringLiteral("PNG encoding gave no data"));
        return encodeBase64(png);
    } catch (const RuntimeError& e) {
        logRoutineError(QStringLiteral("App.cmdPictureToString"), e);
    }
    return QString();
}
