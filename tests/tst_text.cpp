/*
 * Fixes the behaviour of the Text helpers through table-driven QtTest cases: each _data slot
 * declares columns and rows, and QtTest runs the paired slot once per row, which reads its values
 * with QFETCH. The rows set how a number is read from the start of text, how doubles are cut to
 * qint64 with clamping at the limits, and how the case-insensitive compare, replace, remove and
 * split behave on empty, overlapping and edge inputs. decimalText is checked at zero, at a
 * negative value and at both qint64 extremes.
 */
#include "platform/text.h"
#include "testmain.h"

#include <cmath>
#include <limits>

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void leadingNumber_data();
    void leadingNumber();
    void leadingInteger_data();
    void leadingInteger();
    void cutTowardZero_data();
    void cutTowardZero();
    void equalsText_data();
    void equalsText();
    void replaceText_data();
    void replaceText();
    void removeText();
    void splitText_data();
    void splitText();
    void decimalText();
};

namespace {
// kMax and kMin are where out-of-range integer results clamp; kInf is what leadingNumber returns
// when a number overflows.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// After spaces or tabs, a number is an optional sign, ASCII digits with at most one point, and an
// exponent only if digits follow it; anything else ends it, and text with no number gives 0. For
// example, "25E-2x" stops at x and gives 0.25, while "1e+x" keeps only the 1.
void TextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("spaces, sign, fraction, unit") << "  -3.5px" << -3.5;
    QTest::newRow("leading tab") << "\t7" << 7.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only spaces") << "   " << 0.0;
    QTest::newRow("only a sign") << "-" << 0.0;
    QTest::newRow("only a point") << "." << 0.0;
    QTest::newRow("sign apart from digits") << "- 3" << 0.0;
    QTest::newRow("fraction without integer") << ".5" << 0.5;
    QTest::newRow("negative fraction without integer") << "-.25" << -0.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("space stops") << " 12 34" << 12.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent upper case") << "25E-2x" << 0.25;
    QTest::newRow("exponent with plus") << "2e+2" << 200.0;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+x" << 1.0;
    QTest::newRow("space before exponent") << "1 e3" << 1.0;
    // Reading stops at the x after the leading 0, so hex prefixes are not recognised, and neither
    // are the words inf and nan below.
    QTest::newRow("hex prefix") << "0x10" << 0.0;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\uFF11\uFF12") << 0.0;
    // Magnitudes beyond the range of double become signed infinity, and those below its smallest
    // value become 0.
    QTest::newRow("overflow") << "1e400" << kInf;
    QTest::newRow("negative overflow") << "-1e400" << -kInf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("words for infinity") << "inf" << 0.0;
    QTest::newRow("words for NaN") << "nan" << 0.0;
}

void TextTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Text::leadingNumber(text), expected);
}

// Reads the text as leadingNumber does, then cuts toward zero and clamps to qint64's range, so
// -12.9 gives -12 and -0.9 gives 0.
void TextTest::leadingInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("cut positive") << "12.9" << qint64(12);
    QTest::newRow("cut negative toward zero") << "-12.9" << qint64(-12);
    QTest::newRow("below one") << "-0.9" << qint64(0);
    QTest::newRow("no number") << "abc" << qint64(0);
    // 2^62 is exactly representable as a double, so it comes through the conversion unchanged.
    QTest::newRow("exact 2^62") << "4611686018427387904" << qint64(4611686018427387904);
    // 9223372036854775807 rounds up to 2^63 as a double, one past the limit.
    QTest::newRow("largest integer text") << "9223372036854775807" << kMax;
    // This is 2^63, one past kMax, so it clamps to kMax.
    QTest::newRow("just past the largest") << "9223372036854775808" << kMax;
    QTest::newRow("smallest integer text") << "-9223372036854775808" << kMin;
    // About -9.2e21, far below kMin, so it clamps to kMin.
    QTest::newRow("far past the smallest") << "-9223372036854775809000" << kMin;
    QTest::newRow("huge") << "1e300" << kMax;
    QTest::newRow("huge negative") << "-1e300" << kMin;
    QTest::newRow("infinite") << "1e400" << kMax;
    QTest::newRow("negative infinite") << "-1e400" << kMin;
}

void TextTest::leadingInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(Text::leadingInteger(text), expected);
}

