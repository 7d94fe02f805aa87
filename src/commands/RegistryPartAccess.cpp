/*
 * Answers the command engine's requests by looking up the numbered part in the registry and
 * passing the request on. The part is looked up anew on each call, so no pointer to it is kept
 * here. Where a method looks up the part itself, a missing one gives false, an empty text, nullopt
 * or no action.
 */
#include "RegistryPartAccess.h"

#include "DspEdit.h"
#include "PartRegistry.h"
#include "ikButton.h"

namespace {
// The cast gives null both for a missing display and for one of another class, so callers need a
// single test.
TDspEdit* DisplayOf(TPartRegistry& r, int n) { return qobject_cast<TDspEdit*>(r.Display(n)); }
// Dials are buttons too: they carry an On_cmd.
TikButton* DialOf(TPartRegistry& r, int n) { return qobject_cast<TikButton*>(r.Dial(n)); }
}   // namespace

QString TRegistryPartAccess::FormatPartValue(int number, int digits)
{
    return m_registry.FormatPartValue(number, digits);
}

void TRegistryPartAccess::SetPartValue(int number, const QString& text) { m_registry.SetPartValue(number, text); }

bool TRegistryPartAccess::IsButton(int number) { return m_registry.Button(number) != nullptr; }

bool TRegistryPartAccess::ButtonPush(int number)
{
    const TikButton* b = m_registry.Button(number);
    // A missing button reads as not pushed; IsButton tells the two apart.
    return b && b->Push();
}

void TRegistryPartAccess::SetButtonPush(int number, bool push)
{
    if (TikButton* b = m_registry.Button(number))
        b->SetPush(push);
}

std::optional<TPartAccess::TButtonCommands> TRegistryPartAccess::ButtonCommands(int number)
{
    const TikButton* b = m_registry.Button(number);
    if (!b)
        return std::nullopt;
    // Values go in by position, so their order must match TButtonCommands.
    return TButtonCommands{b->Activate(), b->Alternative(), b->Push(), b->On_cmd(), b->Off_cmd()};
}

std::optional<TPartAccess::TDisplayCommands> TRegistryPartAccess::DisplayCommands(int number)
{
    const TDspEdit* d = DisplayOf(m_registry, number);
    if (!d)
        return std::nullopt;
    return TDisplayCommands{d->SpinDirection(), d->UpCommand(), d->DownCommand()};
}

void TRegistryPartAccess::SetSpinDirection(int number, int direction)
{
    if (TDspEdit* d = DisplayOf(m_registry, number))
        d->SetSpinDirection(direction);
}

QString TRegistryPartAccess::DialOnCmd(int number)
{
    const TikButton* d = DialOf(m_registry, number);
    return d ? d->On_cmd() : QString();
}

void TRegistryPartAccess::SetOnCmd(int number, const QString& text)
{
    // A button wins over a dial of the same number; the dial is tried only when there is no such
    // button.
    TikButton* target = m_registry.Button(number);
    if (!target)
        target = DialOf(m_registry, number);
    if (target)
        target->SetOn_cmd(text);
}

void TRegistryPartAccess::SetSpinCommands(int number, const QString& text)
{
    if (TDspEdit* d = DisplayOf(m_registry, number)) {
        // Both directions get the same text.
        d->SetUpCommand(text);
        d->SetDownCommand(text);
    }
}
