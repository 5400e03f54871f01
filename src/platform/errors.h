#pragma once

#include <QString>
#include <exception>
#include <string>

// A run-time error as the program reports it: a message for the user or the
// log and a reason that tells where it came from.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(QString message, QString reason = QString());
    const QString& message() const { return m_message; }
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    QString m_reason;
    std::string m_what;
};

// A value outside the range an operation accepts (picture sides, for one).
class OutOfRangeError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// Text that is not well-formed XML; told apart from failures to read a file.
class XmlParseError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// "Routine: <routine> Error: <message>" CR "Reason: <reason>"
QString routineErrorLine(const QString& routine, const QString& message, const QString& reason);
// Writes the line above for an error to the debug log.
void logRoutineError(const QString& routine, const RuntimeError& error);
void logRoutineError(const QString& routine, const std::exception& error);

// Runs an event entry point so that no exception crosses the Qt event loop:
// whatever escapes is written to the debug log and the fallback is returned.
template <typename R, typename F>
R guardedEvent(const char* routine, R fallback, F&& body)
{
    try {
        return body();
    } catch (const RuntimeError& e) {
        logRoutineError(QString::fromLatin1(routine), e);
    } catch (const std::exception& e) {
        logRoutineError(QString::fromLatin1(routine), e);
    }
    return fallback;
}

template <typename F>
void guardedEvent(const char* routine, F&& body)
{
    try {
        body();
    } catch (const RuntimeError& e) {
        logRoutineError(QString::fromLatin1(routine), e);
    } catch (const std::exception& e) {
        logRoutineError(QString::fromLatin1(routine), e);
    }
}
