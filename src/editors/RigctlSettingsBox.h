#pragma once
// The basic settings dialog's group for the rigctld server: the [Rigctld]
// keys as controls. The server reads them when the program starts.
#include "RigctlPanel.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QSpinBox;

class TRigctlSettingsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TRigctlSettingsBox(QWidget* parent = nullptr);

    void Show(const TRigctlSettings& settings);
    TRigctlSettings Settings() const;
    // Reads from and writes to the settings file.
    void Load(const QString& settingsFile) { Show(ReadRigctlSettings(settingsFile)); }
    bool Save(const QString& settingsFile) const { return WriteRigctlSettings(settingsFile, Settings()); }

    QCheckBox* RigctlEnabled;
    QLineEdit* RigctlAddress;
    QSpinBox* RigctlPort;
    QSpinBox* RigctlFreqDial;
    QLineEdit* RigctlModeButtons;
    QSpinBox* RigctlPttButton;
    QSpinBox* RigctlStrengthMeter;
};
