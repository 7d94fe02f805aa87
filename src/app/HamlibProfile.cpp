/*
 * Builds a panel for one radio model from what Hamlib's command line tool reports about it. The
 * tool's text is parsed into a model list or into the capabilities of one model, and the
 * capabilities are turned into a list of template parts the model cannot serve. That list drives
 * both outputs: the parts file, where the remaining parts close up over the gaps, and the
 * settings, where entries for absent parts go. The parts are laid out first, because the settings
 * need the height the panel lost. Failures return false or an empty optional, and the tool calls
 * block the caller.
 */
#include "HamlibProfile.h"

#include "IniDocument.h"
#include "MyutyFiles.h"
#include "RigProfiles.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {
// The template's title, replaced by the model's.
const QString TemplateTitle = QStringLiteral("Hamlib radio");

// A part of the template and what the model must have for it.
struct TPartNeed {
    // All needs of an entry must hold together; an empty list or a null pointer asks for nothing.
    int Part;
    std::vector<const char*> Can;   // "set PTT"
    // Setting and reading a level are separate needs, since a meter is only read: part 320 asks
    // for STRENGTH in the get list alone.
    const char* SetLevel = nullptr;
    const char* GetLevel = nullptr;
    const char* Mode = nullptr;
};

// A part missing from this table is never reported as lacking. Parts that belong together, such as
// 300 and 250, repeat the same needs so that they stay or go together. The strings must match the
// tool's spelling exactly.
const std::vector<TPartNeed>& PartNeeds()
{
    static const std::vector<TPartNeed> needs = {
        {101, {"get Split Freq", "set Split Freq"}},
        {206, {"get Split Freq", "set Split Freq"}},   // VFO B's label
        {241, {"set PTT"}},
        {242, {"set Split VFO"}},
        {320, {}, nullptr, "STRENGTH"},
        {300, {}, "AF", "AF"},
        {250, {}, "AF", "AF"},
        {301, {}, "RF", "RF"},
        {251, {}, "RF", "RF"},
        {304, {}, "RFPOWER", "RFPOWER"},
        {254, {}, "RFPOWER", "RFPOWER"},
        {230, {}, nullptr, nullptr, "LSB"},
        {231, {}, nullptr, nullptr, "USB"},
        {232, {}, nullptr, nullptr, "CW"},
        {233, {}, nullptr, nullptr, "FM"},
        {234, {}, nullptr, nullptr, "AM"},
        {235, {}, nullptr, nullptr, "RTTY"},
        {236, {}, nullptr, nullptr, "CWR"},
        {237, {}, nullptr, nullptr, "RTTYR"},
    };
    return needs;
}

// The template's list entries and what answering them needs: a part shown,
// or a get the model has.
struct TListNeed {
    const char* Title;
    int Part;   // 0: none
    const char* Can;   // nullptr: none
};

// Titles are compared exactly with the template's entries, and a title not listed here is kept.
// Naming a part carries over that part's needs: FB READ goes when 101 goes, without repeating the
// split frequency needs.
const std::vector<TListNeed>& ListNeeds()
{
    static const std::vector<TListNeed> needs = {
        {"FA READ", 0, "get Frequency"}, {"FB READ", 101, nullptr},   {"MD READ", 0, "get Mode"},
        {"SM READ", 320, nullptr},       {"AG READ", 300, nullptr},   {"RG READ", 301, nullptr},
        {"PC READ", 304, nullptr},       {"TX READ", 241, "get PTT"}, {"SPLIT READ", 242, "get Split VFO"},
    };
    return needs;
}

// Cuts each word at its first parenthesis, so "AF(0..1) RF(0..1)" gives AF and RF, the bare names
// the needs are compared with.
QStringList Tokens(const QString& text)
{
    QStringList out;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        out << word.section(u'(', 0, 0);
    return out;
}

// Copies raw bytes without decoding, so the text encoding and line ends stay as they are.
bool CopyFile(const QString& from, const QString& to, QString* error)
{
    QByteArray bytes;
    QString readError;
    if (!ReadFileBytes(from, bytes, &readError) || !WriteFileBytes(to, bytes, &readError)) {
        if (error)
            *error = readError;
        return false;
    }
    return true;
}

