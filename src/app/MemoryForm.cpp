/*
 * Shows the memory channels in a table and lets the user store, recall, rename, delete, sort,
 * import and export them. m_list holds the channels and the table is only a picture of it: Fill
 * rebuilds the rows from the list, and the channel number kept in the cells leads from a row back
 * to its channel. Changes go to the list first and are then written to the memory file by Save.
 * Storing and recalling also need the rig given by SetRig; without it the form still works as an
 * editor and says so in the status line.
 */
#include "MemoryForm.h"

#include "FormGeometry.h"
#include "MessageBoxes.h"
#include "RigctlProtocol.h"
#include "TextFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order is shared with the header labels and with the texts array in Fill, so all three must
// change together. ColumnCount has to stay last, as it gives the number of columns.
enum TColumn { NumberColumn, NameColumn, FrequencyColumn, ModeColumn, NoteColumn, ColumnCount };

QString CsvFilter() { return TMemoryForm::tr("CSV ファイル (*.csv)"); }

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

}   // namespace

TMemoryForm::TMemoryForm(const QString& settingsFile, const QString& memoryFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settingsFile(settingsFile), m_file(memoryFile)
{
    setObjectName(QStringLiteral("TMemoryForm"));
    setWindowTitle(tr("メモリー"));

    Table = new QTableWidget(0, ColumnCount, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({tr("番号"), tr("名前"), tr("周波数 (MHz)"), tr("モード"), tr("メモ")});
    Table->setToolTip(tr("Enter またはダブルクリックで呼び出し、F2 で名前やメモを編集、Delete で削除"));
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double click is not among the triggers because it recalls a channel. Editing starts with the
    // edit key or with a click on a cell already selected.
    Table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    // Lets eventFilter see the table's keys before the table handles them itself.
    Table->installEventFilter(this);

    StoreButton = MakeButton(this, "StoreButton", tr("登録(&S)"),
                             tr("VFO A の周波数と点灯中のモードを新しいチャンネルに登録します (Insert)"));
    RecallButton = MakeButton(this, "RecallButton", tr("呼び出し(&R)"),
                              tr("選んだチャンネルの周波数とモードをリグに送ります (Enter)"));
    RenameButton =
        MakeButton(this, "RenameButton", tr("名前の変更(&N)"), tr("選んだチャンネルの名前を編集します (F2)"));
    DeleteButton = MakeButton(this, "DeleteButton", tr("削除(&D)"), tr("選んだチャンネルを削除します (Delete)"));
    ImportButton = MakeButton(this, "ImportButton", tr("読み込み(&I)…"),
                              tr("CSV ファイル (CHIRP の列名) からチャンネルを追加します"));
    ExportButton = MakeButton(this, "ExportButton", tr("書き出し(&E)…"),
                              tr("すべてのチャンネルを CHIRP の列名の CSV ファイルに書き出します"));
    SortBox = new QComboBox(this);
    SortBox->setObjectName(QStringLiteral("SortBox"));
    // The entries must stand in the order of TMemorySort, since the index is cast to it and back.
    SortBox->addItems({tr("番号順"), tr("周波数順"), tr("名前順")});
    SortBox->setToolTip(tr("チャンネルの並べ方"));
    auto* sortLabel = new QLabel(tr("並べ替え(&O):"), this);
    sortLabel->setBuddy(SortBox);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{StoreButton, RecallButton, RenameButton, DeleteButton})
        buttons->addWidget(w);
    buttons->addStretch();
    auto* files = new QHBoxLayout;
    files->addWidget(sortLabel);
    files->addWidget(SortBox);
    files->addStretch();
    files->addWidget(ImportButton);
    files->addWidget(ExportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addLayout(buttons);
    layout->addLayout(files);
    layout->addWidget(Status);

    connect(StoreButton, &QPushButton::clicked, this, &TMemoryForm::StoreClick);
    connect(RecallButton, &QPushButton::clicked, this, &TMemoryForm::RecallClick);
    connect(RenameButton, &QPushButton::clicked, this, &TMemoryForm::RenameClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TMemoryForm::DeleteClick);
    // The activated signal comes only from the user's choice, so the setCurrentIndex in SortBy
    // does not call back into here.
    connect(SortBox, &QComboBox::activated, this, [this](int index) { SortBy(static_cast<TMemorySort>(index)); });
    connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Clicks on the mode and note headings do nothing, as there is no sort order for them.
        if (column == NumberColumn || column == FrequencyColumn || column == NameColumn)
            SortBy(column == NumberColumn      ? TMemorySort::Number
                   : column == FrequencyColumn ? TMemorySort::Frequency
                                               : TMemorySort::Name);
    });
    connect(Table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        // Name and note are left out because a click there may open the cell's editor, and
        // recalling would then send to the rig in the middle of an edit.
        if (column != NameColumn && column != NoteColumn)
            RecallClick();
    });
    connect(Table, &QTableWidget::cellChanged, this, &TMemoryForm::CellEdited);
    connect(ImportButton, &QPushButton::clicked, this, [this] {
        // A ChooseImportFile function, when set, takes the place of the dialog. An empty name
        // means the choice was cancelled.
        const QString file = ChooseImportFile
                                 ? ChooseImportFile()
                                 : QFileDialog::getOpenFileName(this, tr("メモリーの読み込み"), {}, CsvFilter());
        if (!file.isEmpty())
            ImportFrom(file);
    });
    connect(ExportButton, &QPushButton::clicked, this, [this] {
        const QString file = ChooseExportFile
                                 ? ChooseExportFile()
                                 : QFileDialog::getSaveFileName(this, tr("メモリーの書き出し"), {}, CsvFilter());
        if (!file.isEmpty())
            ExportTo(file);
    });

    const TMemoryCsv stored = ReadMemoryFile(m_file);
    m_list.Assign(stored.Channels);
    if (!stored.Problems.isEmpty())
        Status->setText(tr("読めない行を飛ばしました:") + u' ' + stored.Problems.join(QStringLiteral("; ")));
    Fill();
    // The default size is set first, so that geometry restored from the settings has the last
    // word.
    resize(WindowKeys::Memory().DefaultWidth, WindowKeys::Memory().DefaultHeight);
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::Memory());
}

