#pragma once
// Band stacks: each band button remembers where the user left its band
// (frequency and lit mode button) in three registers, cycled by pressing the
// same button again, as a radio's own band keys do. Which button is which
// band is data: the [BandStack] section of the settings file, which older
// files lack (then no button has a stack). The registers are a file of the
// home folder of their own.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TIniDocument;

struct TBand {
    int Button = 0;   // the band button's part number
    long long LowHz = 0;   // the band's edges, both in it
    long long HighHz = 0;
    bool Contains(long long hz) const { return hz >= LowHz && hz <= HighHz; }
};

struct TBandRegister {
    long long Hz = 0;   // 0: never stored
    int ModeButton = 0;   // the mode button lit then, 0 when none was
    bool Empty() const { return Hz <= 0; }
    bool operator==(const TBandRegister&) const = default;
};

// [BandStack]: Dial=<dial part>, Bands=<button>:<low Hz>-<high Hz>,...,
// ModeButtons=<button>,... (the buttons whose lit one is the mode).
struct TBandStackSettings {
    int Dial = 100;
    std::vector<TBand> Bands;
    std::vector<int> ModeButtons;
    // Items that could not be read, as they stand (left out).
    QStringList Problems;
};
TBandStackSettings ReadBandStackSettings(const TIniDocument& settings);

class TBandStack {
public:
    static constexpr int kRegisters = 3;
    using TRegisters = std::array<TBandRegister, kRegisters>;

    explicit TBandStack(std::vector<TBand> bands = {});

    const std::vector<TBand>& Bands() const { return m_bands; }
    bool IsBandButton(int button) const { return IndexOfButton(button) >= 0; }

    // What pressing a band button does. Where the dial is now (when that is
    // in a band) is kept in that band's register in use; pressing the band
    // the dial is in moves on to its next register. A stored register is
    // recalled; an empty one (or a button that is no band's) leaves the
    // press to the button's own command.
    struct TPress {
        bool Recall = false;
        TBandRegister Register;
    };
    TPress Press(int button, long long dialHz, int litModeButton);

    const TRegisters& Registers(int button) const;
    int Current(int button) const;

    // The registers file: one section per band, named by its edges, so a
    // register never lands in another profile's band of the same button.
    void Load(const TIniDocument& file);
    void Save(TIniDocument& file) const;

private:
    int IndexOfButton(int button) const;
    int IndexAt(long long hz) const;
    QString SectionOf(int index) const;

    std::vector<TBand> m_bands;
    std::vector<TRegisters> m_registers;
    std::vector<int> m_current;
};
