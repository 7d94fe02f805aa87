#pragma once
// The panel as the rigctld server sees it: the [Rigctld] settings, the parts
// they name, and the module the main window holds.
#include "MainHooks.h"
#include "MainState.h"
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

// Answers from the parts and sets through the command path, as the user's
// own tuning and clicks would.
class TRigctlPanel : public TRigctlRig {
public:
    TRigctlPanel(TMainHooks& hooks, TRigctlSettings settings) : m_hooks(hooks), m_settings(std::move(settings)) {}

    std::optional<long long> Frequency() override;
    int SetFrequency(long long hz) override;
    std::optional<std::string> Mode() override;
    std::vector<std::string> Modes() override;
    int SetMode(const std::string& token) override;
    std::optional<bool> Ptt() override;
    int SetPtt(bool on) override;
    std::optional<int> Strength() override;

private:
    TMainHooks& m_hooks;
    TRigctlSettings m_settings;
};

class TRigctlServer;

class TRigctlModule : public QObject {
    Q_OBJECT
public:
    // Reads [Rigctld] from the settings file and listens when it is enabled.
    TRigctlModule(QObject* owner, TMainState& state, TMainHooks& hooks);
    ~TRigctlModule() override;

    TRigctlServer* Server() { return m_server.get(); }

private:
    TMainState& m_state;
    TMainHooks& m_hooks;
    std::unique_ptr<TRigctlPanel> m_panel;
    std::unique_ptr<TRigctlServer> m_server;
};