// NaN maps to 0, and infinities and values at or beyond 2^63 in size clamp to kMax or kMin; -2^63
// itself fits exactly.
void TextTest::cutTowardZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("NaN") << std::nan("") << qint64(0);
    QTest::newRow("infinity") << kInf << kMax;
    QTest::newRow("negative infinity") << -kInf << kMin;
    // Both -0.5 and -0.0 must come out as plain 0.
    QTest::newRow("negative half") << -0.5 << qint64(0);
    QTest::newRow("negative zero") << -0.0 << qint64(0);
    // The largest double below 2^63 still fits and must come through exactly.
    QTest::newRow("largest below 2^63") << std::nextafter(9223372036854775808.0, 0.0)
                                        << qint64(9223372036854774784);
    // 2^63 is kMax + 1, so it does not fit and clamps.
    QTest::newRow("2^63") << 9223372036854775808.0 << kMax;
    QTest::newRow("-2^63") << -9223372036854775808.0 << kMin;
}

void TextTest::cutTowardZero()
{
    QFETCH(double, value);
    QFETCH(qint64, expected);
    QCOMPARE(Text::cutTowardZero(value), expected);
}

void TextTest::equalsText_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("mixed case") << "Abc" << "aBC" << true;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("accented letters") << QString::fromUtf8("\u00C4rger") << QString::fromUtf8("\u00E4RGER") << true;
    QTest::newRow("different letter") << "abc" << "abd" << false;
    QTest::newRow("trailing space") << "abc" << "abc " << false;
}

// Each pair is checked in both orders, so the comparison must be symmetric; case is ignored beyond
// ASCII, as the accented pair shows, but no whitespace is trimmed.
void TextTest::equalsText()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(Text::equalsText(a, b), equal);
    QCOMPARE(Text::equalsText(b, a), equal);
}

// Matching ignores case and runs left to right without overlap, and inserted text is not searched
// again. For example, "aaa" with "aa" matches once at 0 and leaves "ba", and "ab" with "A"
// replaced by "aa" gives "aab" instead of looping; an empty find leaves the source unchanged.
void TextTest::replaceText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every case") << "Hello hello HELLO" << "hello" << "x" << "x x x";
    QTest::newRow("attribute name") << "<a Name=\"b\"/>" << " name" << " customname"
                                    << "<a customname=\"b\"/>";
    QTest::newRow("empty find") << "abc" << "" << "x" << "abc";
    QTest::newRow("no overlap") << "aaa" << "aa" << "b" << "ba";
    QTest::newRow("replacement holds find") << "ab" << "A" << "aa" << "aab";
    QTest::newRow("not found") << "abc" << "x" << "y" << "abc";
}

void TextTest::replaceText()
{
    QFETCH(QString, source);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(Text::replaceText(source, find, replacement), expected);
}

// Removes every case variant of the text, so both B and b go; an empty find returns the text
// unchanged.
void TextTest::removeText()
{
    QCOMPARE(Text::removeText("a-B-b-c", "b"), QStringLiteral("a---c"));
    QCOMPARE(Text::removeText("abc", ""), QStringLiteral("abc"));
}

// Empty pieces are kept before, between and after separators, and only empty text gives no pieces
// at all. The separator matches without regard to case, so x also splits at X, and an empty
// separator returns the text whole.
void TextTest::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("final separator") << "a/b/" << "/" << QStringList{"a", "b", ""};
    QTest::newRow("only the separator") << "/" << "/" << QStringList{"", ""};
    QTest::newRow("empty text") << "" << "/" << QStringList{};
    QTest::newRow("no separator") << "abc" << "/" << QStringList{"abc"};
    QTest::newRow("empty piece inside") << "a//b" << "/" << QStringList{"a", "", "b"};
    QTest::newRow("leading separator") << ",a" << "," << QStringList{"", "a"};
    QTest::newRow("long separator") << "a::b::c" << "::" << QStringList{"a", "b", "c"};
    QTest::newRow("separator ignores case") << "aXbxc" << "x" << QStringList{"a", "b", "c"};
    QTest::newRow("empty separator") << "ab" << "" << QStringList{"ab"};
}

void TextTest::splitText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);
    QCOMPARE(Text::splitText(text, separator), pieces);
}

// kMin is checked on its own because it has no positive counterpart in qint64, yet its full digit
// string must still come out.
void TextTest::decimalText()
{
    QCOMPARE(Text::decimalText(0), QStringLiteral("0"));
    QCOMPARE(Text::decimalText(-42), QStringLiteral("-42"));
    QCOMPARE(Text::decimalText(kMax), QStringLiteral("9223372036854775807"));
    QCOMPARE(Text::decimalText(kMin), QStringLiteral("-9223372036854775808"));
}

SILHODA_TEST_MAIN(TextTest)
#include "tst_text.moc"