// The Verdict handler captures this form, so it is taken off before the form goes; the rig would
// otherwise call into a destroyed object.
TMemoryForm::~TMemoryForm()
{
    if (m_rig)
        m_rig->Verdict = nullptr;
}

// Detaches the handler from the previous rig before taking the new one, so that only the current
// rig writes to the status line. Null is allowed and leaves the form without a rig.
void TMemoryForm::SetRig(TRigctlRig* rig)
{
    if (m_rig)
        m_rig->Verdict = nullptr;
    m_rig = rig;
    if (!m_rig)
        return;
    // Reports a refusal or a timeout from the rig, which RecallClick does not handle among its
    // return codes. Other codes leave the status text as it is.
    m_rig->Verdict = [this](long, int code) {
        if (code == RigctlError::Rejected)
            Status->setText(tr("リグがコマンドを受け付けませんでした"));
        else if (code == RigctlError::TimedOut)
            Status->setText(tr("リグが応答しません"));
    };
}

void TMemoryForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::Memory());
    QWidget::closeEvent(event);
}

// Returning true keeps a key from the table's own handling; keys not listed here go on to it as
// usual.
bool TMemoryForm::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is edited its editor has the keys, so these reach the table only outside editing.
    if (watched == Table && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: RecallClick(); return true;
        case Qt::Key_Delete: DeleteClick(); return true;
        case Qt::Key_Insert: StoreClick(); return true;
        case Qt::Key_F2:
            // The name, unless the note is the cell in hand.
            if (Table->currentColumn() != NoteColumn) {
                RenameClick();
                return true;
            }
            // Lets F2 through to the table, whose own edit trigger then opens the note.
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rebuilds all rows in the list's order and puts the selection back by channel number, since a
// sort or a deletion may have moved the channel to another row.
void TMemoryForm::Fill()
{
    const int selected = SelectedNumber();
    // Filling the cells emits cellChanged. The flag makes CellEdited ignore that, as each cell
    // would otherwise be taken for a user's edit and saved.
    m_filling = true;
    Table->setRowCount(static_cast<int>(m_list.Channels().size()));
    int row = 0;
    for (const TMemoryChannel& c : m_list.Channels()) {
        const QString texts[ColumnCount] = {QString::number(c.Number), c.Name, FormatMemoryFrequency(c.FrequencyHz),
                                            c.Mode, c.Note};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (column == NameColumn || column == NoteColumn)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (column == NumberColumn || column == FrequencyColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Each cell carries the number, so any selected or edited cell identifies its channel
            // whatever the sort order.
            item->setData(Qt::UserRole, c.Number);
            Table->setItem(row, column, item);
        }
        ++row;
    }
    Table->resizeColumnsToContents();
    m_filling = false;
    SelectNumber(selected);
}

// Writes the whole list, not just the change. On failure the user is warned and the list in memory
// keeps the change, so the next Save tries to write it again.
void TMemoryForm::Save()
{
    QString error;
    if (!WriteMemoryFile(m_file, m_list.Channels(), TMemoryCsvFlavour::Home, &error))
        MessageBoxes::Warning(this, error);
}

// Gives -1 when nothing is selected. Whole rows are selected and every cell holds the number, so
// the first item is enough.
int TMemoryForm::SelectedNumber() const
{
    const QList<QTableWidgetItem*> items = Table->selectedItems();
    return items.isEmpty() ? -1 : items.first()->data(Qt::UserRole).toInt();
}

// A number with no row, such as -1, leaves the selection alone.
void TMemoryForm::SelectNumber(int number)
{
    for (int row = 0; row < Table->rowCount(); ++row)
        if (Table->item(row, NumberColumn)->data(Qt::UserRole).toInt() == number) {
            Table->setCurrentCell(row, NameColumn);
            return;
        }
}

void TMemoryForm::StoreClick()
{
    // A missing rig and a rig without a VFO A frequency both end up as an empty value, so one test
    // covers them.
    const std::optional<long long> hz = m_rig ? m_rig->Frequency(TRigctlVfo::A) : std::nullopt;
    if (!hz || *hz <= 0) {
        Status->setText(tr("VFO A のダイヤルがないので登録できません"));
        return;
    }
    // A rig that reports no mode gives an empty text; RecallClick then sends the frequency alone.
    const QString mode = QString::fromStdString(m_rig->Mode().value_or(std::string()));
    const int number = m_list.Store(*hz, mode);
    Fill();
    // Must follow Fill, because the new channel has no row before it.
    SelectNumber(number);
    Save();
    Status->setText(tr("チャンネル %1 に %2 MHz %3 を登録しました").arg(number).arg(FormatMemoryFrequency(*hz), mode));
}

// Sets the frequency first and the mode second. A failed frequency ends the recall before the mode
// is touched, so the rig does not get the mode of a channel it could not tune to.
void TMemoryForm::RecallClick()
{
    const TMemoryChannel* c = m_list.Find(SelectedNumber());
    if (!c) {
        Status->setText(tr("チャンネルを選んでください"));
        return;
    }
    if (!m_rig) {
        Status->setText(tr("VFO A のダイヤルがないので呼び出せません"));
        return;
    }
    // A dial already there needs no command (a rigctld set sends one anyway:
    // only the radio's answer confirms it).
    const int code = m_rig->Frequency(TRigctlVfo::A) == c->FrequencyHz
                         ? RigctlError::Ok
                         : m_rig->SetFrequency(TRigctlVfo::A, c->FrequencyHz);
    if (code == RigctlError::Io) {
        Status->setText(tr("リグに接続していないので呼び出せません"));
        return;
    }
    if (code == RigctlError::Invalid) {
        Status->setText(tr("%1 MHz はダイヤルの範囲の外です").arg(FormatMemoryFrequency(c->FrequencyHz)));
        return;
    }
    if (code == RigctlError::NotAvailable) {
        Status->setText(tr("VFO A のダイヤルがないので呼び出せません"));
        return;
    }
    QString text = tr("チャンネル %1 を呼び出しました").arg(c->Number);
    if (!c->Mode.isEmpty()) {
        const std::string token = c->Mode.toStdString();
        // A button already lit needs no command either; a mode with no
        // button the set itself answers as not available.
        const int modeCode = m_rig->ShowsMode(token) ? RigctlError::Ok : m_rig->SetMode(token, -1);
        // The dial was there already: only the mode was to go.
        if (modeCode == RigctlError::Io) {
            Status->setText(tr("リグに接続していないので呼び出せません"));
            return;
        }
        // The frequency has been dealt with by now, so a missing mode button only adds a remark to
        // the success text.
        if (modeCode == RigctlError::NotAvailable)
            text += u' ' + tr("(モード %1 のボタンがこのパネルにありません)").arg(c->Mode);
    }
    Status->setText(text);
}

// Opens the editor on the name cell; the new text reaches the list through CellEdited. With no
// selection the number is -1, no row matches and the message is shown.
void TMemoryForm::RenameClick()
{
    const int number = SelectedNumber();
    for (int row = 0; row < Table->rowCount(); ++row)
        if (Table->item(row, NumberColumn)->data(Qt::UserRole).toInt() == number) {
            // Pressing the button moved the focus away from the table, so it is brought back
            // before editing.
            Table->setFocus();
            Table->setCurrentCell(row, NameColumn);
            Table->editItem(Table->item(row, NameColumn));
            return;
        }
    Status->setText(tr("チャンネルを選んでください"));
}

void TMemoryForm::DeleteClick()
{
    const int number = SelectedNumber();
    if (!m_list.Find(number)) {
        Status->setText(tr("チャンネルを選んでください"));
        return;
    }
    if (!MessageBoxes::Confirm(this, tr("チャンネル %1 を削除しますか？").arg(number)))
        return;
    // Read before Fill, which rebuilds the rows. The selection then moves to the row that took the
    // deleted one's place.
    int row = Table->currentRow();
    m_list.Remove(number);
    Fill();
    // Deleting the last of five rows gives min(4, 3) = 3, the new last row. Deleting the only row
    // gives -1, and nothing is selected.
    row = std::min(row, Table->rowCount() - 1);
    if (row >= 0)
        Table->selectRow(row);
    Save();
    Status->setText(tr("チャンネル %1 を削除しました").arg(number));
}

// Reorders the list itself, not just the view, so the saved file takes the new order too. Setting
// the box keeps it in step when the sort came from a heading.
void TMemoryForm::SortBy(TMemorySort by)
{
    SortBox->setCurrentIndex(static_cast<int>(by));
    m_list.Sort(by);
    Fill();
    Save();
}

// Takes a finished edit into the list and saves at once. Fill is not needed, as the cell already
// shows the text.
void TMemoryForm::CellEdited(int row, int column)
{
    if (m_filling)
        return;
    QTableWidgetItem* item = Table->item(row, column);
    if (!item)
        return;
    const int number = item->data(Qt::UserRole).toInt();
    if (column == NameColumn)
        m_list.Rename(number, item->text());
    else if (column == NoteColumn)
        m_list.SetNote(number, item->text());
    else
        return;
    Save();
}

// False means the file could not be read at all. Lines that cannot be parsed are reported, but the
// readable channels are still added and the result is true.
bool TMemoryForm::ImportFrom(const QString& file)
{
    QByteArray bytes;
    QString error;
    if (!ReadFileBytes(file, bytes, &error)) {
        MessageBoxes::Warning(this, error);
        return false;
    }
    const TMemoryCsv csv = ParseMemoryCsv(bytes, file);
    const int added = m_list.Merge(csv.Channels);
    Fill();
    // With nothing added the list has not grown, so the memory file is left alone.
    if (added > 0)
        Save();
    Status->setText(tr("%1 件のチャンネルを追加しました").arg(added));
    if (!csv.Problems.isEmpty()) {
        // Keeps the message box to a readable height: of 13 problems the first 10 are listed,
        // followed by a line counting the other 3.
        const int shown = 10;
        QStringList lines = csv.Problems.mid(0, shown);
        if (csv.Problems.size() > shown)
            lines << tr("ほか %1 行").arg(csv.Problems.size() - shown);
        MessageBoxes::Warning(this, tr("読めない行を飛ばしました:") + u'\n' + lines.join(u'\n'));
    }
    return true;
}

// Writes the Chirp flavour, while Save uses Home for the form's own file. The channels go out in
// the current sort order.
bool TMemoryForm::ExportTo(const QString& file)
{
    QString error;
    if (!WriteMemoryFile(file, m_list.Channels(), TMemoryCsvFlavour::Chirp, &error)) {
        MessageBoxes::Warning(this, error);
        return false;
    }
    Status->setText(tr("%1 件のチャンネルを書き出しました").arg(m_list.Channels().size()));
    return true;
}
