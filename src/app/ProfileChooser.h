#pragma once
// The window that picks a rig profile and the port it is on: at the first
// start of an empty home folder, and from the panel's menu to start over
// (then without the demo, and without the port when the serial settings
// stay). It only chooses; whoever shows it writes the files.
#include "HamlibProfile.h"
#include "ProfileCopy.h"
#include "RigProfiles.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

class TProfileChooser : public QDialog {
    Q_OBJECT
public:
    struct TOptions {
        bool OfferDemo = true;   // "demo on the simulated transceiver"
        bool AskSerial = true;   // else the serial settings stay as they are
        QString Language = QStringLiteral("ja");   // of the notes
        QStringList Ports;   // detected devices, most likely first
        QString Port;   // shown at first (a port set before)
        // "Other radio (through Hamlib)": Hamlib's models (rigctl -l), or
        // why there are none.
        bool OfferHamlib = true;
        QList<THamlibModel> HamlibModels;
        QString HamlibProblem;
    };
    TProfileChooser(const TProfileCatalogue& catalogue, const TOptions& options, QWidget* parent = nullptr);

    // The choice; valid once Chosen was emitted.
    bool DemoChosen() const;
    const TRigProfile* ChosenProfile() const;   // null for the demo and Hamlib
    bool HamlibChosen() const;
    std::optional<THamlibModel> ChosenHamlibModel() const;
    // Set when the user's own rigctld is to be used.
    std::optional<THamlibServer> ChosenHamlibServer() const;
    TSerialChoice SerialChoice() const;   // only when AskSerial

    // Selects a profile by id (the demo with an empty id, a Hamlib model
    // with "hamlib:N"); false when there is no such entry.
    bool Select(const QString& id);

signals:
    // The choose button (or Enter) with a complete choice. The window stays
    // open: whoever acts on it closes it with accept() when done.
    void Chosen();

private:
    void SelectionChanged();
    void UpdateState();
    QString PortName() const;
    void FillHamlibModels();
    bool NeedsPort() const;

    const TProfileCatalogue m_catalogue;
    const TOptions m_options;
    QTreeWidget* m_list;
    QGroupBox* m_portGroup;
    QRadioButton* m_localRadio;
    QComboBox* m_portBox;
    QRadioButton* m_networkRadio;
    QLineEdit* m_hostEdit;
    QSpinBox* m_netPortBox;
    QCheckBox* m_rfc2217Check;
    QComboBox* m_rateBox;
    QLabel* m_noteLabel;
    QLabel* m_keptLabel;
    QPushButton* m_chooseButton;
    QGroupBox* m_hamlibGroup;
    QLineEdit* m_hamlibSearch;
    QTreeWidget* m_hamlibList;
    QCheckBox* m_hamlibOwnCheck;
    QLineEdit* m_hamlibHostEdit;
    QSpinBox* m_hamlibPortBox;
};
