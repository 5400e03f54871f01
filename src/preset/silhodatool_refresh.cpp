// The refresh pass: one look at the host's files per tick of Timer1.
#include "ui/silhodatool.h"

#include "platform/errors.h"
#include "platform/filereader.h"
#include "platform/platform.h"
#include "platform/stamp.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "preset/hostfiles.h"
#include "render/outlineexport.h"
#include "ui/controls.h"

#include <QFileInfo>

namespace {

QString cannotFind(const QString& kumbraVer, const QString& what)
{
    return QStringLiteral("Cannot find ") + kumbraVer + QLatin1Char(' ') + what;
}

}  // namespace

SilhodaTool::HostParse SilhodaTool::judgeParse(ParseFailures& failures, const QString& path,
                                              const FileIdentity& before, const std::function<void()>& parse)
{
    try {
        parse();
    } catch (const XmlParseError&) {
        // The host saves in place: a file that does not parse may be caught
        // mid-save. Only the same unchanged file failing again is broken.
        return failures.failed(path, before) == ParseFailures::Verdict::Report ? HostParse::Broken
                                                                                : HostParse::Quiet;
    }
    failures.parsed(path);
    return HostParse::Parsed;
}

SilhodaTool::HostParse SilhodaTool::parseHostFile(const QString& path, Xml::Document& document, FileIdentity& before)
{
    before = fileIdentity(path);
    if (!before.exists)
        return HostParse::Missing;
    const FileBytes read = readWholeFile(path);
    if (!read.ok) {
        // Gone since it was found: missing for this pass, as the next look
        // would have found. A file that is there and cannot be
        // read is an error the pass does not handle.
        if (!QFileInfo::exists(path))
            return HostParse::Missing;
        throw RuntimeError(QStringLiteral("Cannot read file"), path);
    }
    return judgeParse(m_parseFailures, path, before, [&] { document = Xml::parseBytes(read.bytes); });
}

bool SilhodaTool::resumeWatching()
{
    Timer1()->setEnabled(true);
    return false;
}

void SilhodaTool::Timer1_Action(TimerControl*)
{
    // Passes never overlap: the timer stays stopped until this pass completes,
    // also while one of its message boxes waits for the user.
    Timer1()->setEnabled(false);

    QString presetName;
    if (!refreshPreferences(presetName) || !refreshConfiguration())
        return;

    choosePreset(presetName);

    const HostFiles::Path presetFile =
        customFile.isEmpty() ? HostFiles::hostPresetFile(strKumbraVer, strPresetName) : HostFiles::Path(customFile);
    if (presetFile && !reloadPreset(*presetFile))
        return;

    // An outline image that is gone can no longer be located; one that exists
    // leaves the indicators as the last export set them.
    const HostFiles::Path outline =
        HostFiles::outlineFile(strKumbraVer, exportTargetName(guiTextTargetFile()->text(), strPresetName));
    if (outline && !QFileInfo::exists(*outline))
        hideExportIndicators();

    GuiLabelBottomInfo()->setText(QStringLiteral("COMP: ") + strLastCompName + QStringLiteral(" > MAP: ") + presetName);
    Timer1()->setEnabled(true);
}

bool SilhodaTool::parseOrQuit(const HostFiles::Path& file, const QString& what, Xml::Document& document,
                              QString& stamp)
{
    stamp.clear();
    if (!file)
        return true;
    FileIdentity read;
    switch (parseHostFile(*file, document, read)) {
    case HostParse::Parsed:
        stamp = changeStamp(read);
        return true;
    case HostParse::Missing:
        return true;
    case HostParse::Quiet:
        return resumeWatching();
    case HostParse::Broken:
        break;
    }
    Platform::current().messageBox(cannotFind(strKumbraVer, what));
    Platform::current().quit(0);
    return false;
}

bool SilhodaTool::refreshPreferences(QString& presetName)
{
    // The output preferences file names the preset; it has no stamp of its
    // own and is parsed on every pass.
    Xml::Document preferences;
    QString stamp;
    if (!parseOrQuit(HostFiles::outputPreferencesFile(strKumbraVer), QStringLiteral("Quellmap file!"), preferences,
                     stamp))
        return false;
    if (!stamp.isEmpty())
        presetName = HostFiles::presetNameFromPreferences(
            Xml::attributeText(preferences.documentElement(), QStringLiteral("presetFile")));
    return true;
}

