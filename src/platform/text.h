#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The program's rules for reading numbers from text and for comparing,
// replacing and splitting text. Comparisons ignore letter case throughout.
namespace Text {

// The number a text starts with, after leading spaces and tabs: an optional
// sign, digits with an optional fraction (".5" counts) and an optional
// exponent. Reading stops at the first character that does not fit; a text
// without a leading number reads as 0. Too large a number reads as infinity.
double leadingNumber(QStringView text);

// Cuts the fraction off toward zero. Values beyond the 64-bit range saturate
// at its limits and NaN gives 0.
qint64 cutTowardZero(double value);

// leadingNumber() cut toward zero.
qint64 leadingInteger(const QString& text);

bool equalsText(const QString& a, const QString& b);

// Replaces every occurrence of find; an empty find changes nothing.
QString replaceText(const QString& source, const QString& find, const QString& replacement);

// Removes every occurrence of find; an empty find changes nothing.
QString removeText(const QString& source, const QString& find);

// The pieces between separators, in order, empty pieces included ("a/b/"
// gives "a", "b", ""). An empty text gives no piece at all; an empty
// separator gives the whole text as one piece.
QStringList splitText(const QString& text, const QString& separator);

QString decimalText(qint64 value);

}  // namespace Text
