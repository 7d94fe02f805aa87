/*
 * Reads the band and mode button lists from the settings, and keeps for each band three registers
 * and the index of the one in use. Press files the dial's place under the band it lies in, then
 * looks up the pressed button's register for the caller to recall. The bands, registers and
 * indexes are parallel vectors sized once at construction, so one index serves all three. Load and
 * Save carry registers and indexes between memory and a file.
 */
#include "BandStack.h"

#include "IniDocument.h"

namespace {

const QString kSection = QStringLiteral("BandStack");

// On failure out becomes 0 and loses its earlier value, so callers test the result before using
// it. A missing key arrives as an empty text and fails here.
bool ReadInt(const QString& text, long long& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

}   // namespace

TBandStackSettings ReadBandStackSettings(const TIniDocument& settings)
{
    TBandStackSettings s;
    long long dial = 0;
    // A missing or out-of-range Dial keeps the default without an entry in Problems.
    if (ReadInt(settings.Value(kSection, QStringLiteral("Dial")).value_or(QString()), dial) && dial >= 100 &&
        dial <= 103)
        s.Dial = int(dial);
    const QString bands = settings.Value(kSection, QStringLiteral("Bands")).value_or(QString());
    for (const QString& item : bands.split(u',', Qt::SkipEmptyParts)) {
        // 210:7000000-7300000
        const QString button = item.section(u':', 0, 0);
        const QString range = item.section(u':', 1);
        TBand b;
        long long n = 0, low = 0, high = 0;
        // The range splits at its first dash, so 1-2-3 fails on 2-3. A low edge of 0 is refused
        // because 0 Hz marks an empty register.
        if (!ReadInt(button, n) || n < 200 || n > 299 || !ReadInt(range.section(u'-', 0, 0), low) ||
            !ReadInt(range.section(u'-', 1), high) || low <= 0 || high < low) {
            s.Problems << item.trimmed();
            continue;
        }
        b.Button = int(n);
        b.LowHz = low;
        b.HighHz = high;
        s.Bands.push_back(b);
    }
    const QString modes = settings.Value(kSection, QStringLiteral("ModeButtons")).value_or(QString());
    for (const QString& item : modes.split(u',', Qt::SkipEmptyParts)) {
        long long n = 0;
        if (ReadInt(item, n) && n >= 200 && n <= 299)
            s.ModeButtons.push_back(int(n));
        else
            s.Problems << item.trimmed();
    }
    return s;
}

TBandStack::TBandStack(std::vector<TBand> bands)
    : m_bands(std::move(bands)), m_registers(m_bands.size()), m_current(m_bands.size(), 0)
{
}

int TBandStack::IndexOfButton(int button) const
{
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].Button == button)
            return int(i);
    return -1;
}

// Bands that overlap or share an edge resolve to the first one listed.
int TBandStack::IndexAt(long long hz) const
{
    for (size_t i = 0; i < m_bands.size(); ++i)
        if (m_bands[i].Contains(hz))
            return int(i);
    return -1;
}

TBandStack::TPress TBandStack::Press(int button, long long dialHz, int litModeButton)
{
    const int target = IndexOfButton(button);
    if (target < 0)
        return {};
    const int here = IndexAt(dialHz);
    // Stored before the index moves, so the place goes into the register being left.
    if (here >= 0)
        m_registers[here][m_current[here]] = {dialHz, litModeButton};
    // With three registers, 2 wraps to 0. The index moves even when the next register is empty and
    // the press then returns Recall false.
    if (here == target)
        m_current[target] = (m_current[target] + 1) % kRegisters;
    const TBandRegister& r = m_registers[target][m_current[target]];
    return {!r.Empty(), r};
}

const TBandStack::TRegisters& TBandStack::Registers(int button) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const TRegisters none{};
    const int i = IndexOfButton(button);
    return i < 0 ? none : m_registers[i];
}

int TBandStack::Current(int button) const
{
    const int i = IndexOfButton(button);
    return i < 0 ? 0 : m_current[i];
}

QString TBandStack::SectionOf(int index) const
{
    return QStringLiteral("Band %1-%2").arg(m_bands[index].LowHz).arg(m_bands[index].HighHz);
}

void TBandStack::Load(const TIniDocument& file)
{
    for (size_t i = 0; i < m_bands.size(); ++i) {
        const QString section = SectionOf(int(i));
        long long current = 0;
        if (ReadInt(file.Value(section, QStringLiteral("Current")).value_or(QString()), current) && current >= 0 &&
            current < kRegisters)
            m_current[i] = int(current);
        for (int r = 0; r < kRegisters; ++r) {
            // Register0=7030000:231; anything else leaves the register empty.
            const QString v = file.Value(section, QStringLiteral("Register%1").arg(r)).value_or(QString());
            long long hz = 0, mode = 0;
            // A place outside the band is dropped; 7030000 without a mode reads as mode 0.
            if (ReadInt(v.section(u':', 0, 0), hz) && m_bands[i].Contains(hz) &&
                (v.section(u':', 1).isEmpty() || ReadInt(v.section(u':', 1), mode)) && mode >= 0 && mode <= 299)
                m_registers[i][r] = {hz, int(mode)};
        }
    }
}

void TBandStack::Save(TIniDocument& file) const
{
    for (size_t i = 0; i < m_bands.size(); ++i) {
        const QString section = SectionOf(int(i));
        file.SetValue(section, QStringLiteral("Current"), QString::number(m_current[i]));
        for (int r = 0; r < kRegisters; ++r) {
            const TBandRegister& reg = m_registers[i][r];
            // Deleting the key keeps an older stored place from coming back at the next Load.
            if (reg.Empty())
                file.DeleteKey(section, QStringLiteral("Register%1").arg(r));
            else
                file.SetValue(section, QStringLiteral("Register%1").arg(r),
                              QStringLiteral("%1:%2").arg(reg.Hz).arg(reg.ModeButton));
        }
    }
}
