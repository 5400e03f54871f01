/*
 * Makes the Documents and config folders inside the temporary directory before installing itself;
 * each file dialog counts a call and hands out the oldest queued reply.
 */
#include "fakeplatform.h"

#include <QDir>

FakePlatform::FakePlatform()
{
    documents = root.path() + QStringLiteral("/Documents");
    preferences = root.path() + QStringLiteral("/config");
    QDir().mkpath(documents);
    QDir().mkpath(preferences);
    Platform::install(this);
}

FakePlatform::~FakePlatform()
{
    Platform::install(nullptr);
}

QString FakePlatform::openFileDialog()
{
    ++fileDialogCalls;
    return fileDialogReplies.isEmpty() ? QString() : fileDialogReplies.takeFirst();
}
