#include "testmain.h"

namespace {
QtMessageHandler previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Harmless notices of the offscreen platform, which has no window manager.
    if (message.contains(QLatin1String("This plugin does not support propagateSizeHints()"))
        || message.contains(QLatin1String("This plugin does not support raise()")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

void installTestMessageFilter()
{
    previousHandler = qInstallMessageHandler(filterMessages);
}
