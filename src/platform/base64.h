#pragma once

#include <QByteArray>
#include <QString>

// Standard Base64. Decoding is strict: text with characters outside the
// alphabet (line breaks included), bad padding or a dangling character sets
// *ok to false and gives empty bytes.
QByteArray decodeBase64(const QString& text, bool* ok);

// Standard Base64 with padding, in one line.
QString encodeBase64(const QByteArray& bytes);
