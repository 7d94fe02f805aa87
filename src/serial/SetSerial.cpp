/*
 * Drives the port component from the user's six choices and hands received replies to the main
 * program. The choices are held in m_held, apart from the controls: Button1Click copies the
 * controls there, saves the file, applies the values and reopens a port that was open, while
 * Button2Click shows the held values again. m_portOpen tells whether the link counts as open,
 * which it does only after the settle wait in OpenPort. Received bytes go through the framer, and
 * each finished reply goes to the monitor list and then to DispatchReply.
 */
#include "SetSerial.h"
#include "MessageBoxes.h"

#include "MainHooks.h"
#include "MainState.h"
#include "ResourceStr.h"
#include "ui_SetSerial.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QTimer>

#include <stdexcept>
#include <vector>

namespace {

// Blanks around the number are allowed, so " 9600 " gives 9600; empty text or "8N" throws, with
// the message that Button1Click shows to the user.
int IntegerFromText(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(ResourceStr::SerialNotInteger(text).toStdString());
    return v;
}

// The item equal to value, letter case ignored; a value among no items is
// still shown as typed text, so that a typed port or rate survives a restart.
void ShowValue(QComboBox* box, const QString& value)
{
    const int i = box->findText(value, Qt::MatchFixedString);
    // With no match i is -1, which clears the selection; the typed text must be set after that or
    // it would be cleared too.
    box->setCurrentIndex(i);
    if (i < 0)
        box->setEditText(value);
}

}   // namespace

// The port is given the address of m_bridge, so m_bridge must stay declared before m_comm: it is
// then built first and destroyed last. The port's handlers are in place before the settings are
// applied, and the hooks are filled last, when the frame is ready to be called.
TSetSerialFrame::TSetSerialFrame(const QString& folder, TMainHooks* hooks, QWidget* parent,
                                 const TSerialTimings& timings, std::unique_ptr<TSerialDevice> device,
                                 const QString& devRoot)
    : QFrame(parent), ui(std::make_unique<Ui::TSetSerialFrame>()), m_hooks(hooks), m_timings(timings),
      m_devRoot(devRoot), m_comm(std::make_unique<TCommX>(std::move(device), &m_bridge, timings))
{
    ui->setupUi(this);
    RefreshPortList();
    ui->ComboBox1->setCurrentIndex(0);
    m_comm->Tag = 1;
    m_comm->OnReceive = [this](TCustomCommX& sender, int size) { TSetSerialFrame1CommX1Receive(sender, size); };
    m_comm->OnDeviceLost = [this](TCustomCommX&, TSerialError) {
        // Cleared before the hook runs, so a handler that asks PortOpen already gets false.
        m_portOpen = false;
        if (m_hooks)
            Call(m_hooks->SerialDeviceLost);
    };
    ShowMessage = [this](const QString& text) {
        QApplication::beep();
        MessageBoxes::Error(this, text);
    };
    connect(ui->Button1, &QPushButton::clicked, this, &TSetSerialFrame::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TSetSerialFrame::Button2Click);

    m_file = ChooseSerialSettingsFile(folder);
    if (QFileInfo::exists(m_file)) {
        m_held = ReadSerialSettings(m_file);
        ShowHeldSettings();
    } else {
        // The designed selections are the defaults.
        m_held = TSerialSettings();
    }
    ApplyPortSettings();

    if (m_hooks) {
        m_hooks->OpenPort = [this] { return OpenPort(); };
        m_hooks->ClosePort = [this] { ClosePort(); };
        m_hooks->PortOpen = [this] { return PortOpen(); };
        m_hooks->SendString = [this](const QString& text) { return m_portOpen && m_comm->SendString(text); };
        m_hooks->SetSerialSilent = [this](bool silent) { m_comm->SetSirent(silent); };
    }
}

TSetSerialFrame::~TSetSerialFrame()
{
    // The hooks capture this frame, so they are emptied before anything is torn down; otherwise a
    // later call would reach a destroyed object.
    if (m_hooks) {
        m_hooks->OpenPort = nullptr;
        m_hooks->ClosePort = nullptr;
        m_hooks->PortOpen = nullptr;
        m_hooks->SendString = nullptr;
        m_hooks->SetSerialSilent = nullptr;
    }
    ClosePort();
    WriteSerialSettings(m_file, m_held);
}

void TSetSerialFrame::RefreshPortList()
{
    // Clearing the list loses the current text, so it is kept and shown again, even when that port
    // is no longer listed.
    const QString text = ui->ComboBox1->currentText();
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(ListSerialPorts(m_devRoot));
    if (!text.isEmpty())
        ShowValue(ui->ComboBox1, text);
}

void TSetSerialFrame::ShowHeldSettings()
{
    ShowValue(ui->ComboBox1, m_held.Port);
    ShowValue(ui->ComboBox2, QString::number(m_held.BaudRate));
    ShowValue(ui->ComboBox3, QString::number(m_held.ByteSize));
    ShowValue(ui->ComboBox4, m_held.ParityBit);
    ShowValue(ui->ComboBox5, m_held.StopBit);
    ShowValue(ui->ComboBox6, m_held.FlowControl);
}

