/*
 * Moves the design between the part widgets and text lines, in both directions, and tells the user
 * when a file cannot be used. A load reads bytes, splits them into lines and hands them to
 * ApplyPartsLines, which calls back ApplyPartDefinition; that turns a line into a plan and carries
 * it out on the widgets. A save builds a line for each number in PartsFileOrder and writes them
 * through WriteKeepingUnread, as the dial parts save does. Loads and saves are tied by a mark on
 * the file: a load that could not use everything sets it, and the next save asks for it before
 * writing.
 */
#include "PartsFile.h"

#include "Dial.h"
#include "ImageFile.h"
#include "LinkControl.h"
#include "MessageBoxes.h"
#include "PartNumbers.h"
#include "PartProps.h"
#include "PartsCommaText.h"
#include "PartsFileLines.h"
#include "ResourceStr.h"
#include "TextFile.h"
#include "ikButton.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

using namespace PartsDef;

namespace {

// A dial's children are numbered from 1 to this, as in Freq1 to Freq9, up1 to up9 and dn1 to dn9.
constexpr int kDigits = 9;

QString Indexed(const char* prefix, int i) { return QLatin1String(prefix) + QString::number(i); }

// Null when the dial has no child of that object name, so callers test the result or pass it to
// CopyProps, which does.
QWidget* Child(QWidget* part, const QString& name) { return part->findChild<QWidget*>(name); }

int SelectedDigitOf(const QWidget* dial)
{
    // An unset property reads as 0, which matches none of the digits 1 to 9, so no step button
    // counts as selected then.
    const QVariant v = dial->property("SelectedDigit");
    return v.isValid() ? v.toInt() : 0;
}

// The step buttons that show the dial's ordinary look: all but the two of the
// selected digit, which carry the highlight colour instead.
QList<QWidget*> UnselectedStepButtons(QWidget* dial)
{
    // With digit 4 selected this gives the "up" and "dn" buttons of the other eight digits, 16 in
    // all; with 0 it gives all 18. Buttons that do not exist are left out, so the list holds no
    // null.
    const int selected = SelectedDigitOf(dial);
    QList<QWidget*> out;
    for (int i = 1; i <= kDigits; ++i) {
        if (i == selected)
            continue;
        for (const char* prefix : {"up", "dn"}) {
            if (QWidget* w = Child(dial, Indexed(prefix, i)))
                out << w;
        }
    }
    return out;
}

// The "+" button the look is written from: never one of the selected digit.
QWidget* StepLookSource(QWidget* dial)
{
    // This is up9, or up8 while digit 9 is selected, so the highlight colour does not get into a
    // saved definition.
    return Child(dial, Indexed("up", SelectedDigitOf(dial) == kDigits ? kDigits - 1 : kDigits));
}

void CopyProps(QWidget* from, QWidget* to, std::initializer_list<TPartProp> props)
{
    // A missing child on either side makes the copy do nothing, so PropagateDialLooks needs no
    // checks of its own.
    if (!from || !to)
        return;
    for (TPartProp p : props)
        WritePartProp(to, p, ReadPartProp(from, p));
}

// Caption is kept out of this set because the Freq digits take only the font of Freq1; the step
// buttons and C2, C3 get their caption in a separate copy.
constexpr std::initializer_list<TPartProp> kFont = {TPartProp::FontName, TPartProp::FontCharset, TPartProp::FontColor,
                                                    TPartProp::FontSize, TPartProp::FontStyle};

// The first widget of each row is the model for the rest of its row. The selected digit's buttons
// are overwritten too, so the caller has to restore the highlight afterwards.
void PropagateDialLooks(QWidget* dial)
{
    QWidget* freq1 = Child(dial, QStringLiteral("Freq1"));
    QWidget* up1 = Child(dial, QStringLiteral("up1"));
    QWidget* dn1 = Child(dial, QStringLiteral("dn1"));
    for (int i = 2; i <= kDigits; ++i) {
        CopyProps(freq1, Child(dial, Indexed("Freq", i)), kFont);
        CopyProps(up1, Child(dial, Indexed("up", i)), kFont);
        CopyProps(up1, Child(dial, Indexed("up", i)), {TPartProp::Caption});
        CopyProps(dn1, Child(dial, Indexed("dn", i)), kFont);
        CopyProps(dn1, Child(dial, Indexed("dn", i)), {TPartProp::Caption});
    }
    QWidget* c1 = Child(dial, QStringLiteral("C1"));
    for (const char* name : {"C2", "C3"}) {
        CopyProps(c1, Child(dial, QLatin1String(name)), kFont);
        CopyProps(c1, Child(dial, QLatin1String(name)), {TPartProp::Caption});
    }
}

// A relative name is resolved against the current directory, and the file itself need not exist.
QString FolderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

}   // namespace