// The template's parts as groups, so that what a model keeps closes up over
// the holes of what it lacks. A group's cells (parts that belong together)
// take the places of the group's first cells, in order; a group whose cells
// all went takes its frame and labels with it; the groups below in a column
// move up by the room the groups above gave up. The columns lie side by
// side and every group stays below the title row, where the link's badge is.
struct TLayoutGroup {
    std::vector<int> Frame;   // goes with the last of its cells
    std::vector<std::vector<int>> Cells;
};

// Groups must stand from top to bottom within a column, because each one's shift is carried on to
// those after it. A part that is in no group here keeps its place.
const std::vector<std::vector<TLayoutGroup>>& LayoutColumns()
{
    static const std::vector<std::vector<TLayoutGroup>> columns = {
        {
            {{}, {{205, 100}}},   // VFO A
            {{203}, {{320}}},   // the S meter
            {{201, 208}, {{230}, {231}, {232}, {233}, {234}, {235}, {236}, {237}}},
            {{}, {{242}}},   // split
        },
        {
            {{}, {{206, 101}, {241}}},   // VFO B, PTT beside it
            {{}, {{200, 207, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221}}},
            {{202, 255}, {{250, 300}, {251, 301}, {254, 304}}},   // the levels
        },
    };
    return columns;
}

// Where a parts line puts its part: the place fields come before any quoted text.
std::optional<QRect> PartPlace(const QString& line)
{
    // Only the first eight fields are split, so commas in later quoted text do no harm. Fields 4
    // to 7 are left, top, width and height; a line with fewer fields or a non-number there has no
    // place.
    const QStringList f = line.section(u',', 0, 7).split(u',');
    if (f.size() < 8)
        return std::nullopt;
    bool ok[4] = {};
    const QRect place(f[4].toInt(&ok[0]), f[5].toInt(&ok[1]), f[6].toInt(&ok[2]), f[7].toInt(&ok[3]));
    return ok[0] && ok[1] && ok[2] && ok[3] ? std::optional<QRect>(place) : std::nullopt;
}

// Expects a line that PartPlace accepted, as it writes to fields 4 to 7 unchecked. Everything from
// the comma after the eighth field is appended unchanged, so quoted text is not parsed or rebuilt.
QString WithPlace(const QString& line, const QRect& place)
{
    QStringList head = line.section(u',', 0, 7).split(u',');
    head[4] = QString::number(place.x());
    head[5] = QString::number(place.y());
    head[6] = QString::number(place.width());
    head[7] = QString::number(place.height());
    const qsizetype rest = line.section(u',', 0, 7).size();
    return head.join(u',') + line.mid(rest);
}

struct TPanelLayout {
    QList<int> Dropped;   // frames and labels left empty
    // Offsets from the template's places, not new positions; a part without an entry stays where
    // it is.
    std::map<int, QPoint> Moves;   // by part
    int HeightGiven = 0;   // what the panel gives up at its foot
};

