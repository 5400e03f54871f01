#include "testmain.h"

namespace {
QtMessageHandler previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}
}  // namespace

void installTestMessageFilter()
{
    previousHandler = qInstallMessageHandler(filterMessages);
}
