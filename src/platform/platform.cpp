/*
 * Supplies the Qt-backed platform and the switch that lets a test put another in its place.
 * current() returns the installed platform if there is one; otherwise it returns a function-local
 * QtPlatform, built on the first call and kept for the run. install only stores the pointer, so
 * the caller must keep that platform alive until it installs nullptr.
 */
#include "platform/platform.h"

#include "platform/debuglog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSilhoda, "silhoda")

namespace {
Platform* installedPlatform = nullptr;
}  // namespace

Platform& Platform::current()
{
    if (installedPlatform)
        return *installedPlatform;
    static QtPlatform qtPlatform;
    return qtPlatform;
}

void Platform::install(Platform* platform)
{
    installedPlatform = platform;
}

void QtPlatform::messageBox(const QString& text)
{
    // Parented to the active window, if any, so the box stays above it; its title is the
    // application name.
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtPlatform::quit(int exitCode)
{
    // QCoreApplication::exit() is ignored while no event loop runs, so a quit
    // asked for during start-up would be lost: queue it for the loop's first
    // iteration instead.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exitCode);
    else
        QTimer::singleShot(0, qApp, [exitCode] { QCoreApplication::exit(exitCode); });
}

QString QtPlatform::openFileDialog()
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow());
}

void QtPlatform::showFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::debugLog(const QString& line)
{
    // noquote writes the line without the quotes QDebug adds around strings.
    qCInfo(lcSilhoda).noquote() << line;
}

QString QtPlatform::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString QtPlatform::preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

int QtPlatform::firstScreenHeight()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Gives 0 when no screen is known, so callers must handle a zero height.
    return screens.isEmpty() ? 0 : screens.first()->geometry().height();
}