// Works throughout in the template's coordinates and collects offsets, so a later group is
// measured as if nothing had moved. Example: when 251 and 301 are lacking, the cell with 254 and
// 304 is the second one kept and takes the second cell's corner.
TPanelLayout LayOutPanel(const std::map<int, QRect>& places, const QList<int>& lacking)
{
    TPanelLayout out;
    // Parts without a known place are skipped, and a group with none gives an invalid rectangle,
    // which is tested before it is used below.
    const auto bounds = [&](const std::vector<int>& parts) {
        QRect r;
        for (int p : parts)
            if (const auto it = places.find(p); it != places.end())
                r |= it->second;
        return r;
    };
    const auto groupBounds = [&](const TLayoutGroup& g) {
        QRect r = bounds(g.Frame);
        for (const auto& cell : g.Cells)
            r |= bounds(cell);
        return r;
    };
    // One remaining part is enough to keep a cell; a cell whose parts have no place in the file
    // counts as gone.
    const auto shown = [&](const std::vector<int>& cell) {
        return std::any_of(cell.begin(), cell.end(), [&](int p) { return places.count(p) && !lacking.contains(p); });
    };
    for (const auto& column : LayoutColumns()) {
        // The upward shift starts at zero for each column, so a gap on one side does not move the
        // other.
        int up = 0;
        for (size_t g = 0; g < column.size(); ++g) {
            const TLayoutGroup& group = column[g];
            const QRect before = groupBounds(group);
            std::vector<const std::vector<int>*> kept;
            for (const auto& cell : group.Cells)
                if (shown(cell))
                    kept.push_back(&cell);
            if (kept.empty()) {
                out.Dropped += QList<int>(group.Frame.begin(), group.Frame.end());
                // An empty group gives up the distance from its own top to the next group's top,
                // which includes the gap between them. With tops at 100 and 180, everything below
                // moves up by 80. The last group has nothing below it to move.
                if (const QRect next = g + 1 < column.size() ? groupBounds(column[g + 1]) : QRect();
                    next.isValid() && before.isValid())
                    up += next.top() - before.top();
                continue;
            }
            // The frame keeps its size, so it counts in full here. If it reaches below its cells,
            // losing some of them gives no room to the groups below.
            QRect after = bounds(group.Frame);
            for (int p : group.Frame)
                out.Moves[p] = QPoint(0, -up);
            for (size_t k = 0; k < kept.size(); ++k) {
                const QRect from = bounds(*kept[k]);
                // The k-th kept cell goes to the corner of the group's k-th cell. One shift serves
                // the whole cell, so its parts keep their distances from each other.
                const QPoint shift = bounds(group.Cells[k]).topLeft() - from.topLeft();
                for (int p : *kept[k])
                    out.Moves[p] = shift - QPoint(0, up);
                after |= from.translated(shift);
            }
            // Added only after this group's own moves are stored, as it concerns the groups below.
            // A group that ended at 200 and now ends at 160 adds 40.
            up += before.bottom() - after.bottom();
        }
    }
    // The panel's foot follows its lowest part.
    int lowest = 0, lowestKept = 0;
    for (const auto& [part, place] : places) {
        // Part 0 is the panel itself; counting it would hide how far up the other parts have
        // moved.
        if (part == 0)
            continue;
        lowest = std::max(lowest, place.bottom());
        if (!lacking.contains(part) && !out.Dropped.contains(part)) {
            const auto move = out.Moves.find(part);
            lowestKept =
                std::max(lowestKept, place.translated(move == out.Moves.end() ? QPoint() : move->second).bottom());
        }
    }
    // Never negative, so the panel can shrink but not grow.
    out.HeightGiven = std::max(0, lowest - lowestKept);
    return out;
}

// The template's parts lines without the parts lacking, the rest closed up.
QStringList PanelLines(const QStringList& lines, const QList<int>& lacking, const QString& title, int* heightGiven)
{
    // A first pass collects all places, because the layout of one part depends on the others; the
    // second pass writes the lines.
    std::map<int, QRect> places;
    for (const QString& line : lines) {
        bool ok = false;
        const int number = line.section(u',', 0, 0).toInt(&ok);
        if (const auto place = PartPlace(line); ok && place)
            places[number] = *place;
    }
    const TPanelLayout layout = LayOutPanel(places, lacking);
    *heightGiven = layout.HeightGiven;
    QString quoted = title;
    // A double quote inside a quoted field is written as two, so a model name holding one cannot
    // end the field early.
    quoted.replace(u'"', QStringLiteral("\"\""));
    QStringList out;
    for (QString line : lines) {
        bool ok = false;
        const int number = line.section(u',', 0, 0).toInt(&ok);
        // Lines without a leading number are never dropped or moved; they pass through with only
        // the title replaced.
        if (ok && (lacking.contains(number) || layout.Dropped.contains(number)))
            continue;
        if (ok && places.count(number)) {
            QRect place = places[number];
            if (const auto move = layout.Moves.find(number); move != layout.Moves.end())
                place.translate(move->second);
            // The panel takes the same height loss that the caller hands to the settings, which
            // keeps the window and the panel in step.
            if (number == 0)
                place.setHeight(place.height() - layout.HeightGiven);
            // A line whose place did not change is not rebuilt, so its number fields keep their
            // original spelling.
            if (place != places[number])
                line = WithPlace(line, place);
        }
        line.replace(TemplateTitle, quoted);
        out << line;
    }
    return out;
}

