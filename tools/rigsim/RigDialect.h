#pragma once
// What sets one radio's CAT dialect apart from another's: digit counts, mode
// codes, the meter's scale, the information reply's layout, the commands it
// knows and how it refuses the rest. The facts are data/profiles/radios.json,
// the file the profiles are generated from, built into the program.
#include <string>
#include <string_view>
#include <vector>

namespace rigsim {

struct TRigState;

// A command whose value is one number in a fixed number of digits.
struct TRigLevel {
    std::string name;
    bool receiverDigit;   // "AG0128": a 0 (the main receiver) before the value
    int digits;
    int low;
    int high;
    int TRigState::*field;   // null: kept by name in TRigState::others
    std::string sign = {};   // written before the digits: the K4's "RG-12"
    bool attenuation = false;   // the value takes gain away: 0 is the most gain
    int initial = -1;   // the value at power-up; -1: the model's own
    bool clamps = false;   // a value out of range is taken as the nearest end, not refused
};

// A menu item of EX: its number's digits and its value at power-up.
struct TRigMenu {
    std::string number;
    std::string value;
};

// A command with a fixed answer (empty: taken without one), e.g. a firmware
// version read or a mode switch a program sends while opening.
struct TFixedAnswer {
    std::string command;
    std::string answer;
};

enum class TInfoLayout {
    Kenwood,   // 11-digit frequency, blanks, RIT, memory, TX, mode, VFO, scan, split, tone
    Elecraft,   // the Kenwood layout with the K3's blanks, band-change and data flags
    Yaesu,   // memory channel, 9-digit frequency, clarifier, mode, VFO, tone, shift
};

enum class TPttStyle {
    Kenwood,   // TX (TX0..TX2) and RX
    Yaesu,   // TX1 keys, TX0 releases, TX; reads; no RX command
};

enum class TSplitStyle {
    ReceiveTransmitVfo,   // FR and FT choose VFO A, B or memory (0..2)
    VfoModeQrp,   // FR and FT both set the VFO mode: 0 A, 1 B, 2 split
    TransmitVfoTwoThree,   // FT2 transmits on VFO A, FT3 on VFO B; FT; answers 0 or 1
    SplitCommand,   // ST0 / ST1
    ElecraftVfo,   // FR0 only, FT0 / FT1
};

enum class TRigMeter {
    None,
    KenwoodSelect,   // RM1..RM3 choose SWR, COMP, ALC; RM; answers the chosen one in 4 digits
    YaesuRead,   // RMn; answers RMn and 3 digits: 5 power out, 6 SWR
    ElecraftBargraph,   // BG; answers BGnn and R or T
};

// How an AI value makes the rig report a change.
struct TAutoInfoValue {
    char value;
    bool informationReports;   // an IF answer after a change of frequency, mode or TX
    bool singleReports;   // the answer of the changed setting
};

struct TRigDialect {
    std::string id;   // the profile's folder name
    std::string name;   // maker and model
    std::string idAnswer;   // ID;
    int hamlibModel = 0;   // the number of Hamlib's backend for the radio (rigctl -m); 0: none
    int frequencyDigits;
    std::vector<std::pair<long long, long long>> tuning;   // ranges FA and FB accept, Hz
    std::string modes;   // the mode codes MD takes, in their own characters
    bool modeReceiverDigit;   // MD0x: a 0 (main receiver) before the code
    std::string meterPrefix;   // what the S-meter answer starts with: "SM0" or "SM"
    bool meterReadNeedsReceiver;   // SM0; only (else SM; and, when the prefix has it, SM0;)
    int meterDigits;
    int meterFullScale;
    bool meterZeroWhileTransmitting;   // else it reads the power going out
    std::vector<TRigLevel> levels;
    bool receiverDigitOptional;   // "AG;" and "AG128;" are taken as "AG0;" and "AG0128;"
    TPttStyle ptt;
    TSplitStyle split;
    std::string swapCommand;   // exchanges VFO A and B; empty: none
    std::string copyCommand;   // VFO A to B; empty: none
    std::vector<TAutoInfoValue> autoInfo;   // empty: no AI command
    TInfoLayout information;
    TRigMeter transmitMeter;
    bool echoesRefusal;   // "XY?;" for what it cannot parse, else "?;"
    bool transmitQuery = false;   // TQ; answers TQ0 or TQ1 (receiving, transmitting)
    bool informationSideband = false;   // IF's mode field is only 1 (LSB side) or 2 (USB side)
    bool vfoSelect = false;   // VS0 / VS1 choose the VFO the receiver hears; VS; reads it
    std::vector<TRigMenu> menus = {};   // EX items it answers
    std::vector<TFixedAnswer> fixedAnswers = {};

    bool Tunes(long long hz) const;
    char ModeCode(int mode) const;   // the character of a mode number (10 = 'A' ...)
    const TRigLevel* Level(std::string_view name) const;
    const TAutoInfoValue* AutoInfo(char value) const;
    const TRigMenu* Menu(std::string_view number) const;
    const TFixedAnswer* FixedAnswer(std::string_view command) const;
};

// The CAT radios of a facts file (radios.json's form), in its order; empty,
// with error naming the radio and the key, when the text does not hold them.
std::vector<TRigDialect> LoadDialects(std::string_view json, std::string& error);

// An Icom radio: CI-V frames instead of CAT text.
struct TCivDialect {
    std::string id;
    std::string name;
    int address;   // the radio's default CI-V address
    std::vector<std::pair<long long, long long>> tuning;   // ranges it tunes, Hz
    std::vector<int> modes;   // the mode bytes it takes (LSB 0x00 ... DV 0x17)
    int meterS9;   // the S meter's reading at S9 (0..255)

    bool Tunes(long long hz) const;
    bool HasMode(int mode) const;
};

// The CI-V radios of a facts file, in its order; empty with error when the
// text does not hold them.
std::vector<TCivDialect> LoadCivDialects(std::string_view json, std::string& error);
const std::vector<TCivDialect>& CivDialects();
const TCivDialect* FindCivDialect(std::string_view id);

// Every simulated radio, the TS-2000 first.
const std::vector<TRigDialect>& RigDialects();
const TRigDialect& DefaultDialect();
// The dialect of a profile id; null when there is none.
const TRigDialect* FindDialect(std::string_view id);
// A mode code character as a mode number: '1' 1 ... '9' 9, 'A' 10 ... 'F' 15; -1 otherwise.
int ModeNumber(char code);

}   // namespace rigsim