// ---- desktop -----------------------------------------------------------------

void TPartsFileDialogs::Beep() { QApplication::beep(); }

void TPartsFileDialogs::ShowMessage(const QString& text)
{
    // Through the one box layer, so a termination signal answers it too: a
    // file that cannot be written at exit must not hold the exit up.
    MessageBoxes::Information(m_parent, text);
}

QString TPartsFileDialogs::AskSaveFileName(const QString& initialName, const QString& folder,
                                           const QString& defaultSuffix)
{
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(folder);
    // Only the bare name is preselected, since the folder was set just before and a path in
    // initialName could lead elsewhere.
    dialog.selectFile(QFileInfo(initialName).fileName());
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling gives an empty string, which the menu commands take as "do nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString TPartsFileDialogs::AskOpenFileName(const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, QString(), folder, filter);
}

// ---- definitions ---------------------------------------------------------------

TPartsFile::TPartsFile(TMainState& state, TPartsFilePanel& panel, TLinkControl& link, TPartLookup parts,
                       TPartsFileUi& ui)
    : m_state(state), m_panel(panel), m_link(link), m_parts(std::move(parts)), m_ui(ui)
{
}

QString TPartsFile::BuildPartDefinition(int n) const
{
    // The lookup may be an empty function, and calling that would throw, so it is tested before
    // each use.
    QWidget* part = m_parts ? m_parts(n) : nullptr;
    if (!part || KindOfPart(n) == TLineKind::None)
        return QString();
    // BuildFields asks this reader for the value of a field; the reader only looks at widgets and
    // changes none.
    const QStringList fields = BuildFields(n, [part](const TPartField& f) {
        // The step buttons are many widgets but a line has one value for them, so one
        // representative button is read.
        QWidget* target = f.Target == TPartTarget::StepButtons ? StepLookSource(part) : ResolveTarget(part, f.Target);
        // When the part lacks the target, a numeric field takes its default from the field table
        // and any other kind stays an empty value.
        if (!target)
            return IsNumeric(f.Kind) ? TFieldValue::Of(f.Default) : TFieldValue{};
        return ReadPartProp(target, f.Prop);
    });
    return BuildPartsCommaText(fields);
}

bool TPartsFile::ApplyPartDefinition(int n, const QString& line, int mode, QString* error)
{
    // The plan is made before any widget is touched, so a rejected line leaves the part as it was.
    // Rejection returns true, which lets a file load go on with the next line.
    const TApplyPlan plan = PlanApply(n, SplitPartsCommaText(line), mode);
    if (plan.Outcome == TApplyOutcome::Rejected)
        return true;
    QWidget* part = m_parts ? m_parts(n) : nullptr;
    if (!part)
        return true;

    // Steps run in the plan's order, fields and effects mixed, so an effect sees the values
    // written by the steps before it. Nothing is rolled back if a later step fails.
    for (const TApplyStep& step : plan.Steps) {
        if (!step.Field) {
            RunEffect(part, n, step.Effect);
            continue;
        }
        const TPartField& f = *step.Field;
        TFieldValue value = step.Value;
        if (f.Kind == TValueKind::FileName) {
            value.Text = FileNameFromFile(value.Text);
            if (!value.Text.isEmpty() && !QFileInfo(value.Text).isFile() && m_loadingLine >= 0)
                m_missingPictures << QString::number(m_loadingLine + 1) + u'\t' + value.Text;
            if (value.Text.isEmpty() || !QFileInfo(value.Text).isFile())
                continue;
        }
        // A step for the step buttons fans out to every unselected one. Any other target gives a
        // list of one, which may be null and is then passed over below.
        const QList<QWidget*> targets = f.Target == TPartTarget::StepButtons
                                            ? UnselectedStepButtons(part)
                                            : QList<QWidget*>{ResolveTarget(part, f.Target)};
        for (QWidget* target : targets) {
            if (!target)
                continue;
            // A picture file can exist and still fail to load. The exception ends here as a false
            // result with its text, so it does not escape into the load loop or a caller.
            try {
                WritePartProp(target, f.Prop, value);
            } catch (const EImageFileError& e) {
                if (error)
                    *error = QString::fromUtf8(e.what());
                return false;
            }
        }
    }

    // Tested only after the loop, so the steps of a failed plan have already been carried out when
    // false is returned.
    if (plan.Outcome == TApplyOutcome::Failed) {
        // FailedField indexes both the split line and the field table, so the message can show the
        // offending text, its zero-based position and the field's name.
        if (error) {
            const TPartField& f = FieldTable(plan.Kind)[plan.FailedField];
            *error = ResourceStr::PartsFieldNotInteger().arg(SplitPartsCommaText(line).value(plan.FailedField),
                                                             QString::number(plan.FailedField), QLatin1String(f.Name));
        }
        return false;
    }
    // The panel is told once per definition, after all the writes, and only if the plan asks for
    // it.
    if (plan.Refresh()) {
        m_panel.RefreshPart(n);
        m_panel.PartDefinitionApplied(n);
    }
    return true;
}