// The template's settings written to file for the model and server.
bool WriteSettings(const QString& from, const QString& file, const THamlibModel& model, const THamlibCaps& caps,
                   const QList<int>& lacking, int heightGiven, const std::optional<THamlibServer>& server,
                   QString* error)
{
    // Both conditions must hold where both are given: TX READ needs part 241 and also "get PTT".
    // An unknown title falls through the loop and is kept.
    const auto keep = [&](const QString& title) {
        for (const TListNeed& need : ListNeeds()) {
            if (title != QLatin1String(need.Title))
                continue;
            if (need.Part && lacking.contains(need.Part))
                return false;
            if (need.Can && !caps.Has(QLatin1String(need.Can)))
                return false;
        }
        return true;
    };
    // The document is loaded from the template and saved to another file, so what is not changed
    // here carries over.
    TIniDocument doc;
    if (!doc.Load(from, error))
        return false;
    for (const auto& [section, prefix] :
         {std::pair{"Initial", "SendIniList"}, std::pair{"SKED Send", "Send Command"}}) {
        QStringList kept;
        for (const QString& title : doc.ReadList(QLatin1String(section), QLatin1String(prefix)))
            if (keep(title))
                kept << title;
        doc.WriteList(QLatin1String(section), QLatin1String(prefix), kept);
    }
    const QString rigctld = QStringLiteral("Rigctld");
    doc.SetValue(QStringLiteral("Hamlib"), QStringLiteral("Model"), QString::number(model.Number));
    doc.SetValue(QStringLiteral("Machine"), QStringLiteral("name"), model.Title());
    for (const char* key : {"VfoBDial", "PttButton", "SplitButton", "StrengthMeter"}) {
        // A missing or non-numeric key reads as 0, which is never in the lacking list, so it is
        // left alone. A lacking part is replaced by 0.
        const int part = doc.Value(rigctld, QLatin1String(key)).value_or(QString()).toInt();
        if (lacking.contains(part))
            doc.SetValue(rigctld, QLatin1String(key), QStringLiteral("0"));
    }
    // "TOKEN:part" and "TOKEN:part:low:high" entries of parts left out go.
    for (const char* key : {"ModeButtons", "Levels"}) {
        QStringList kept;
        const QString value = doc.Value(rigctld, QLatin1String(key)).value_or(QString());
        for (const QString& entry : value.split(u',', Qt::SkipEmptyParts)) {
            const QString token = entry.section(u':', 0, 0);
            const int part = entry.section(u':', 1, 1).toInt();
            // A mode button must pass two tests, its part and its mode name, so a button whose
            // part has no entry in PartNeeds still goes when the model lacks the mode. Levels are
            // judged by the part alone: "AF:300:0:255" stays as long as 300 does.
            const bool modeKnown = QLatin1String(key) != QLatin1String("ModeButtons") || caps.Modes.contains(token);
            if (!lacking.contains(part) && modeKnown)
                kept << entry;
        }
        doc.SetValue(rigctld, QLatin1String(key), kept.join(u','));
    }
    // The band stack remembers the mode by its buttons: only those shown.
    const QString bandStack = QStringLiteral("BandStack");
    // Changed only where the template has the key, so no band stack entry is added. The entries
    // here are bare part numbers, without a mode name.
    if (const auto modes = doc.Value(bandStack, QStringLiteral("ModeButtons"))) {
        QStringList kept;
        for (const QString& entry : modes->split(u',', Qt::SkipEmptyParts))
            if (!lacking.contains(entry.trimmed().toInt()))
                kept << entry.trimmed();
        doc.SetValue(bandStack, QStringLiteral("ModeButtons"), kept.join(u','));
    }
    // The window as tall as the panel closed up.
    const QString window = QStringLiteral("Window");
    bool tall = false;
    // A height that is missing or not a number is left as it is, and nothing is written when the
    // panel lost no height.
    if (const int height = doc.Value(window, QStringLiteral("Main_Height")).value_or(QString()).toInt(&tall);
        tall && heightGiven > 0)
        doc.SetValue(window, QStringLiteral("Main_Height"), QString::number(height - heightGiven));
    // Without a server the template's own host and port stay in force.
    if (server) {
        doc.SetValue(QStringLiteral("Hamlib"), QStringLiteral("Host"), server->Host);
        doc.SetValue(QStringLiteral("Hamlib"), QStringLiteral("Port"), QString::number(server->Port));
    }
    return doc.Save(file, error);
}
}   // namespace

