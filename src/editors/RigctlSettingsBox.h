#pragma once
// The basic settings dialog's group for the rigctld server: the [Rigctld]
// keys as controls. The server reads them when the program starts.
#include "RigctlPanel.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TRigctlSettingsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TRigctlSettingsBox(QWidget* parent = nullptr);

    // Keys the box has no control for keep the values shown last.
    void Show(const TRigctlSettings& settings);
    TRigctlSettings Settings() const;
    // Reads from and writes to the settings file.
    void Load(const QString& settingsFile) { Show(ReadRigctlSettings(settingsFile)); }
    bool Save(const QString& settingsFile) const { return WriteRigctlSettings(settingsFile, Settings()); }
    void Save(TIniDocument& settings) const { StoreRigctlSettings(settings, Settings()); }
    // Why the running server does not listen (empty: nothing to tell).
    void ShowProblem(const QString& text);

    QCheckBox* RigctlEnabled;
    QLineEdit* RigctlAddress;
    QSpinBox* RigctlPort;
    QSpinBox* RigctlFreqDial;
    QSpinBox* RigctlVfoBDial;
    QLineEdit* RigctlModeButtons;
    QSpinBox* RigctlPttButton;
    QSpinBox* RigctlStrengthMeter;
    QSpinBox* RigctlSplitButton;
    QLineEdit* RigctlSplitOnText;
    QLineEdit* RigctlSplitOffText;
    QSpinBox* RigctlSwapButton;
    QSpinBox* RigctlPowerButton;
    QSpinBox* RigctlPassbandPart;
    QLineEdit* RigctlPassbandWidths;
    QLineEdit* RigctlLevels;
    QLineEdit* RigctlConfirmQuery;
    QSpinBox* RigctlIdleTimeout;
    QLabel* RigctlProblem;

private:
    TRigctlSettings m_shown;
};
