#pragma once

#include "platform/platform.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <functional>

// A platform for tests: folders inside a temporary directory, dialogs answered
// from queued replies, and every message, log line and quit recorded.
class FakePlatform : public Platform {
public:
    // Installs itself on construction and goes back to the Qt platform when destroyed.
    FakePlatform();
    ~FakePlatform() override;

    void messageBox(const QString& text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    void quit(int exitCode) override { quits << exitCode; }
    QString openFileDialog() override;
    void showFolder(const QString& path) override { shownFolders << path; }
    void debugLog(const QString& line) override { logLines << line; }
    QString documentsFolder() override { return documents; }
    QString preferencesFolder() override { return preferences; }
    int firstScreenHeight() override { return screenHeight; }

    QTemporaryDir root;
    QString documents;    // root/Documents, created
    QString preferences;  // root/config, created
    int screenHeight = 1080;

    QStringList messages;
    QVector<int> quits;
    QStringList logLines;
    QStringList shownFolders;
    // Runs while a message box is open: what the user (or the host) does meanwhile.
    std::function<void(const QString&)> onMessage;
    QStringList fileDialogReplies;  // answers in order; empty queue = cancel
    int fileDialogCalls = 0;
};