bool SilhodaTool::refreshConfiguration()
{
    // The configuration file names the current composition. Without it the
    // composition and its size stay as earlier passes left them.
    const HostFiles::Path file = HostFiles::configurationFile(strKumbraVer);
    Xml::Document config;
    QString stamp;
    if (!parseOrQuit(file, QStringLiteral("Config file!"), config, stamp))
        return false;
    if (stamp.isEmpty())
        return true;
    if (stamp != strConfigTime) {
        strPresetTime.clear();
        strConfigTime = stamp;
    }
    return refreshComposition(config);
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
        if (!file)
            return true;
        const FileIdentity now = fileIdentity(*file);
        const QString stamp = changeStamp(now);  // empty when there is no file
        if (stamp.isEmpty() || stamp == strCompTime)
            return true;
        // A composition reported as broken is not read again until it changes.
        if (m_parseFailures.reportedUnchanged(*file, now))
            return true;

        strConfigTime.clear();
        strCompTime.clear();
        strLastCompName.clear();
        strPresetName.clear();
        strPresetTime.clear();
        // The next pass reads it all again; without the timer no pass would
        // come, and the tool would stop watching every time the user saves.
        return resumeWatching();
    }

    const HostFiles::Path file = HostFiles::compositionFile(strKumbraVer, *name);
    bool sizeTaken = false;
    if (file && !m_parseFailures.reportedUnchanged(*file, fileIdentity(*file))) {
        Xml::Document composition;
        FileIdentity read;
        switch (parseHostFile(*file, composition, read)) {
        case HostParse::Parsed:
            takeCompositionSize(changeStamp(read), composition);
            sizeTaken = true;
            break;
        case HostParse::Missing:
            break;
        case HostParse::Quiet:
            // Nothing is taken from it, not even its name, so the next pass
            // reads it again as a new composition.
            return resumeWatching();
        case HostParse::Broken:
            // Reported once; the size stays as it was.
            Platform::current().messageBox(cannotFind(strKumbraVer, QStringLiteral("Composition (")) + *name
                                           + QStringLiteral(".zqx) file!"));
            break;
        }
    }
    strLastCompName = *name;
    // The stamp belongs to the composition named. One whose file was not read
    // has none yet, so its file is read as soon as it is there or changes,
    // whatever time it bears: a copy keeps its source's time, which may be
    // the very stamp of the composition before.
    if (!sizeTaken)
        strCompTime.clear();
    // The preset is read again, so the preview follows the new size.
    strPresetTime.clear();
    return true;
}

void SilhodaTool::takeCompositionSize(const QString& stamp, const Xml::Document& composition)
{
    if (stamp != strCompTime) {
        strPresetTime.clear();
        strCompTime = stamp;
    }
    // Both fields are written before the preview is drawn for the new size:
    // drawn after the width alone, it would meet a height of the old size,
    // at start 0, which no picture can take. Then the fields' own handler
    // takes the new size in once, as if the user had typed it.
    const Xml::Node info = Xml::childAt(composition.documentElement(), 1);
    intWidth = Text::leadingInteger(Xml::attributeText(info, QStringLiteral("width")));
    guiTextCompWIdth()->setTextWithoutEvent(Text::decimalText(intWidth));
    intHeight = Text::leadingInteger(Xml::attributeText(info, QStringLiteral("height")));
    guiTextCompHeight()->setTextWithoutEvent(Text::decimalText(intHeight));
    guiTextCompHeight_SelChange(guiTextCompHeight());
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
    const FileIdentity before = fileIdentity(file);
    if (!before.exists)
        return true;  // nothing to read, nothing to report
    const FileBytes read = readWholeFile(file);
    if (!read.ok)
        Platform::current().messageBox(QStringLiteral("Cannot read file?"));
    // Gone since it was found: missing for this pass.
    if (!read.ok && !QFileInfo::exists(file))
        return true;
    const QString stamp = changeStamp(before);
    if (stamp == strPresetTime)
        return true;

    Xml::Document preset;
    switch (judgeParse(m_presetParseFailures, file, before, [&] { preset = HostFiles::parsePreset(read.bytes); })) {
    case HostParse::Parsed:
        // Recorded whatever the list makes of it: the same file is not read
        // into the list again until it changes.
        strPresetTime = stamp;
        LoadXml(preset);
        return true;
    case HostParse::Missing:
    case HostParse::Quiet:
        // Nothing recorded: the next pass reads it again.
        return resumeWatching();
    case HostParse::Broken:
        break;
    }
    // The stamp stays recorded and the passes wait for IMPORT: the same file
    // is not reported again until it changes.
    strPresetTime = stamp;
    Platform::current().messageBox(QFileInfo(file).fileName() + QStringLiteral(" does not appear to be an ")
                                   + strKumbraVer + QStringLiteral(" XML file."));
    return false;
}
