/*
 * Builds the two-line error text and writes it to the current platform's debug log. The
 * std::exception overload hands a RuntimeError to its own overload so the reason is kept; any
 * other exception logs what() with an empty reason.
 */
#include "platform/errors.h"

#include "platform/platform.h"

RuntimeError::RuntimeError(QString message, QString reason)
    : m_message(std::move(message)), m_reason(std::move(reason)), m_what(m_message.toStdString())
{
}

QString routineErrorLine(const QString& routine, const QString& message, const QString& reason)
{
    // QChar(13) is a carriage return, which splits the message from the reason.
    return QStringLiteral("Routine: ") + routine + QStringLiteral(" Error: ") + message + QChar(13)
        + QStringLiteral("Reason: ") + reason;
}

void logRoutineError(const QString& routine, const RuntimeError& error)
{
    Platform::current().debugLog(routineErrorLine(routine, error.message(), error.reason()));
}

void logRoutineError(const QString& routine, const std::exception& error)
{
    // A RuntimeError caught by its base still carries its reason.
    if (const auto* runtime = dynamic_cast<const RuntimeError*>(&error)) {
        logRoutineError(routine, *runtime);
        return;
    }
    Platform::current().debugLog(
        routineErrorLine(routine, QString::fromUtf8(error.what()), QString()));
}