// Trimming drops the joining blank when the maker or the model is empty.
QString THamlibModel::Title() const { return (Maker + u' ' + Model).trimmed(); }

QList<THamlibModel> ParseHamlibModels(const QString& text)
{
    // " 2014  Kenwood   TS-2000   20230109.0   Stable   RIG_MODEL_TS2000": the
    // columns stand where the header puts them, since a model's name may hold
    // blanks ("TRXManager 5.7.630+").
    QList<THamlibModel> models;
    const QStringList lines = text.split(u'\n');
    qsizetype mfg = -1, model = -1, version = -1, status = -1, macro = -1;
    for (const QString& raw : lines) {
        const QString line = QString(raw).remove(u'\r');
        // Lines are skipped until one has the first four headings in order; a line that fails
        // resets mfg so that the search goes on. Without such a header the result is an empty
        // list.
        if (mfg < 0) {
            mfg = line.indexOf(QLatin1String("Mfg"));
            model = line.indexOf(QLatin1String("Model"));
            version = line.indexOf(QLatin1String("Version"));
            status = line.indexOf(QLatin1String("Status"));
            macro = line.indexOf(QLatin1String("Macro"));
            if (mfg < 0 || model < mfg || version < model || status < version)
                mfg = -1;
            continue;
        }
        bool ok = false;
        THamlibModel m;
        m.Number = line.left(mfg).trimmed().toInt(&ok);
        // Drops lines with no positive number left of the maker column, such as blank lines or
        // messages.
        if (!ok || m.Number <= 0)
            continue;
        m.Maker = line.mid(mfg, model - mfg).trimmed();
        m.Model = line.mid(model, version - model).trimmed();
        // The macro column is optional: without it the length is -1, which takes the rest of the
        // line.
        m.Status = line.mid(status, macro > status ? macro - status : -1).trimmed();
        if (m.Maker.isEmpty() && m.Model.isEmpty())
            continue;
        models << m;
    }
    return models;
}

QList<THamlibModel> FilterHamlibModels(const QList<THamlibModel>& models, const QString& filter)
{
    // Every word must occur somewhere in the number, maker or model, in any order and case. "ken
    // 2000" finds "2014 Kenwood TS-2000", and an empty filter keeps all models.
    const QStringList words = filter.split(u' ', Qt::SkipEmptyParts);
    QList<THamlibModel> out;
    for (const THamlibModel& m : models) {
        const QString text = QString::number(m.Number) + u' ' + m.Maker + u' ' + m.Model;
        bool all = true;
        for (const QString& w : words)
            all = all && text.contains(w, Qt::CaseInsensitive);
        if (all)
            out << m;
    }
    return out;
}

