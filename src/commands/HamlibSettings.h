#pragma once
// [Hamlib] of the settings file: a panel whose radio Hamlib's rigctld drives.
// Either Rigmo starts rigctld itself for Model (on the device and bit rate of
// the serial settings), or the user's own rigctld is reached at Host:Port.
#include <QString>

struct THamlibSettings {
    int Model = 0;   // Hamlib's model number; 0: not a Hamlib panel
    QString Host;   // the user's own rigctld; empty: Rigmo starts one
    int Port = 4532;
    QString Program = QStringLiteral("rigctld");

    bool Enabled() const { return Model > 0 || !Host.isEmpty(); }
    bool OwnRigctld() const { return !Host.isEmpty(); }
    // Hamlib's models that drive no serial line: the dummy radio and rigctld
    // on the network.
    bool NeedsDevice() const { return Model != 1 && Model != 2; }
};

THamlibSettings ReadHamlibSettings(const QString& settingsFile);
// False when the file could not be written.
bool WriteHamlibSettings(const QString& settingsFile, const THamlibSettings& settings);
