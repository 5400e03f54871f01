/*
 * Builds paths to the host application's files beneath the platform's Documents folder and turns
 * file contents into names. hostFolder throws when there is no Documents folder or the version
 * cannot name a single folder entry. hostPath appends each child to that folder and returns
 * nullopt as soon as one child would leave it. The named file helpers all go through hostPath.
 * parsePreset renames attributes that follow a closing quote before handing the result to the XML
 * reader, working on decoded text for wide encodings and on raw bytes otherwise.
 */
#include "preset/hostfiles.h"

#include "platform/errors.h"
#include "platform/platform.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace HostFiles {

namespace {
const QString kOutputPreferences = QStringLiteral("Quellmap.xml");

// A name that names one entry of a folder and nothing beyond it.
bool isChildName(const QString& name)
{
    // Only "/" counts as a separator here; a NUL character is refused as well.
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// The pattern is a quote, a blank and "name": kSearchLength leaves out the terminating NUL and is
// 6, and the replacement is 12 bytes.
const char kSearch[] = "\" name";
const char kReplacement[] = "\" customname";
constexpr int kSearchLength = sizeof(kSearch) - 1;
}  // namespace

QString hostFolder(const QString& kumbraVersion)
{
    const QString documents = Platform::current().documentsFolder();
    if (documents.isEmpty())
        throw RuntimeError(QStringLiteral("No Documents folder"), QStringLiteral("HostFiles.hostFolder"));
    const QString name = QStringLiteral("Mirevant ") + kumbraVersion;
    // A version holding "/" makes the name leave the Documents folder, so it throws instead of
    // returning a path.
    if (!isChildName(name))
        throw RuntimeError(QStringLiteral("No host folder for ") + kumbraVersion,
                           QStringLiteral("HostFiles.hostFolder"));
    return documents + QLatin1Char('/') + name;
}

Path hostPath(const QString& kumbraVersion, const QStringList& children)
{
    QString path = hostFolder(kumbraVersion);
    for (const QString& child : children) {
        if (!isChildName(child))
            return std::nullopt;
        // For example, children {"Preferences", "Config.xml"} give <Documents>/Mirevant
        // <version>/Preferences/Config.xml.
        path += QLatin1Char('/') + child;
    }
    return path;
}

Path outputPreferencesFile(const QString& kumbraVersion)
{
    return hostPath(kumbraVersion, {QStringLiteral("Preferences"), kOutputPreferences});
}

Path configurationFile(const QString& kumbraVersion)
{
    return hostPath(kumbraVersion, {QStringLiteral("Preferences"), QStringLiteral("Config.xml")});
}

Path compositionFile(const QString& kumbraVersion, const QString& compositionName)
{
    return hostPath(kumbraVersion, {QStringLiteral("Compositions"), compositionName + QStringLiteral(".zqx")});
}

Path hostPresetFile(const QString& kumbraVersion, const QString& presetName)
{
    // equalsText ignores case, so "quellmap" also maps to the preferences file.
    if (Text::equalsText(presetName, QStringLiteral("Quellmap")))
        return outputPreferencesFile(kumbraVersion);
    return hostPath(kumbraVersion, {QStringLiteral("Presets"), QStringLiteral("Quellmap"),
                                    presetName + QStringLiteral(".xml")});
}

Path outlineFile(const QString& kumbraVersion, const QString& targetName)
{
    return hostPath(kumbraVersion, {QStringLiteral("Outlines"), targetName});
}

QString presetNameFromPreferences(const QString& presetFileAttribute)
{
    return presetFileAttribute.isEmpty() ? QStringLiteral("Quellmap") : presetFileAttribute;
}

QString pickedPresetName(const QString& pickedFile)
{
    // Every occurrence is removed, ignoring case: "a.XML.bak" gives "a.bak".
    return Text::removeText(QFileInfo(pickedFile).fileName(), QStringLiteral(".xml"));
}

std::optional<QString> compositionName(const QString& recentCompositions)
{
    // For example, "C:\Comps\One.zqx;/x/Two.zqx" splits at ".zqx", so the first piece is
    // "C:\Comps\One". An empty list gives no pieces at all, so the result is nullopt.
    const QStringList paths = Text::splitText(recentCompositions, QStringLiteral(".zqx"));
    if (paths.isEmpty())
        return std::nullopt;
    const QStringList pieces = Text::splitText(paths.first(), QStringLiteral("/"));
    // When the list starts with ".zqx", the first piece is empty and splits into nothing.
    if (pieces.isEmpty())
        return std::nullopt;
    QString piece = pieces.last();
    const QStringList backslashPieces = Text::splitText(piece, QStringLiteral("\\"));
    // Splitting at "/" gives the single piece "C:\Comps\One" here, and splitting that at "\"
    // leaves "One".
    if (backslashPieces.size() >= 2)
        piece = backslashPieces.last();
    return Text::removeText(piece, QStringLiteral(".zqx"));
}

QString renameFollowingNameAttributes(const QString& text)
{
    return Text::replaceText(text, QLatin1String(kSearch), QLatin1String(kReplacement));
}

QByteArray renameFollowingNameAttributes(const QByteArray& bytes)
{
    // Only ASCII letters fold to the letters of "name", so comparing bytes
    // without regard to ASCII case finds exactly what the text search finds.
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    QByteArray result;
    qsizetype copied = 0;
    // Only offsets that hold a quote are tried, and the scan stops once fewer than 6 bytes remain
    // from the quote.
    for (qsizetype at = bytes.indexOf('"'); at >= 0 && at + kSearchLength <= size; at = bytes.indexOf('"', at + 1)) {
        if (qstrnicmp(data + at, kSearch, kSearchLength) != 0)
            continue;
        if (result.isEmpty())
            result.reserve(size + size / 16);
        result.append(data + copied, at - copied);
        result.append(kReplacement, sizeof(kReplacement) - 1);
        copied = at + kSearchLength;
        // The next search starts right after the replaced text, so a later quote is tried, not the
        // matched one again.
        at = copied - 1;
    }
    // A match always sets copied to at least 6, so 0 means nothing matched and the input comes
    // back as it was.
    if (copied == 0)
        return bytes;
    result.append(data + copied, size - copied);
    return result;
}

Xml::Document parsePreset(const QByteArray& bytes)
{
    // Wide encodings are renamed as text; every other encoding the reader
    // takes writes the quote, the blank and the letters as single ASCII
    // bytes, so those are renamed in place and parsed without a detour.
    if (const auto encoding = QStringConverter::encodingForData(bytes, u'<');
        encoding && *encoding != QStringConverter::Utf8) {
        const QString text = QStringDecoder(*encoding).decode(bytes);
        // parseText drops a leading U+FEFF, so a byte order mark kept by decoding does no harm.
        return Xml::parseText(renameFollowingNameAttributes(text));
    }
    // parseBytes still honours a byte order mark or the encoding named in the declaration.
    return Xml::parseBytes(renameFollowingNameAttributes(bytes));
}

}  // namespace HostFiles
