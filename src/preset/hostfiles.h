#pragma once

#include "platform/xml.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Where the host application keeps the files the refresh pass watches, and
// the small text rules that turn their contents into names. Every path is
// built afresh from the platform's Documents folder at each call, so a
// change of host version or of Documents takes effect at the next use.
//
// A path is std::nullopt when no file reference can be formed for it: a
// child name that holds a folder separator (or is "." or "..") would leave
// the folder it is meant to be a child of.
namespace HostFiles {

using Path = std::optional<QString>;

// Documents/"Mirevant <version>". Throws RuntimeError when there is no
// Documents folder or the version text cannot name a folder.
QString hostFolder(const QString& kumbraVersion);

// The host folder's descendant along children, each a single name.
Path hostPath(const QString& kumbraVersion, const QStringList& children);

Path outputPreferencesFile(const QString& kumbraVersion);  // Preferences/Quellmap.xml
Path configurationFile(const QString& kumbraVersion);      // Preferences/Config.xml
Path compositionFile(const QString& kumbraVersion, const QString& compositionName);
// The preferences file itself for the preset "Quellmap" (any letter case),
// else Presets/Quellmap/<name>.xml.
Path hostPresetFile(const QString& kumbraVersion, const QString& presetName);
Path outlineFile(const QString& kumbraVersion, const QString& targetName);

// The preset named by the output preferences file's presetFile attribute:
// an empty value means the preferences file itself, "Quellmap".
QString presetNameFromPreferences(const QString& presetFileAttribute);

// The preset name of a file the user picked: its file name with every
// ".xml" removed, wherever it stands and in any letter case.
QString pickedPresetName(const QString& pickedFile);

// The current composition from the configuration's recentCompositions: the
// file name, without ".zqx", of the first path in the list, with "/" and "\"
// both taken as folder separators. nullopt when the list names nothing.
std::optional<QString> compositionName(const QString& recentCompositions);

// Renames, in lower case, every name attribute that directly follows
// another attribute's closing double quote and a single blank: each `" name`
// (letter case ignored) becomes `" customname`. A plain replacement over the
// whole text, values and character data included.
QString renameFollowingNameAttributes(const QString& text);
// The same over the bytes of an ASCII-compatible encoding (UTF-8, Latin-1),
// so a file can be handled without decoding it first.
QByteArray renameFollowingNameAttributes(const QByteArray& bytes);

// A preset file's bytes, attributes renamed as above, parsed in whatever
// encoding they come (byte order mark, UTF-16 or UTF-32, or the declared
// one). Throws XmlParseError when they are not well-formed XML.
Xml::Document parsePreset(const QByteArray& bytes);

}  // namespace HostFiles
