#pragma once
// The dials, displays and meters as part kinds of the registry, and the
// main window's tuning input (wheel, arrow keys, pointer tracking). The main
// window makes one of these right after the registry, before CreateAllParts.
#include "DialInput.h"
#include "EditModeView.h"
#include "MeterScale.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;
class TDial;
class TLinkControl;
class TPartRegistry;
struct TMainState;

// The tuning input's settings read from the main window's state, and the
// edit mode from its owner.
class TStateTuningSettings : public TTuningSettings {
public:
    TStateTuningSettings(const TMainState& state, const TEditModeView& editMode) : m_state(state), m_editMode(editMode)
    {
    }
    bool PanelEditMode() const override;
    int WheelStep(bool down) const override;
    int MouseInversion() const override;
    unsigned SavedWheelLines() const override;

private:
    const TMainState& m_state;
    const TEditModeView& m_editMode;
};

// The link side of tuning. A step button's click and a wheel notch suppress
// replies and pause periodic sending for their length; a dial's step sends
// its command between a pause and a resume (the resume also when the command
// fails); their log lines reach the monitor while it is on.
void ConnectDialToLink(TDial& dial, TLinkControl& link);
void ConnectTuningInputToLink(TDialInput& input, TLinkControl& link);

class TPartKindControls : public QObject {
    Q_OBJECT
public:
    // Plugs the three kinds into the registry and installs the tuning input
    // on the window; the dials and the input are connected to the link.
    TPartKindControls(QWidget* window, TPartRegistry& registry, const TMainState& state, TLinkControl& link,
                      const TEditModeView& editMode);
    ~TPartKindControls() override;
    TPartKindControls(const TPartKindControls&) = delete;
    TPartKindControls& operator=(const TPartKindControls&) = delete;

    TDialInput& Input() { return *m_input; }

    // Places a dial's sub-controls for its size (nothing unless a dial number).
    void LayoutDial(int number);
    // The first showing's placement of every dial's step buttons.
    void PlaceDialStepButtons(int mouseInversion);

    // The meters' scales ([MeterScales] of the settings file); a meter shows
    // its transmit scale from the reading after the transmit button lit.
    void ApplyMeterScales(const MeterScale::TSettings& scales);

signals:
    // Any dial's frequency changed (Hz).
    void DialFrequencyChanged(long long hz);

private:
    TPartRegistry& m_registry;
    TStateTuningSettings m_settings;
    std::unique_ptr<TDialInput> m_input;
    int m_transmitButton = 0;
};

// The integer a reply's text stands for, or 0 when it is not one.
long long PartIntegerValue(const QString& text);
