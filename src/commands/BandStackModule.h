#pragma once
// The band stacks on the real panel: a band button's click recalls where
// its band was left (the dial tuned as a typed frequency is, the mode
// button pressed so its command goes out even when it shows lit), else the
// button sends its own command.
// The registers are kept in their file after every press.
#include "BandStack.h"
#include "PartEvents.h"

#include <QString>

class TEditModeView;
class TLinkControl;
class TPartRegistry;

class TBandStackModule : public TPartClickFilter {
public:
    // settingsFile: where [BandStack] is read, once; registersFile: the home
    // folder's file of registers.
    TBandStackModule(TPartRegistry& registry, TLinkControl& link, const TEditModeView& editMode,
                     const QString& settingsFile, const QString& registersFile);

    bool TakeClick(int number) override;

    const TBandStack& Stack() const { return m_stack; }
    const TBandStackSettings& Settings() const { return m_settings; }

private:
    int LitModeButton() const;
    void SaveRegisters();

    TPartRegistry& m_registry;
    TLinkControl& m_link;
    const TEditModeView& m_editMode;
    QString m_registersFile;
    TBandStackSettings m_settings;
    TBandStack m_stack;
};
