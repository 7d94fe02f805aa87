#include "RigctlPanel.h"

#include "IniDocument.h"
#include "MyutyFiles.h"
#include "Myutyfunc.h"
#include "RigctlServer.h"
#include "ikButton.h"

#include <QWidget>

namespace {
const QString Section = QStringLiteral("Rigctld");

TikButton* ButtonOf(TRigctlParts& parts, int number)
{
    if (number <= 0)
        return nullptr;
    return qobject_cast<TikButton*>(parts.FindPartByNumber(number));
}
// What a press and release of the mouse does: an alternative button flips
// its state first, and the click then sends its on or off command.
void PressTo(TikButton& b, bool push)
{
    if (!b.Alternative()) {
        b.Click();
        return;
    }
    if (b.Push() == push)
        return;
    if (push) {
        b.SetPush(true);   // clicks
    } else {
        b.SetPush(false);
        b.Click();
    }
}
}   // namespace

std::vector<std::pair<std::string, int>> ParseRigctlModeButtons(const QString& text)
{
    std::vector<std::pair<std::string, int>> result;
    for (const QString& entry : text.split(',', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(':');
        if (colon <= 0)
            continue;
        const std::string token = entry.left(colon).trimmed().toUpper().toStdString();
        bool ok = false;
        const int number = entry.mid(colon + 1).trimmed().toInt(&ok);
        if (!ok || number <= 0 || RigctlModeBit(token) == 0)
            continue;
        result.emplace_back(token, number);
    }
    return result;
}

TRigctlSettings ReadRigctlSettings(const QString& file)
{
    TRigctlSettings s;
    s.Enabled = ReadSettingBool(file, Section, QStringLiteral("Enabled"), s.Enabled);
    s.Address = ReadSettingString(file, Section, QStringLiteral("Address"), s.Address);
    s.Port = ReadSettingInt(file, Section, QStringLiteral("Port"), s.Port);
    s.FreqDial = ReadSettingInt(file, Section, QStringLiteral("FreqDial"), s.FreqDial);
    s.ModeButtons = ParseRigctlModeButtons(ReadSettingString(file, Section, QStringLiteral("ModeButtons"), QString()));
    s.PttButton = ReadSettingInt(file, Section, QStringLiteral("PttButton"), s.PttButton);
    s.StrengthMeter = ReadSettingInt(file, Section, QStringLiteral("StrengthMeter"), s.StrengthMeter);
    return s;
}

QString FormatRigctlModeButtons(const std::vector<std::pair<std::string, int>>& buttons)
{
    QStringList entries;
    for (const auto& [token, number] : buttons)
        entries << QString::fromStdString(token) + ':' + QString::number(number);
    return entries.join(',');
}

bool WriteRigctlSettings(const QString& file, const TRigctlSettings& s)
{
    // One save for all keys: a full disk leaves the old settings whole.
    return UpdateSettingsFile(file, [&](TIniDocument& doc) {
        const auto number = [](int v) { return QString::number(v); };
        doc.SetValue(Section, QStringLiteral("Enabled"), s.Enabled ? QStringLiteral("1") : QStringLiteral("0"));
        doc.SetValue(Section, QStringLiteral("Address"), s.Address);
        doc.SetValue(Section, QStringLiteral("Port"), number(s.Port));
        doc.SetValue(Section, QStringLiteral("FreqDial"), number(s.FreqDial));
        doc.SetValue(Section, QStringLiteral("ModeButtons"), FormatRigctlModeButtons(s.ModeButtons));
        doc.SetValue(Section, QStringLiteral("PttButton"), number(s.PttButton));
        doc.SetValue(Section, QStringLiteral("StrengthMeter"), number(s.StrengthMeter));
    });
}

int RigctlStrengthFromMeter(int value)
{
    if (value < 0)
        value = 0;
    if (value <= 15)
        return (value - 15) * 54 / 15;
    return (value - 15) * 4;
}

std::optional<long long> TRigctlPanel::Frequency()
{
    QWidget* dial = m_parts.FindPartByNumber(m_settings.FreqDial);
    if (!dial)
        return std::nullopt;
    const QVariant f = dial->property("Frequency");
    if (!f.isValid())
        return std::nullopt;
    return f.toLongLong();
}

int TRigctlPanel::SetFrequency(long long hz)
{
    QWidget* dial = m_parts.FindPartByNumber(m_settings.FreqDial);
    if (!dial || !dial->property("Frequency").isValid())
        return RigctlError::NotAvailable;
    const QVariant lo = dial->property("MinFrequency");
    const QVariant hi = dial->property("MaxFrequency");
    if ((lo.isValid() && hz < lo.toLongLong()) || (hi.isValid() && hi.toLongLong() > 0 && hz > hi.toLongLong()))
        return RigctlError::Invalid;
    dial->setProperty("Frequency", QVariant::fromValue<qlonglong>(hz));
    SendDialCommand(m_link, m_settings.FreqDial);
    return RigctlError::Ok;
}

std::optional<std::string> TRigctlPanel::Mode()
{
    if (m_settings.ModeButtons.empty())
        return std::nullopt;
    for (const auto& [token, number] : m_settings.ModeButtons)
        if (const TikButton* b = ButtonOf(m_parts, number); b && b->Push())
            return token;
    return std::string();
}

std::vector<std::string> TRigctlPanel::Modes()
{
    std::vector<std::string> tokens;
    for (const auto& [token, number] : m_settings.ModeButtons)
        tokens.push_back(token);
    return tokens;
}

int TRigctlPanel::SetMode(const std::string& token)
{
    for (const auto& [t, number] : m_settings.ModeButtons) {
        if (t != token)
            continue;
        TikButton* b = ButtonOf(m_parts, number);
        if (!b)
            return RigctlError::NotAvailable;
        PressTo(*b, true);
        return RigctlError::Ok;
    }
    return RigctlError::NotAvailable;
}

std::optional<bool> TRigctlPanel::Ptt()
{
    const TikButton* b = ButtonOf(m_parts, m_settings.PttButton);
    if (!b)
        return std::nullopt;
    return b->Push();
}

int TRigctlPanel::SetPtt(bool on)
{
    TikButton* b = ButtonOf(m_parts, m_settings.PttButton);
    if (!b)
        return RigctlError::NotAvailable;
    PressTo(*b, on);
    return b->Push() == on ? RigctlError::Ok : RigctlError::Rejected;
}

std::optional<int> TRigctlPanel::Strength()
{
    if (m_settings.StrengthMeter <= 0 || !m_parts.FindPartByNumber(m_settings.StrengthMeter))
        return std::nullopt;
    const QString text = m_parts.FormatPartValue(m_settings.StrengthMeter, 0);
    return RigctlStrengthFromMeter(text.trimmed().toInt());
}

TRigctlModule::TRigctlModule(QObject* owner, const QString& settingsFile, TLinkControl& link, TRigctlParts& parts)
    : QObject(owner), m_link(link)
{
    if (settingsFile.isEmpty())
        return;
    const TRigctlSettings settings = ReadRigctlSettings(settingsFile);
    if (!settings.Enabled)
        return;
    const QHostAddress address(settings.Address);
    const auto log = [this](const QString& t) { m_link.AddLogLine(t); };
    if (address.isNull() || settings.Port < 0 || settings.Port > 65535) {
        log(QStringLiteral("rigctld: not started, address %1 port %2 cannot be used")
                .arg(settings.Address)
                .arg(settings.Port));
        return;
    }
    m_panel = std::make_unique<TRigctlPanel>(m_link, parts, settings);
    m_server = std::make_unique<TRigctlServer>(*m_panel);
    if (!m_server->Listen(address, static_cast<quint16>(settings.Port))) {
        log(QStringLiteral("rigctld: cannot listen on %1:%2: %3")
                .arg(settings.Address)
                .arg(settings.Port)
                .arg(m_server->ErrorString()));
        return;
    }
    if (!address.isLoopback())
        log(QStringLiteral("rigctld: listening on %1:%2, reachable from other computers")
                .arg(settings.Address)
                .arg(m_server->Port()));
    else
        log(QStringLiteral("rigctld: listening on %1:%2").arg(settings.Address).arg(m_server->Port()));
    m_server->SetLog([this](const QString& t) {
        if (m_link.MonitorOn())
            m_link.AddLogLine(t);
    });
}

TRigctlModule::~TRigctlModule()
{
    m_server.reset();
    m_panel.reset();
}