void TPartsFile::RunEffect(QWidget* part, int n, TApplyEffect effect)
{
    switch (effect) {
    case TApplyEffect::PsColorFromColor:
        // PsColor follows Color only while the button takes its parent's colour; otherwise its own
        // PsColor stays.
        if (auto* b = qobject_cast<TikButton*>(part); b && b->ParentColor())
            b->SetPsColor(b->Color());
        break;
    case TApplyEffect::ClickHandler:
        // Activate decides both the focus flag and whether a click handler is attached, so
        // applying a definition with it off also detaches a handler.
        if (auto* b = qobject_cast<TikButton*>(part)) {
            b->SetHasFocus(b->Activate());
            m_panel.SetPartClickHandler(n, b->Activate());
        }
        break;
    case TApplyEffect::DialPropagation:
        // The order matters: the copy paints over the selected digit's buttons, and ShowSelection
        // then puts the highlight back.
        PropagateDialLooks(part);
        // The selected digit's buttons keep the highlight instead of the look.
        if (auto* dial = qobject_cast<TDial*>(part))
            dial->ShowSelection();
        break;
    case TApplyEffect::None: break;
    }
}

// ---- files ------------------------------------------------------------------

void TPartsFile::ReportFailure(const QString& text)
{
    // The user is told in any case; the log gets the same text only while the monitor is on.
    m_ui.Beep();
    m_ui.ShowMessage(text);
    if (m_link.MonitorOn())
        m_link.AddLogLine(text);
}

