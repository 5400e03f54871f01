#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Text {

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

qsizetype skipDigits(QStringView text, qsizetype i)
{
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    return i;
}
}  // namespace

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && isSign(text.at(i)))
        ++i;

    const qsizetype integerEnd = skipDigits(text, i);
    bool hasDigits = integerEnd > i;
    i = integerEnd;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype fractionEnd = skipDigits(text, i + 1);
        hasDigits = hasDigits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (!hasDigits)
        return 0;

    // An exponent only counts when digits follow it: "1e" and "1e+" read as 1.
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < text.size() && isSign(text.at(j)))
            ++j;
        const qsizetype exponentEnd = skipDigits(text, j);
        if (exponentEnd > j)
            i = exponentEnd;
    }

    // The piece is plain C-locale syntax by now. std::from_chars reads it
    // without the user's locale and without making a string: numbers are read
    // for every vertex of every redraw. It declines "+" (skipped here: the
    // sign changes nothing) and numbers out of range, which go to
    // QStringView::toDouble for infinity on overflow and 0 on underflow.
    const QStringView number = text.mid(start, i - start);
    char digits[64];
    const QStringView unsigned_ = number.startsWith(QLatin1Char('+')) ? number.mid(1) : number;
    if (unsigned_.size() < qsizetype(sizeof digits)) {
        for (qsizetype k = 0; k < unsigned_.size(); ++k)
            digits[k] = char(unsigned_.at(k).unicode());
        double value = 0;
        const auto result = std::from_chars(digits, digits + unsigned_.size(), value);
        if (result.ec == std::errc())
            return value;
    }
    return number.toDouble();
}

qint64 cutTowardZero(double value)
{
    // Casting a double outside the qint64 range is undefined behaviour, so
    // the limits are compared first; 2^63 is exactly representable.
    constexpr double twoTo63 = 9223372036854775808.0;
    if (std::isnan(value))
        return 0;
    if (value >= twoTo63)
        return std::numeric_limits<qint64>::max();
    if (value <= -twoTo63)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

qint64 leadingInteger(const QString& text)
{
    return cutTowardZero(leadingNumber(text));
}

bool equalsText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

QString replaceText(const QString& source, const QString& find, const QString& replacement)
{
    // QString::replace() with an empty pattern inserts the replacement
    // between every character, which no caller wants.
    if (find.isEmpty())
        return source;
    QString result = source;
    return result.replace(find, replacement, Qt::CaseInsensitive);
}

QString removeText(const QString& source, const QString& find)
{
    return replaceText(source, find, QString());
}

QStringList splitText(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return {};
    if (separator.isEmpty())
        return {text};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QString decimalText(qint64 value)
{
    return QString::number(value);
}

}  // namespace Text