THamlibCaps ParseHamlibCaps(const QString& text)
{
    THamlibCaps caps;
    // Captures the ability's name and its answer: "Can set PTT: Y" gives "set PTT" and Y. An E is
    // accepted like a Y, since only N is left out below.
    static const QRegularExpression can(QStringLiteral("^Can (.+):\\s*([YNE])\\s*$"));
    for (const QString& raw : text.split(u'\n')) {
        const QString line = QString(raw).remove(u'\r');
        // Indented lines belong to the ranges' lists.
        if (line.startsWith(u' ') || line.startsWith(u'\t'))
            continue;
        const QString value = line.section(u':', 1).trimmed();
        // The first non-empty mode list wins, while for the level and VFO lines a later one
        // replaces an earlier one.
        if (line.startsWith(QLatin1String("Mode list:")) && caps.Modes.isEmpty())
            caps.Modes = Tokens(value);
        else if (line.startsWith(QLatin1String("Get level:")))
            caps.GetLevels = Tokens(value);
        else if (line.startsWith(QLatin1String("Set level:")))
            caps.SetLevels = Tokens(value);
        else if (line.startsWith(QLatin1String("VFO Ops:")))
            caps.VfoOps = Tokens(value);
        else if (const auto m = can.match(line); m.hasMatch() && m.captured(2) != u"N")
            caps.Can << m.captured(1).trimmed();
    }
    return caps;
}

QList<int> HamlibPartsLacking(const THamlibCaps& caps)
{
    QList<int> lacking;
    for (const TPartNeed& need : PartNeeds()) {
        // Starts as true and each need can only turn it false, so an entry without needs would
        // never be lacking.
        bool has = true;
        for (const char* c : need.Can)
            has = has && caps.Has(QLatin1String(c));
        if (need.SetLevel)
            has = has && caps.SetLevels.contains(QLatin1String(need.SetLevel));
        if (need.GetLevel)
            has = has && caps.GetLevels.contains(QLatin1String(need.GetLevel));
        if (need.Mode)
            has = has && caps.Modes.contains(QLatin1String(need.Mode));
        if (!has)
            lacking << need.Part;
    }
    return lacking;
}

