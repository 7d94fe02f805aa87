#pragma once
// A simulated transceiver: the state of the rig, the parser of its
// ";"-terminated CAT commands and the answers it gives, in the dialect of one
// radio (RigDialect.h; the TS-2000 unless told otherwise). Toolkit-free and
// deterministic for a given seed, so tests can drive it in-process.
#include "RigDialect.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rigsim {

// Small, fully specified generator (splitmix64): the same seed gives the same
// sequence on every platform and library version.
class TRigRandom {
public:
    explicit TRigRandom(std::uint64_t seed = 1) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();   // [0, 1)
    int Between(int low, int high);   // [low, high]
private:
    std::uint64_t state_;
};

struct TRigState {
    bool powerOn = true;
    int autoInfo = 0;   // AI: 0 off, 1 IF reports, 2 single reports, 3 both
    long long frequencyA = 14195000;   // Hz
    long long frequencyB = 7050000;
    long long frequencyMemory = 145000000;
    int receiveVfo = 0;   // FR: 0 VFO A, 1 VFO B, 2 memory
    int transmitVfo = 0;   // FT
    int mode = 2;   // MD, the dialect's code as a number (TS-2000: 1 LSB 2 USB 3 CW 4 FM 5 AM 6 FSK 7 CW-R 9 FSK-R)
    int lowCut = 3;   // SL 00..11
    int highCut = 8;   // SH 00..11
    int filterWidth = 0;   // FW 0000..9999
    int afGain = 128;   // AG 000..255
    int rfGain = 255;   // RG 000..255
    int squelch = 0;   // SQ 000..255
    int outputPower = 100;   // PC 005..100
    bool transmitting = false;
    int ritOffset = 0;   // Hz, -9999..9999
    bool ritOn = false;
    bool xitOn = false;
    int memoryChannel = 0;   // 000..299
    int meterSelect = 1;   // RM on a Kenwood: 1 SWR, 2 COMP, 3 ALC
    std::map<std::string, int> others;   // the dialect's other level commands
    std::map<std::string, std::string> menus;   // EX items by number
    // CI-V radios: mode holds the selected VFO's mode byte, modeB the other's;
    // these are theirs alone.
    int filter = 1;   // FIL1..FIL3
    bool dataMode = false;   // 1A 06
    int filterWidth2 = 31;   // 1A 03: the passband's index (0..49)
    bool split = false;   // 0F
    int modeB = 1;
    int filterB = 1;

    bool operator==(const TRigState&) const = default;
};

// A steady carrier on the band, for the S-meter.
struct TRigSignal {
    long long frequency = 0;   // Hz
    double level = 0;   // meter units above the noise, 0..30
};

struct TRigFaults {
    long silentAfter = -1;   // answer nothing after this many commands (-1: never)
    long garbageAfter = -1;   // answer noise after this many commands (-1: never)
};

class TRigModel {
public:
    static constexpr int kMaxCommandLength = 64;
    static constexpr int kMeterMax = 30;

    explicit TRigModel(std::uint64_t seed = 1, const TRigDialect& dialect = DefaultDialect());
    // An Icom radio: CI-V frames on the line (CivModel.cpp). What the two kinds
    // share (faults, the band, the meter's noise) stays as it is.
    TRigModel(std::uint64_t seed, const TCivDialect& civ);
    const TRigDialect& Dialect() const { return dialect_; }
    const TCivDialect* Civ() const { return civ_; }

    struct TCivOptions {
        int address = 0;   // the radio's own, the dialect's default at first
        bool echo = false;   // a CI-V bus: every frame comes back to its sender first
        bool transceive = false;   // changes on the front panel are sent to all
    };
    TCivOptions& CivOptions() { return civOptions_; }

    // Bytes from the line: every complete command is handled, the answers are
    // returned in order; a partial command waits for the rest.
    std::string Feed(std::string_view bytes);
    // One command without its terminator, as the rig gets it over the line.
    std::string Command(std::string_view command);
    // A setting changed on the rig's own front panel ("FA00007050000;MD1;"):
    // applied without answers; only auto-information reports come back.
    std::string FrontPanel(std::string_view commands);
    // Drops a partial command (the line was closed).
    void ResetLine()
    {
        pending_.clear();
        overlong_ = false;
    }

    const TRigState& State() const { return state_; }
    TRigState& MutableState() { return state_; }

    TRigFaults& Faults() { return faults_; }
    long CommandCount() const { return commandCount_; }
    bool Silent() const;
    bool Garbling() const;
    void SetSilent(bool on)
    {
        forcedSilent_ = on;
        if (!on)
            faults_.silentAfter = -1;
    }
    void SetGarbage(bool on)
    {
        forcedGarbage_ = on;
        if (!on)
            faults_.garbageAfter = -1;
    }

    // Band conditions. Without explicit signals a few stations are strewn
    // over each band from the seed; AddSignal replaces them by a known set.
    void AddSignal(const TRigSignal& signal);
    void ClearSignals();
    double SignalLevelAt(long long frequency) const;
    int ReadMeter();   // one S-meter reading, 0..30; the meter moves per reading
    int ScaledMeter(int reading) const;   // a reading on the dialect's scale

    // Every setting as the rig would answer its reads, for logs and tests.
    std::string StateReport();

    long long ReceiveFrequency() const;
    long long TransmitFrequency() const;
    static bool InBand(long long frequency);   // the TS-2000's ranges

private:
    enum class TOrigin { Line, Panel };
    struct TChange {
        bool single = false;
        bool status = false;
        std::string report;
    };

    // Whether the link is dead and whether answers come back broken, for
    // the command that now reaches the rig.
    struct TTurn {
        bool silent;
        bool garbling;
    };

    // One byte of a command ended by end: true at the end, with pending_
    // the command, or overlong_ set when it outgrew the rig's buffer and was
    // dropped.
    bool Take(char c, unsigned char end);
    TTurn CountCommand();
    // A front-panel line's words, each up to its ";", without the spaces and
    // line ends before it; empty ones left out.
    static std::vector<std::string_view> FrontPanelWords(std::string_view commands);
    std::string Handle(std::string_view command, TOrigin origin);
    std::string CivFeed(std::string_view bytes);
    std::string CivFrame(std::string_view frame);
    std::string CivAnswer(std::string_view body);
    std::string CivFrontPanel(std::string_view commands);
    std::string CivStateReport();
    std::string CivFrameTo(int to, std::string_view body) const;
    int CivMeter();
    std::string Answer(std::string_view name);   // the read answer of a command name
    std::string Refusal(std::string_view command) const;
    std::string Frequency(long long hz) const;
    int& LevelValue(const TRigLevel& level);
    int LevelValue(const TRigLevel& level) const;
    std::string TransmitMeterAnswer(int which);
    std::string InformationAnswer() const;
    std::string AutoReports(const TChange& change) const;
    std::string Garble(std::size_t length);
    double StationLevelAt(long long frequency) const;

    const TRigDialect& dialect_;
    TRigState state_;
    TRigFaults faults_;
    TRigRandom meterRandom_;
    TRigRandom garbageRandom_;
    std::uint64_t seed_;
    std::vector<TRigSignal> signals_;
    bool explicitSignals_ = false;
    double noise_ = 3.0;
    double fade_ = 1.0;
    std::string pending_;
    bool overlong_ = false;
    long commandCount_ = 0;
    bool forcedSilent_ = false;
    bool forcedGarbage_ = false;
    const TCivDialect* civ_ = nullptr;
    TCivOptions civOptions_;
};

}   // namespace rigsim
