// The refresh pass: one look at the host's files per tick of Timer1.
#include "ui/silhodatool.h"

#include "platform/errors.h"
#include "platform/filereader.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "preset/hostfiles.h"
#include "ui/controls.h"

#include <QFileInfo>

namespace {

// Parses a host file, or shows the message and asks to quit when it is not
// XML. Any other failure (an unreadable file) is left to the caller's caller.
bool parseOrQuit(const QString& path, Xml::Document& document, const QString& message)
{
    try {
        document = Xml::parseFile(path);
        return true;
    } catch (const XmlParseError&) {
        Platform::current().messageBox(message);
        Platform::current().quit(0);
        return false;
    }
}

}  // namespace

void SilhodaTool::Timer1_Action(TimerControl*)
{
    // Passes never overlap: the timer stays stopped until this pass completes,
    // also while one of its message boxes waits for the user.
    Timer1()->setEnabled(false);

    // The output preferences file names the preset; it has no stamp of its own
    // and is parsed on every pass.
    QString presetName;
    const HostFiles::Path preferencesFile = HostFiles::outputPreferencesFile(strKumbraVer);
    if (HostFiles::exists(preferencesFile)) {
        Xml::Document preferences;
        if (!parseOrQuit(*preferencesFile, preferences,
                         QStringLiteral("Cannot find ") + strKumbraVer + QStringLiteral(" Quellmap file!")))
            return;
        presetName = HostFiles::presetNameFromPreferences(
            Xml::attributeText(preferences.documentElement(), QStringLiteral("presetFile")));
    }

    // The configuration file names the current composition. Without it the
    // composition and its size stay as earlier passes left them.
    const HostFiles::Path configFile = HostFiles::configurationFile(strKumbraVer);
    if (HostFiles::exists(configFile)) {
        Xml::Document config;
        if (!parseOrQuit(*configFile, config,
                         QStringLiteral("Cannot find ") + strKumbraVer + QStringLiteral(" Config file!")))
            return;
        // A file that vanished since it was parsed counts as missing.
        const QString stamp = HostFiles::stampOf(*configFile);
        if (!stamp.isEmpty()) {
            if (stamp != strConfigTime) {
                strPresetTime.clear();
                strConfigTime = stamp;
            }
            if (!refreshComposition(config))
                return;
        }
    }

    choosePreset(presetName);

    const HostFiles::Path presetFile =
        customFile.isEmpty() ? HostFiles::hostPresetFile(strKumbraVer, strPresetName) : HostFiles::Path(customFile);
    if (HostFiles::exists(presetFile) && !reloadPreset(*presetFile))
        return;

    // An outline image that is gone can no longer be located; one that exists
    // leaves the indicators as the last export set them.
    const QString typedTarget = guiTextTargetFile()->text();
    const QString target = typedTarget.isEmpty() ? strPresetName + QStringLiteral("-outline.png") : typedTarget;
    const HostFiles::Path outline = HostFiles::outlineFile(strKumbraVer, target);
    if (outline && !QFileInfo::exists(*outline))
        hideExportIndicators();

    GuiLabelBottomInfo()->setText(QStringLiteral("COMP: ") + strLastCompName + QStringLiteral(" > MAP: ") + presetName);
    Timer1()->setEnabled(true);
}

bool SilhodaTool::refreshComposition(const Xml::Document& config)
{
    const std::optional<QString> name = HostFiles::compositionName(Xml::attributeText(
        Xml::childAt(config.documentElement(), 1), QStringLiteral("recentCompositions")));
    if (!name)
        return true;

    if (Text::equalsText(*name, strLastCompName)) {
        // The same composition: its file is parsed only when first found, so a
        // change on disk makes the next pass take everything in afresh.
        const HostFiles::Path file = HostFiles::compositionFile(strKumbraVer, strLastCompName);
        if (!HostFiles::exists(file))
            return true;
        const QString stamp = HostFiles::stampOf(*file);
        if (stamp.isEmpty() || stamp == strCompTime)
            return true;
        strConfigTime.clear();
        strCompTime.clear();
        strLastCompName.clear();
        strPresetName.clear();
        strPresetTime.clear();
        // The next pass reads it all again; without the timer no pass would
        // come, and the tool would stop watching every time the user saves.
        Timer1()->setEnabled(true);
        return false;
    }

    strLastCompName = *name;
    const HostFiles::Path file = HostFiles::compositionFile(strKumbraVer, strLastCompName);
    if (HostFiles::exists(file)) {
        Xml::Document composition;
        bool parsed = false;
        try {
            composition = Xml::parseFile(*file);
            parsed = true;
        } catch (const XmlParseError&) {
            // The size stays as it was; strCompTime keeps its value, so the
            // next pass sees the file as changed and takes it in afresh.
            Platform::current().messageBox(QStringLiteral("Cannot find ") + strKumbraVer + QStringLiteral(" Composition (")
                                           + strLastCompName + QStringLiteral(".zqx) file!"));
        }
        if (parsed) {
            const QString stamp = HostFiles::stampOf(*file);
            if (!stamp.isEmpty() && stamp != strCompTime) {
                strPresetTime.clear();
                strCompTime = stamp;
            }
            const Xml::Node info = Xml::childAt(composition.documentElement(), 1);
            intWidth = Text::leadingInteger(Xml::attributeText(info, QStringLiteral("width")));
            guiTextCompWIdth()->setText(Text::decimalText(intWidth));
            intHeight = Text::leadingInteger(Xml::attributeText(info, QStringLiteral("height")));
            guiTextCompHeight()->setText(Text::decimalText(intHeight));
        }
    }
    // The preset is read again, so the preview follows the new size.
    strPresetTime.clear();
    return true;
}

void SilhodaTool::choosePreset(QString& presetName)
{
    if (!customFile.isEmpty())
        presetName = HostFiles::pickedPresetName(customFile);
    if (Text::equalsText(presetName, strPresetName))
        return;
    strPresetName = presetName;
    guiTextTargetFile()->setText(strPresetName + QStringLiteral("-outline.png"));
    strPresetTime.clear();
}

bool SilhodaTool::reloadPreset(const QString& file)
{
    // The file is read on every pass, so a failing read is reported every
    // time; but an unchanged file's bytes are dropped unlooked-at, which keeps
    // an idle pass cheap.
    const FileBytes read = readWholeFile(file);
    if (!read.ok)
        Platform::current().messageBox(QStringLiteral("Cannot read file?"));
    const QString stamp = HostFiles::stampOf(file);
    if (stamp.isEmpty() || stamp == strPresetTime)
        return true;  // gone since the existence test: missing for this pass
    strPresetTime = stamp;

    Xml::Document preset;
    try {
        preset = HostFiles::parsePreset(read.bytes);
    } catch (const XmlParseError&) {
        // The pass ends with the timer stopped: the passes wait for IMPORT.
        Platform::current().messageBox(QFileInfo(file).fileName() + QStringLiteral(" does not appear to be an ")
                                       + strKumbraVer + QStringLiteral(" XML file."));
        return false;
    }
    LoadXml(preset);
    return true;
}
