#include "platform/base64.h"

QByteArray decodeBase64(const QString& text, bool* ok)
{
    // Qt lets a lone character after the last full group pass, although one
    // character cannot carry a byte: such text was cut short, so refuse it.
    // Non-Latin-1 characters become '?', outside the alphabet, so they fail too.
    const bool cutShort = text.size() % 4 == 1;
    const auto result = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const bool good = !cutShort && result.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    if (ok)
        *ok = good;
    return good ? result.decoded : QByteArray();
}

QString encodeBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}