bool TPartsFile::LoadPartsFile(const QString& file)
{
    // A folder or anything else in the file's place is told as unreadable.
    if (!QFileInfo::exists(file))
        return true;
    const QString shown = QDir::toNativeSeparators(file);
    QByteArray bytes;
    QString error;
    if (!ReadFileBytes(file, bytes, &error)) {
        // Marking the file makes the next save to it copy it before writing over it.
        MarkDamagedFile(file);
        ReportFailure(ResourceStr::PartsFileReadFailed() + u'\n' + error);
        return false;
    }
    const QStringList lines = SplitTextLines(DecodeText(bytes));
    // The state holds the file's lines even if applying them fails further down.
    m_state.PartsLines = lines;
    // A load that fails part way returns without emptying this list, so leftovers are dropped
    // before the new one starts.
    m_missingPictures.clear();
    qsizetype at = -1;   // lines come in file order
    const TLoadOutcome outcome = ApplyPartsLines(lines, [&](int n, const QString& line, QString* error) {
        at = lines.indexOf(line, at + 1);
        m_loadingLine = static_cast<int>(at);
        return ApplyPartDefinition(n, line, TApplyMode::Load, error);
    });
    // Back to "no load running", so a definition applied later by other means does not collect
    // missing pictures.
    m_loadingLine = -1;
    if (!outcome.Ok()) {
        MarkDamagedFile(file);
        ReportFailure(ResourceStr::PartsFileReadFailed() + u'\n' +
                      ResourceStr::FileLineProblem().arg(shown).arg(outcome.FailedLine + 1).arg(outcome.Error));
        return false;
    }
    // Empty, cut before its first line or not a parts file at all: the panel
    // would stay blank without a word.
    if (outcome.Applied == 0) {
        MarkDamagedFile(file);
        ReportFailure(ResourceStr::PartsFileReadFailed() + u'\n' + ResourceStr::PartsFileHasNoParts().arg(shown));
        return false;
    }
    // The parts are shown; what they could not take is told, and a save
    // keeps the user's file first.
    QStringList what;
    // Each entry is split again at its first tab: the line number before it, the file name after
    // it.
    for (const QString& missing : std::as_const(m_missingPictures)) {
        const qsizetype tab = missing.indexOf(u'\t');
        what << ResourceStr::FileLineProblem()
                    .arg(shown, missing.left(tab))
                    .arg(ResourceStr::PartPictureMissing().arg(QDir::toNativeSeparators(missing.mid(tab + 1))));
    }
    m_missingPictures.clear();
    // Written whole, a file ends in a line end: one that stops inside its
    // last definition was cut there, and that part lacks its last fields.
    if (EndsInsideALine(bytes) && !lines.isEmpty()) {
        // A missing line end alone is no problem: the last line is reported only if it is a known
        // part's definition with fewer fields than that part's table.
        const QString& last = lines.back();
        const std::optional<int> n = DefinitionTarget(last);
        if (n && KindOfPart(*n) != TLineKind::None &&
            SplitPartsCommaText(last).size() < static_cast<qsizetype>(FieldTable(KindOfPart(*n)).size()))
            what << ResourceStr::FileLineProblem().arg(shown).arg(lines.size()).arg(ResourceStr::PartsLineCutShort());
    }
    if (!what.isEmpty()) {
        // The message names the backup. The result is still true, because the parts have been
        // loaded.
        const QString backup = MarkDamagedFile(file);
        ReportFailure(ResourceStr::PartsFileNotFullyUsed().arg(shown, what.join(u'\n'), backup));
        return true;
    }
    // Lifts a mark left by an earlier load of this file, so that a save does not back up a file
    // that was read in full.
    MarkFileNotFullyUsed(file, false);
    return true;
}

bool TPartsFile::SavePartsFile(const QString& file)
{
    QStringList lines;
    // A number without a part adds an empty line instead of being dropped, so the number of lines
    // stays the same.
    for (int n : PartsFileOrder())
        lines << BuildPartDefinition(n);
    // Set before the write, so the state describes the parts as they are now even when the file
    // cannot be written.
    m_state.PartsLines = lines;
    if (!WriteKeepingUnread(file, lines))
        return false;
    m_designChanged = false;
    return true;
}

bool TPartsFile::WriteKeepingUnread(const QString& file, const QStringList& lines)
{
    // The text file writer copies a file it was told could not be fully used.
    const bool kept = FileNotFullyUsed(file);
    QString error;
    if (!WriteTextLines(file, lines, &error)) {
        ReportFailure(ResourceStr::FileCannotBeWritten().arg(QDir::toNativeSeparators(file), error));
        return false;
    }
    // The backup is only worth a log line, not a message box, since the load already told the user
    // of it.
    if (kept && m_link.MonitorOn())
        m_link.AddLogLine(ResourceStr::FileKeptAsBackup().arg(ShownBackupCopyName(file)));
    return true;
}

