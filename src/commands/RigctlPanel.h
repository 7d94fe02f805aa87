#pragma once
// The panel as the rigctld server sees it: the [Rigctld] settings, the parts
// they name, and the module the main window holds.
#include "LinkControl.h"
#include "RigctlProtocol.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

struct TRigctlSettings {
    bool Enabled = false;
    QString Address = QStringLiteral("127.0.0.1");
    int Port = 4532;
    int FreqDial = 100;
    // Hamlib mode token and the button that selects it, in the order written.
    std::vector<std::pair<std::string, int>> ModeButtons;
    int PttButton = 0;   // 0: none
    int StrengthMeter = 0;   // 0: none
};

// "USB:231,LSB:230": entries that are not TOKEN:number with a known token are skipped.
std::vector<std::pair<std::string, int>> ParseRigctlModeButtons(const QString& text);
TRigctlSettings ReadRigctlSettings(const QString& settingsFile);
QString FormatRigctlModeButtons(const std::vector<std::pair<std::string, int>>& buttons);
// False when the file could not be written.
bool WriteRigctlSettings(const QString& settingsFile, const TRigctlSettings& settings);
// The meter's S-meter reading (0 to 30, S9 at 15, as the sample's SM reply
// gives it) in dB relative to S9: 6 dB an S unit below S9, 4 dB a step above.
int RigctlStrengthFromMeter(int value);

class QWidget;

// The parts the settings name, by part number: a dial is read and set through
// its Frequency, MinFrequency and MaxFrequency properties, a button is a
// TikButton.
class TRigctlParts {
public:
    virtual ~TRigctlParts() = default;
    // Null when the number names no part.
    virtual QWidget* FindPartByNumber(int number) = 0;
    virtual QString FormatPartValue(int number, int digits) = 0;
};

// Answers from the parts and sets through the command path, as the user's
// own tuning and clicks would.
class TRigctlPanel : public TRigctlRig {
public:
    TRigctlPanel(TLinkControl& link, TRigctlParts& parts, TRigctlSettings settings)
        : m_link(link), m_parts(parts), m_settings(std::move(settings))
    {
    }

    std::optional<long long> Frequency() override;
    int SetFrequency(long long hz) override;
    std::optional<std::string> Mode() override;
    std::vector<std::string> Modes() override;
    int SetMode(const std::string& token) override;
    std::optional<bool> Ptt() override;
    int SetPtt(bool on) override;
    std::optional<int> Strength() override;

private:
    TLinkControl& m_link;
    TRigctlParts& m_parts;
    TRigctlSettings m_settings;
};

class TRigctlServer;

class TRigctlModule : public QObject {
    Q_OBJECT
public:
    // Reads [Rigctld] from the settings file and listens when it is enabled;
    // an empty file name reads nothing.
    TRigctlModule(QObject* owner, const QString& settingsFile, TLinkControl& link, TRigctlParts& parts);
    ~TRigctlModule() override;

    TRigctlServer* Server() { return m_server.get(); }

private:
    TLinkControl& m_link;
    std::unique_ptr<TRigctlPanel> m_panel;
    std::unique_ptr<TRigctlServer> m_server;
};