// Blocks for up to 5 seconds for the start and 15 for the run. The exit code is not looked at,
// only whether the process ended normally, so callers must judge the returned text themselves.
// Standard error is not part of the result.
std::optional<QString> RunHamlibTool(const QString& program, const QStringList& args, QString* error)
{
    QProcess process;
    // The tool reads from the null device, so it gets end of file at once instead of waiting for
    // input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted(5000)) {
        if (error)
            *error = QCoreApplication::translate(
                         "HamlibProfile", "%1 を起動できません。Debian のパッケージ libhamlib-utils を入れてください"
                                          "（sudo apt install libhamlib-utils）")
                         .arg(program);
        return std::nullopt;
    }
    process.closeWriteChannel();
    // Both run in well under a second; the bound only ends a hung one.
    if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit) {
        // Ends a process that timed out and waits for it briefly before the QProcess object goes
        // out of scope.
        process.kill();
        process.waitForFinished(1000);
        if (error)
            *error = QCoreApplication::translate("HamlibProfile", "%1 が終わりませんでした").arg(program);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

std::optional<QList<THamlibModel>> ListHamlibModels(QString* error, const QString& program)
{
    const auto text = RunHamlibTool(program, {QStringLiteral("-l")}, error);
    // An empty optional means the tool did not run to its end; an empty list means it ran but no
    // model was recognised.
    if (!text)
        return std::nullopt;
    return ParseHamlibModels(*text);
}

std::optional<THamlibCaps> ReadHamlibCaps(int model, QString* error, const QString& program)
{
    const auto text =
        RunHamlibTool(program, {QStringLiteral("-m"), QString::number(model), QStringLiteral("-u")}, error);
    if (!text)
        return std::nullopt;
    // This heading tells a real dump from other output. Without the test, an unknown model would
    // parse as one with no abilities and lose every part listed in PartNeeds.
    if (!text->contains(QLatin1String("Caps dump for model"))) {
        if (error)
            *error = QCoreApplication::translate("HamlibProfile", "Hamlib に機種 %1 がありません").arg(model);
        return std::nullopt;
    }
    return ParseHamlibCaps(*text);
}

QString FindHamlibTemplate(const QString& profileFolder)
{
    // An empty path would make QDir use the current directory, and the template would then be
    // looked for beside it.
    if (profileFolder.isEmpty())
        return {};
    // The template is a sibling of the profile folder: /x/data/profiles leads to /x/data/hamlib.
    // It counts as found only when its parts file is there; otherwise the empty result makes
    // WriteHamlibProfile refuse.
    const QString folder = QDir::cleanPath(QDir(profileFolder).filePath(QStringLiteral("../hamlib")));
    return QFileInfo(QDir(folder).filePath(QStringLiteral("MyParts.DEF"))).isFile() ? folder : QString();
}

// Files are written one after another and the first failure stops the work, so files written
// before it stay in the folder.
bool WriteHamlibPanel(const QString& templateFolder, const THamlibModel& model, const THamlibCaps& caps,
                      const std::optional<THamlibServer>& server, const QString& folder, QString* error)
{
    const QDir from(templateFolder);
    const QDir to(folder);
    if (!to.mkpath(QStringLiteral(".")) || !to.mkpath(QLatin1String(kEnglishFolder))) {
        if (error)
            *error = folder;
        return false;
    }
    const QString parts = QStringLiteral("MyParts.DEF");
    const QString settings = QStringLiteral("rigmo.ini");
    // The parts and settings files are left out of the plain copy because the loop below writes
    // them adapted to the model.
    for (const QString& name : ProfilePanelFiles())
        if (name != parts && name != settings && !CopyFile(from.filePath(name), to.filePath(name), error))
            return false;
    const QList<int> lacking = HamlibPartsLacking(caps);
    // The base folder and the English one are handled alike, each from its own template. The
    // lacking parts are shared, but the height is worked out anew for each, as the two layouts may
    // differ.
    for (const QString& sub : {QString(), QString::fromLatin1(kEnglishFolder)}) {
        const QDir source(sub.isEmpty() ? templateFolder : from.filePath(sub));
        const QDir base(sub.isEmpty() ? folder : to.filePath(sub));
        QStringList lines;
        int heightGiven = 0;
        // The order matters: PanelLines fills heightGiven while the parts file is written, and
        // WriteSettings reads it afterwards. The || chain runs from left to right and stops at the
        // first failure.
        if (!ReadTextLines(source.filePath(parts), lines, error) ||
            !WriteTextLines(base.filePath(parts), PanelLines(lines, lacking, model.Title(), &heightGiven), error) ||
            !WriteSettings(source.filePath(settings), base.filePath(settings), model, caps, lacking, heightGiven,
                           server, error))
            return false;
    }
    return true;
}

std::optional<int> HamlibProfileModel(const QString& id)
{
    if (!id.startsWith(QLatin1String("hamlib:")))
        return std::nullopt;
    bool ok = false;
    // Skips the 7 characters of the prefix: "hamlib:2014" gives 2014, while "hamlib:", "hamlib:0"
    // and "hamlib:x" give nothing.
    const int model = id.mid(7).toInt(&ok);
    return ok && model > 0 ? std::optional<int>(model) : std::nullopt;
}

std::optional<THamlibModel> FindHamlibModel(int number, QString* error, const QString& program)
{
    // Runs the tool for the whole list on each call, so a caller that already holds the list
    // should search that instead.
    const auto models = ListHamlibModels(error, program);
    if (!models)
        return std::nullopt;
    for (const THamlibModel& m : *models)
        if (m.Number == number)
            return m;
    if (error)
        *error = QCoreApplication::translate("HamlibProfile", "Hamlib に機種 %1 がありません").arg(number);
    return std::nullopt;
}

bool WriteHamlibProfile(const THamlibProfileRequest& request, const QString& folder, QString* error)
{
    if (request.Template.isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("HamlibProfile", "Hamlib のパネルのひな形 (data/hamlib) が見つかりません");
        return false;
    }
    // The capabilities are read before anything is written, so a missing tool or unknown model
    // leaves the target folder untouched.
    const auto caps = ReadHamlibCaps(request.Model.Number, error, request.Rigctl);
    return caps && WriteHamlibPanel(request.Template, request.Model, *caps, request.Server, folder, error);
}

// The form shown here is the one HamlibProfileModel parses, so the prefix has to change in both
// places together.
QString HamlibProfileListLine()
{
    return QStringLiteral("hamlib:N  any radio Hamlib drives, through Debian's rigctld "
                          "(N from 'rigctl -l'; 1 is Hamlib's dummy radio)\n");
}