void TPartsFile::LoadDialParts(const QString& file)
{
    if (!QFileInfo::exists(file))
        return;
    const QString shown = QDir::toNativeSeparators(file);
    QByteArray bytes;
    QString error;
    if (!ReadFileBytes(file, bytes, &error)) {
        // Kept as it is until the save at exit, which copies it first.
        const QString backup = MarkDamagedFile(file);
        ReportFailure(ResourceStr::DialPartsFileDamaged().arg(error, backup));
        return;
    }
    const QStringList lines = SplitTextLines(DecodeText(bytes));
    // The lines are gone through twice: this pass only finds problems and touches no dial, and the
    // loop at the end sets the values.
    TDialPartsReview review = ReviewDialPartsLines(lines);
    // Written whole, the file ends in a line end; its last value may be cut.
    if (review.Applied > 0 && EndsInsideALine(bytes))
        review.Problems << TLineProblem{static_cast<int>(lines.size()), ResourceStr::DialLineCutShort()};
    // With no usable dial line, the first problem serves as the reason; a file of blank lines has
    // none and is told as having no parts.
    if (review.Applied == 0) {
        const QString backup = MarkDamagedFile(file);
        const QString what = review.Problems.isEmpty() ? ResourceStr::PartsFileHasNoParts().arg(shown)
                                                       : ResourceStr::FileLineProblem()
                                                             .arg(shown)
                                                             .arg(review.Problems.front().Line)
                                                             .arg(review.Problems.front().What);
        ReportFailure(ResourceStr::DialPartsFileDamaged().arg(what, backup));
        return;
    }
    if (review.FullyUsed()) {
        MarkFileNotFullyUsed(file, false);
    } else {
        // The valid lines are used; the user learns which were not, and the
        // save keeps what they wrote.
        const QString backup = MarkDamagedFile(file);
        QStringList what;
        for (const TLineProblem& p : review.Problems)
            what << ResourceStr::FileLineProblem().arg(shown).arg(p.Line).arg(p.What);
        constexpr int kMostLines = 8;
        // Keeps the message box to a readable size: of ten problems, eight are listed and "..."
        // follows.
        if (what.size() > kMostLines)
            what = what.mid(0, kMostLines) << QStringLiteral("...");
        ReportFailure(ResourceStr::DialPartsLinesSkipped().arg(shown, what.join(u'\n'), backup));
    }
    // Leaves out the same lines as the review did, so what is applied agrees with what was
    // reported. If a dial has two lines, the later one stands.
    for (const QString& line : lines) {
        if (line.contains(QChar(0)) || line.size() > MaxDefinitionLineLength)
            continue;
        const std::optional<TDialPartsLine> dial = ParseDialPartsLine(line);
        QWidget* part = dial && m_parts ? m_parts(dial->Number) : nullptr;
        if (!part)
            continue;
        // SelectedDigitOf and SaveDialParts read these properties back by the same names, so the
        // spelling must agree in all three places.
        part->setProperty("SelectedDigit", dial->Tuning.SelectedDigit);
        part->setProperty("MinFrequency", dial->Tuning.MinFrequency);
        part->setProperty("MaxFrequency", dial->Tuning.MaxFrequency);
        part->setProperty("StepWidth", dial->Tuning.StepWidth);
        // Must follow the new SelectedDigit, or the highlight would stay on the old digit.
        if (auto* d = qobject_cast<TDial*>(part))
            d->ShowSelection();
    }
}

bool TPartsFile::SaveDialParts(const QString& file)
{
    QStringList lines;
    // Every dial number gets a line; one without a widget is written with the defaults of
    // TDialTuning.
    for (int n = PartNumbers::FirstDial; n <= PartNumbers::LastDial; ++n) {
        QWidget* part = m_parts ? m_parts(n) : nullptr;
        TDialTuning t;
        if (part) {
            // A property that was not set falls back to the default already in t, not to 0, which
            // would be wrong for MaxFrequency.
            auto value = [part](const char* name, int def) {
                const QVariant v = part->property(name);
                return v.isValid() ? v.toInt() : def;
            };
            t.SelectedDigit = value("SelectedDigit", t.SelectedDigit);
            t.MinFrequency = value("MinFrequency", t.MinFrequency);
            t.MaxFrequency = value("MaxFrequency", t.MaxFrequency);
            t.StepWidth = value("StepWidth", t.StepWidth);
        }
        lines << BuildDialPartsLine(n, t);
    }
    return WriteKeepingUnread(file, lines);
}

// ---- menu commands ------------------------------------------------------------

void TPartsFile::SavePartsActionExecute() { SavePartsFile(m_state.PartsFile); }

void TPartsFile::SaveAsPartsActionExecute()
{
    // The chosen name is not stored in the state, so a later plain save still goes to the earlier
    // file.
    QString name = m_ui.AskSaveFileName(m_state.PartsFile, FolderOf(m_state.PartsFile), QStringLiteral("DEF"));
    if (name.isEmpty())
        return;
    // A design saved as .LOG would be invisible to the load command's filter.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".DEF");
    SavePartsFile(name);
}

void TPartsFile::LoadPartsActionExecute()
{
    const QString name = m_ui.AskOpenFileName(FolderOf(m_state.PartsFile), ResourceStr::PartsFileOpenFilter());
    if (name.isEmpty())
        return;
    // Set before the load, so the chosen file stays the current one even if loading it fails.
    m_state.PartsFile = name;
    LoadPartsFile(name);
}
