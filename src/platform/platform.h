#pragma once

#include <QString>

// Everything that waits for the user or leaves the process goes through this
// seam, so tests can install a fake that answers dialogs and records what the
// program told the user, the debug log and how it asked to quit.
class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box with an OK button; returns when the user closed it.
    virtual void messageBox(const QString& text) = 0;
    // Ends the application with the exit code, once the current event returns.
    virtual void quit(int exitCode) = 0;
    // Modal open-file dialog without a file-type filter; empty when cancelled.
    virtual QString openFileDialog() = 0;
    // Shows a folder in the system's file manager.
    virtual void showFolder(const QString& path) = 0;
    // One line of the developer's debug log.
    virtual void debugLog(const QString& line) = 0;
    // The user's Documents folder; empty when it cannot be determined.
    virtual QString documentsFolder() = 0;
    // The per-user preferences folder; empty when it cannot be determined.
    virtual QString preferencesFolder() = 0;
    // Full height of the first screen in pixels.
    virtual int firstScreenHeight() = 0;

    // The platform in use: the Qt one unless a test installed another.
    static Platform& current();
    // Installs a platform (not owned); nullptr goes back to the Qt one.
    static void install(Platform* platform);
};

// The real platform, on Qt.
class QtPlatform : public Platform {
public:
    void messageBox(const QString& text) override;
    void quit(int exitCode) override;
    QString openFileDialog() override;
    void showFolder(const QString& path) override;
    void debugLog(const QString& line) override;
    QString documentsFolder() override;
    QString preferencesFolder() override;
    int firstScreenHeight() override;
};