void TSetSerialFrame::TakeSettingsFromControls()
{
    m_held.Port = ui->ComboBox1->currentText();
    // Each number is parsed into a local first, so text that is no integer leaves the held field
    // as it was, and the fields after it are not reached.
    const int rate = IntegerFromText(ui->ComboBox2->currentText());
    m_held.BaudRate = rate;
    const int size = IntegerFromText(ui->ComboBox3->currentText());
    m_held.ByteSize = size;
    m_held.ParityBit = ui->ComboBox4->currentText();
    m_held.StopBit = ui->ComboBox5->currentText();
    m_held.FlowControl = ui->ComboBox6->currentText();
}

void TSetSerialFrame::ApplyPortSettings() { ::ApplyPortSettings(m_held, *m_comm); }

void TSetSerialFrame::WaitPumping(int ms)
{
    if (ms <= 0)
        return;
    // Timers and the port's notifications go on; the user's input waits.
    QEventLoop loop;
    // The loop is the timer's context object, so a shot still pending when the loop is destroyed
    // is dropped.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool TSetSerialFrame::OpenPort()
{
    // A timer that fires during the settle wait must not open a second time.
    if (m_inOpen)
        return m_portOpen;
    TFlagGuard guard(m_inOpen);
    // Half a reply from a line that went away must not be completed by the
    // first bytes of the new one.
    m_framer.Reset();
    try {
        m_comm->Open();
        WaitPumping(m_timings.OpenSettleMs);
        // Asked again after the wait, because events ran meanwhile and the device may have gone
        // since Open returned.
        m_portOpen = m_comm->IsOpen();
    } catch (const ECommError& e) {
        m_portOpen = false;
        if (ShowMessage)
            ShowMessage(e.Message() + PortSuffix(*m_comm));
    }
    return m_portOpen;
}

void TSetSerialFrame::ClosePort()
{
    // Close is complete when it returns; the bound only matters if a
    // device ever lets it return with the port still open.
    m_comm->Close();
    if (m_comm->IsOpen()) {
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(m_timings.CloseTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The flag follows the port's real state: if the port is still open after the wait, the link
    // goes on counting as open.
    if (!m_comm->IsOpen())
        m_portOpen = false;
}

void TSetSerialFrame::Button1Click()
{
    // Remembered now, because ClosePort clears m_portOpen and the reopen at the end depends on it.
    const bool wasOpen = m_portOpen;
    if (wasOpen) {
        ClosePort();
        WaitPumping(m_timings.ReopenWaitMs);
    }
    try {
        TakeSettingsFromControls();
    } catch (const std::invalid_argument& e) {
        if (ShowMessage)
            ShowMessage(QString::fromStdString(e.what()));
        return;
    }
    QString error;
    // The settings still take effect; only the file keeps the old ones.
    if (!WriteSerialSettings(m_file, m_held, &error) && ShowMessage)
        ShowMessage(ResourceStr::SerialSettingsSaveFailed().arg(error));
    try {
        // Applied while the port is closed and before OpenPort, so that the reopened port starts
        // with the new settings.
        ApplyPortSettings();
    } catch (const ECommError& e) {
        if (ShowMessage)
            ShowMessage(e.Message() + PortSuffix(*m_comm));
    }
    if (wasOpen)
        OpenPort();
}

void TSetSerialFrame::Button2Click() { ShowHeldSettings(); }

void TSetSerialFrame::TSetSerialFrame1CommX1Receive(TCustomCommX& sender, int receiveSize)
{
    if (receiveSize <= 0)
        return;
    std::vector<char> buffer(static_cast<std::size_t>(receiveSize), 0);
    sender.Read(buffer.data(), receiveSize);
    TReplyFramer::TSource source{m_rx.Terminator, m_rx.IgnoreNul};
    m_framer.Feed(buffer.data(), receiveSize, source, [this](const QString& reply) {
        // MonitorOn is tested before it is called, since calling an empty std::function throws.
        if (m_rx.Monitor && m_rx.MonitorOn && m_rx.MonitorOn())
            AddReceiveMonitorLine(m_rx.Monitor, reply);
        if (m_hooks)
            Call(m_hooks->DispatchReply, reply);
    });
}

void TSetSerialFrame::AddReceiveMonitorLine(QListWidget* list, const QString& reply)
{
    if (!list)
        return;
    list->setUpdatesEnabled(false);
    // Trimming goes in blocks so that it is not needed at every line: a list of 3001 loses 101
    // lines and holds 2901 after the insert. Updates are off meanwhile, so the view is not
    // repainted for each removal.
    if (list->count() > 3000) {
        while (list->count() > 2900)
            delete list->takeItem(list->count() - 1);
    }
    list->insertItem(0, QStringLiteral(">") + reply);
    list->setUpdatesEnabled(true);
}
