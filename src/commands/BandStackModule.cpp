#include "BandStackModule.h"

#include "Dial.h"
#include "EditModeView.h"
#include "IniDocument.h"
#include "LinkControl.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "ResourceStr.h"
#include "ikButton.h"

namespace {

TBandStackSettings ReadSettings(const QString& file)
{
    TIniDocument doc;
    doc.Load(file);   // an unreadable file is as good as none here
    return ReadBandStackSettings(doc);
}

}   // namespace

TBandStackModule::TBandStackModule(TPartRegistry& registry, TLinkControl& link, const TEditModeView& editMode,
                                   const QString& settingsFile, const QString& registersFile)
    : m_registry(registry), m_link(link), m_editMode(editMode), m_registersFile(registersFile),
      m_settings(ReadSettings(settingsFile)), m_stack(m_settings.Bands)
{
    TIniDocument registers;
    if (registers.Load(m_registersFile))
        m_stack.Load(registers);
    if (!m_settings.Problems.isEmpty() && m_link.MonitorOn())
        m_link.AddLogLine(ResourceStr::LogBandStackIgnored().arg(m_settings.Problems.join(u',')));
}

int TBandStackModule::LitModeButton() const
{
    for (int number : m_settings.ModeButtons)
        if (const TikButton* b = m_registry.Button(number); b && b->Push())
            return number;
    return 0;
}

bool TBandStackModule::TakeClick(int number)
{
    // Edit mode's clicks select parts; a closed port sends nothing anyway.
    if (m_editMode.EditModeActive() || !m_stack.IsBandButton(number) || !m_link.PortOpen())
        return false;
    auto* dial = qobject_cast<TDial*>(m_registry.Dial(m_settings.Dial));
    if (!dial || !dial->isVisible())
        return false;
    const TBandStack::TPress press = m_stack.Press(number, dial->Frequency(), LitModeButton());
    SaveRegisters();
    // A register the dial can no longer reach (its limits changed) gives way
    // to the button's own command.
    if (!press.Recall || !dial->TuneTo(press.Register.Hz))
        return false;
    // Sent even when it shows lit: two band presses within one poll leave the
    // panel showing the band before's mode.
    if (TikButton* mode = m_registry.Button(press.Register.ModeButton))
        PressToSend(*mode, true);
    return true;
}

void TBandStackModule::SaveRegisters()
{
    QString error;
    const bool saved = UpdateSettingsFile(
        m_registersFile, [this](TIniDocument& registers) { m_stack.Save(registers); }, &error);
    if (!saved && m_link.MonitorOn())
        m_link.AddLogLine(ResourceStr::LogBandStackNotSaved().arg(error));
}
