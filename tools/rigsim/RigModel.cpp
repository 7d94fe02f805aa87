/*
 * Simulates a CAT radio driven by text commands ending in ";", with the facts of one model taken
 * from dialect_. Bytes from the line pass through Feed, which cuts them into commands, and
 * Command, which counts each one and applies the silent or garbled faults, to Handle, which
 * changes state_ and returns the reply. FrontPanel sends its commands to the same Handle but
 * neither counts them nor gets read answers, so only the automatic reports of a change come back.
 * Answer, InformationAnswer and StateReport write state_ out in the dialect's form. The S meter is
 * computed from seeded random noise, fading and signals, so the same seed and the same order of
 * calls give the same readings.
 */
#include "RigModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rigsim {

// SplitMix64: the state moves on by an odd constant and the result is a scrambled copy of it. Any
// seed works, 0 included.
std::uint64_t TRigRandom::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is at
// least 0 and always below 1.
double TRigRandom::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

// Both ends are included: Between(0, 255) has a span of 256 and can return 255. high must not be
// below low; high = low - 1 would make the span 0 and the remainder undefined.
int TRigRandom::Between(int low, int high)
{
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

namespace {

// Hashes the pair with a throwaway generator, so the result depends on nothing but its two
// arguments and takes no draw from the model's own generators.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value)
{
    TRigRandom r(seed ^ (value * 0xD1B54A32D192ED03ULL));
    return r.Next();
}

// Empty text gives false, so callers need no separate check. Signs and blanks fail too.
bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Does not check its input: callers run AllDigits first. Empty text would give 0.
long long ToNumber(std::string_view digits)
{
    long long v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

// The width is a minimum, filled with zeros: 12 in 3 digits is "012", but 1234 in 3 digits stays
// "1234" and would lengthen an answer. A minus sign takes up one place of the width, so -50 in 4
// gives "-050".
std::string Digits(long long value, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    return buf;
}

constexpr std::string_view kUnknown = "?;";

}   // namespace

// The garbage generator gets a seed of its own, so garbled replies do not shift the sequence of
// meter readings. The plain seed is kept as well because StationLevelAt places its stations from
// it.
TRigModel::TRigModel(std::uint64_t seed, const TRigDialect& dialect)
    : dialect_(dialect), meterRandom_(seed), garbageRandom_(seed ^ 0x5DEECE66DULL), seed_(seed)
{
    // A radio's own ranges: the K3's RF gain never goes below 190.
    for (const auto& level : dialect_.levels) {
        int& value = LevelValue(level);
        // An initial value from the dialect is taken as it is, without clamping. Otherwise an
        // attenuating level starts at its low end, which is full gain, as does a level kept by
        // name; the rest keep the model's default, pulled into low..high.
        if (level.initial >= 0)
            value = level.initial;
        else
            value = level.attenuation || !level.field ? level.low : std::clamp(value, level.low, level.high);
    }
    for (const auto& menu : dialect_.menus)
        state_.menus[menu.number] = menu.value;
}

// For a level without a field this creates the entry in others when it is absent. The constructor
// calls it for each level of the dialect, so the entries exist before the first command.
int& TRigModel::LevelValue(const TRigLevel& level)
{
    return level.field ? state_.*(level.field) : state_.others[level.name];
}

// The const form cannot insert, so an absent entry reads as the level's low end.
int TRigModel::LevelValue(const TRigLevel& level) const
{
    if (level.field)
        return state_.*(level.field);
    const auto it = state_.others.find(level.name);
    return it == state_.others.end() ? level.low : it->second;
}

// A negative silentAfter switches the fault off. CountCommand looks here before it adds the
// command, so silentAfter = 3 lets three commands through (counts 0, 1 and 2) and the fourth is
// lost; 0 is silent from the start.
bool TRigModel::Silent() const
{
    return forcedSilent_ || (faults_.silentAfter >= 0 && commandCount_ >= faults_.silentAfter);
}

bool TRigModel::Garbling() const
{
    return forcedGarbage_ || (faults_.garbageAfter >= 0 && commandCount_ >= faults_.garbageAfter);
}

// Limits are in Hz and belong to the band: 30000 is inside, 29999 is not.
bool TRigModel::InBand(long long f)
{
    return (f >= 30000 && f <= 60000000) || (f >= 142000000 && f <= 152000000) || (f >= 420000000 && f <= 450000000) ||
           (f >= 1240000000 && f <= 1300000000);
}

// VFO numbers are 0 for A, 1 for B and 2 for memory, here and in TransmitFrequency. The two
// numbers differ exactly when the rig is in split.
long long TRigModel::ReceiveFrequency() const
{
    switch (state_.receiveVfo) {
    case 1: return state_.frequencyB;
    case 2: return state_.frequencyMemory;
    default: return state_.frequencyA;
    }
}

long long TRigModel::TransmitFrequency() const
{
    switch (state_.transmitVfo) {
    case 1: return state_.frequencyB;
    case 2: return state_.frequencyMemory;
    default: return state_.frequencyA;
    }
}

// Adds one byte to pending_ and returns true when the end byte arrives, which is not stored. The
// caller must then deal with pending_ or overlong_ and call ResetLine before the next byte. The
// cast matters for end bytes of 0x80 and above, which a signed char would hold as negative
// numbers.
bool TRigModel::Take(char c, unsigned char end)
{
    if (static_cast<unsigned char>(c) == end)
        return true;
    if (overlong_)
        return false;
    // A command of exactly kMaxCommandLength characters still fits; one more drops the whole text.
    // The overlong_ flag then swallows the rest up to the end byte, so the tail is not taken for a
    // command of its own.
    if (pending_.size() >= static_cast<std::size_t>(kMaxCommandLength)) {
        overlong_ = true;
        pending_.clear();
        return false;
    }
    pending_ += c;
    return false;
}

// Fixes the faults for this command before the count goes up, so that silence and garbling are
// judged at the same count.
TRigModel::TTurn TRigModel::CountCommand()
{
    const TTurn turn{Silent(), Garbling()};
    ++commandCount_;
    return turn;
}

// pending_ lasts between calls, so a command may arrive in pieces: "FA" in one call and ";" in the
// next make one read. Several commands in one call have their replies joined in order.
std::string TRigModel::Feed(std::string_view bytes)
{
    if (civ_)
        return CivFeed(bytes);
    std::string out;
    for (char c : bytes) {
        // Line ends between commands come from people typing at a terminal.
        if ((c == '\r' || c == '\n') && pending_.empty() && !overlong_)
            continue;
        if (!Take(c, ';'))
            continue;
        // The text of an overlong command is gone, so it cannot be echoed and gets the plain "?;"
        // in every dialect. It still counts as a command for the faults.
        if (overlong_) {
            const TTurn turn = CountCommand();
            if (!turn.silent)
                out += turn.garbling ? Garble(kUnknown.size()) : std::string(kUnknown);
        } else {
            out += Command(pending_);
        }
        // Must come after Command, which works on a view of pending_.
        ResetLine();
    }
    return out;
}

// The two faults differ in what happens to the rig. A silent link skips Handle, so a set command
// has no effect; a garbling link runs Handle, so the setting does change and only the reply is
// spoilt. An empty reply stays empty.
std::string TRigModel::Command(std::string_view command)
{
    const TTurn turn = CountCommand();
    if (turn.silent)
        return {};   // a dead link: the command never reached the rig
    std::string answer = Handle(command, TOrigin::Line);
    if (!answer.empty() && turn.garbling)
        return Garble(answer.size());
    return answer;
}

// The words are views into the caller's text and must not outlive it. Leading blanks and line ends
// go, trailing ones stay, empty words are dropped and the last word needs no ";": "FA00014074000;
// MD2" gives two words.
std::vector<std::string_view> TRigModel::FrontPanelWords(std::string_view commands)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < commands.size()) {
        std::size_t end = commands.find(';', start);
        if (end == std::string_view::npos)
            end = commands.size();
        std::string_view one = commands.substr(start, end - start);
        while (!one.empty() && (one.front() == ' ' || one.front() == '\r' || one.front() == '\n'))
            one.remove_prefix(1);
        if (!one.empty())
            words.push_back(one);
        start = end + 1;
    }
    return words;
}

// The operator's hand works whatever state the link is in, so every command is carried out before
// the faults are looked at; they only touch the reports that would go down the line. Nothing is
// counted here, so turning a knob does not bring a fault nearer.
std::string TRigModel::FrontPanel(std::string_view commands)
{
    if (civ_)
        return CivFrontPanel(commands);
    std::string out;
    for (std::string_view one : FrontPanelWords(commands))
        out += Handle(one, TOrigin::Panel);
    if (Silent())
        return {};
    if (!out.empty() && Garbling())
        return Garble(out.size());
    return out;
}

// The length includes the terminator: 14 gives 13 random bytes and one ";". Several answers passed
// in as one string come back as a single broken reply.
std::string TRigModel::Garble(std::size_t length)
{
    // Any byte but the terminator, then the terminator, so that a reader that
    // frames at ";" gets one broken reply per answer rather than a stall.
    std::string out;
    for (std::size_t i = 0; i + 1 < length; ++i) {
        char c;
        do {
            c = static_cast<char>(garbageRandom_.Between(0, 255));
        } while (c == ';');
        out += c;
    }
    out += ';';
    return out;
}

std::string TRigModel::Refusal(std::string_view command) const
{
    if (dialect_.echoesRefusal)
        return std::string(command) + "?;";
    return std::string(kUnknown);
}

std::string TRigModel::Frequency(long long hz) const { return Digits(hz, dialect_.frequencyDigits); }

// Parses one command without its ";" and acts on it. A read returns its answer at once; a set
// writes state_, notes in change what moved, and returns the automatic reports, if any. Commands
// nobody knows or with a bad parameter leave known or valid false and reach the refusal at the
// end. From the panel, reads and refusals return nothing.
std::string TRigModel::Handle(std::string_view command, TOrigin origin)
{
    const bool fromLine = origin == TOrigin::Line;
    // Comes first because taking the parameter with substr(2) throws on a command shorter than two
    // characters.
    if (command.size() < 2)
        return fromLine ? Refusal(command) : std::string();
    const std::string_view name = command.substr(0, 2);
    const std::string_view param = command.substr(2);

    // Switched off, the rig listens only for the power command.
    if (!state_.powerOn && name != "PS")
        return {};

    TChange change;
    bool known = true;
    bool valid = true;
    std::string report;   // the single report when it is not the read answer

    // Writes a setting and marks the change. single asks for the setting's own report, status for
    // an information answer; marks only add up, so several calls in one command combine. Setting
    // the value already held marks nothing and so causes no report.
    auto setInt = [&](int& field, int value, bool single, bool status) {
        if (field == value)
            return;
        field = value;
        change.single = change.single || single;
        change.status = change.status || status;
    };
    // A digit parameter of one character, or -1.
    const int digit = param.size() == 1 && AllDigits(param) ? param[0] - '0' : -1;
    // wasSplit has to be read first, since the two calls below alter the numbers it compares.
    // Split here is always receive on A and transmit on B.
    auto setSplit = [&](bool on) {
        const bool wasSplit = state_.receiveVfo != state_.transmitVfo;
        setInt(state_.receiveVfo, 0, false, false);
        setInt(state_.transmitVfo, on ? 1 : 0, true, wasSplit != on);
    };
    // Only frequencies move, not modes. Both are reported because either may have changed:
    // swapping A 14000000 and B 7000000 with 11 digits reports "FA00007000000;FB00014000000;".
    // Equal frequencies count as no change.
    auto swapVfos = [&](bool copyOnly) {
        const long long a = state_.frequencyA;
        const long long b = state_.frequencyB;
        if (a == b)
            return;
        state_.frequencyB = a;
        if (!copyOnly)
            state_.frequencyA = b;
        change.single = true;
        change.status = true;
        report = "FA" + Frequency(state_.frequencyA) + ";FB" + Frequency(state_.frequencyB) + ";";
    };

    // Compared with the whole command and before everything else, so an entry here overrides the
    // branches below and leaves state_ as it was.
    if (const TFixedAnswer* fixed = dialect_.FixedAnswer(command)) {
        return fromLine ? fixed->answer : std::string();
    } else if (name == "EX" && !dialect_.menus.empty()) {
        // The number is matched as a prefix, and what follows it is the value. The loop runs to
        // the end, so if one item's number begins another's, the later one in the dialect's list
        // wins.
        const TRigMenu* menu = nullptr;
        for (const auto& m : dialect_.menus)
            if (param.substr(0, m.number.size()) == m.number)
                menu = &m;
        const std::string_view value = menu ? param.substr(menu->number.size()) : std::string_view();
        if (!menu) {
            valid = false;
        } else if (value.empty()) {
            if (fromLine)
                return "EX" + menu->number + state_.menus[menu->number] + ";";
        } else if (value.size() != menu->value.size() || !AllDigits(value)) {
            // A new value must have as many digits as the one at power-up, which keeps the length
            // of the item's answer constant.
            valid = false;
        } else {
            state_.menus[menu->number] = std::string(value);
        }
    } else if (name == "ID") {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return std::string(dialect_.idAnswer);
    } else if (name == "IF") {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return InformationAnswer();
    } else if (name == "PS") {
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (digit < 0 || digit > 1) {
            valid = false;
        } else {
            // Written directly, without marking a change, so switching the power makes no
            // automatic report.
            state_.powerOn = digit == 1;
        }
    } else if (name == "AI" && !dialect_.autoInfo.empty()) {
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (param.size() != 1 || !dialect_.AutoInfo(param[0])) {
            valid = false;
        } else {
            // Kept as a number, which AutoReports turns back into a character for its lookup, so
            // AI codes have to be the digits 0 to 9.
            state_.autoInfo = param[0] - '0';
        }
    } else if (name == "FR" || name == "FT") {
        const bool rx = name == "FR";
        switch (dialect_.split) {
        case TSplitStyle::ReceiveTransmitVfo:
            if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit < 0 || digit > 2) {
                valid = false;
            } else if (rx) {
                // Choosing the receive VFO ends split operation.
                const bool wasSplit = state_.receiveVfo != state_.transmitVfo;
                // Both VFO numbers take the same value, so FR1 from receive A, transmit B gives B
                // and B, with split off.
                setInt(state_.receiveVfo, digit, true, true);
                setInt(state_.transmitVfo, digit, false, wasSplit);
            } else {
                setInt(state_.transmitVfo, digit, true, true);
            }
            break;
        case TSplitStyle::VfoModeQrp:
            // Both set the VFO mode: A, B, or split (receive A, transmit B).
            if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit < 0 || digit > 2) {
                valid = false;
            } else {
                const bool wasSplit = state_.receiveVfo != state_.transmitVfo;
                // 0 gives A and A, 1 gives B and B, 2 gives receive A and transmit B.
                setInt(state_.receiveVfo, digit == 1 ? 1 : 0, true, true);
                setInt(state_.transmitVfo, digit == 0 ? 0 : 1, true, wasSplit != (digit == 2));
            }
            break;
        case TSplitStyle::TransmitVfoTwoThree:
            if (rx) {
                known = false;
            } else if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit != 2 && digit != 3) {
                valid = false;
            } else {
                setSplit(digit == 3);
            }
            break;
        case TSplitStyle::SplitCommand:
            // FT chooses the transmitting VFO: 1 is split on VFO B.
            if (rx) {
                known = false;
            } else if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit < 0 || digit > 1) {
                valid = false;
            } else {
                setSplit(digit == 1);
            }
            break;
        case TSplitStyle::ElecraftVfo:
            if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit < 0 || digit > (rx ? 0 : 1)) {
                valid = false;
            } else if (!rx) {
                setSplit(digit == 1);
            }
            break;
        }
    } else if (name == "ST" && dialect_.split == TSplitStyle::SplitCommand) {
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (digit < 0 || digit > 1) {
            valid = false;
        } else {
            setSplit(digit == 1);
        }
    } else if (name == "TQ" && dialect_.transmitQuery) {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return state_.transmitting ? "TQ1;" : "TQ0;";
    } else if (name == "VS" && dialect_.vfoSelect) {
        if (param.empty()) {
            if (fromLine)
                return "VS" + std::to_string(state_.receiveVfo) + ";";
        } else if (digit < 0 || digit > 1) {
            valid = false;
        } else {
            // The transmitter follows unless split keeps it on the other VFO.
            const bool split = state_.receiveVfo != state_.transmitVfo;
            setInt(state_.receiveVfo, digit, true, true);
            if (!split)
                setInt(state_.transmitVfo, digit, false, false);
        }
    } else if (name == "MD") {
        std::string_view code = param;
        if (dialect_.modeReceiverDigit) {
            // "MD0;" reads, "MD02;" sets: the 0 names the main receiver.
            if (code.empty() || code.front() != '0')
                valid = false;
            else
                code.remove_prefix(1);
        }
        // The empty branch skips parsing when the receiver digit is missing, leaving the refusal
        // at the end to answer.
        if (!valid) {
        } else if (code.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (code.size() != 1 || dialect_.modes.find(code[0]) == std::string_view::npos) {
            valid = false;
        } else {
            // The mode is stored as a number and turned back by ModeCode when answered: code 'A'
            // is kept as 10. The check against modes comes first, so a code the radio does not
            // take never gets here.
            setInt(state_.mode, ModeNumber(code[0]), true, true);
        }
    } else if (name == "FA" || name == "FB") {
        // The length must match exactly: with 11 digits, "FA14074000" is refused. The digit test
        // stands before Tunes because ToNumber takes any character for a digit.
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (param.size() != static_cast<std::size_t>(dialect_.frequencyDigits) || !AllDigits(param) ||
                   !dialect_.Tunes(ToNumber(param))) {
            valid = false;
        } else {
            long long& field = name == "FA" ? state_.frequencyA : state_.frequencyB;
            const long long v = ToNumber(param);
            if (field != v) {
                const int vfo = name == "FA" ? 0 : 1;
                field = v;
                change.single = true;
                // Information answers show the VFO in use, so tuning B while receiving and
                // transmitting on A gives the FB report but no IF.
                change.status = state_.receiveVfo == vfo || state_.transmitVfo == vfo;
            }
        }
    } else if (name == "SM") {
        const bool withReceiver = param == "0" && dialect_.meterPrefix.size() == 3;
        // Answering moves the simulated noise on, so the fromLine test also keeps a read typed at
        // the panel from changing later readings.
        if (withReceiver || (param.empty() && !dialect_.meterReadNeedsReceiver)) {
            if (fromLine)
                return Answer(name);
        } else {
            valid = false;
        }
    } else if (name == "TX" || (name == "RX" && dialect_.ptt == TPttStyle::Kenwood)) {
        bool tx = name == "TX";
        if (dialect_.ptt == TPttStyle::Yaesu) {
            if (param.empty()) {
                if (fromLine)
                    return Answer(name);
            } else if (digit < 0 || digit > 1) {
                valid = false;
            } else {
                tx = digit == 1;
            }
        } else if (!(param.empty() || param == "0" || (tx && (param == "1" || param == "2")))) {
            valid = false;
        }
        // The test for an empty parameter guards the Yaesu read: from the panel, "TX" falls
        // through to here with tx still true, and without the test it would key the rig.
        if (valid && (dialect_.ptt == TPttStyle::Kenwood || !param.empty()) && state_.transmitting != tx) {
            state_.transmitting = tx;
            change.single = true;
            change.status = true;
            // In the Kenwood form "TX0;" reports transmitting, while Answer writes "TX0;" for
            // receiving. The report is therefore built from the command's name: TX1 gives "TX0;"
            // and RX gives "RX0;".
            report = dialect_.ptt == TPttStyle::Yaesu ? Answer("TX") : std::string(name) + "0;";
        }
    } else if (name == "RM" && dialect_.transmitMeter == TRigMeter::KenwoodSelect) {
        if (param.empty()) {
            if (fromLine)
                return TransmitMeterAnswer(state_.meterSelect);
        } else if (digit < 1 || digit > 3) {
            valid = false;
        } else {
            state_.meterSelect = digit;
        }
    } else if (name == "RM" && dialect_.transmitMeter == TRigMeter::YaesuRead) {
        // The meter number belongs to the read and is not remembered, unlike the Kenwood selection
        // above. An empty parameter has digit -1 and is refused.
        if (digit < 1 || digit > 8)
            valid = false;
        else if (fromLine)
            return TransmitMeterAnswer(digit);
    } else if (name == "BG" && dialect_.transmitMeter == TRigMeter::ElecraftBargraph) {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return TransmitMeterAnswer(0);
    } else if (!dialect_.swapCommand.empty() && command == dialect_.swapCommand) {
        // The whole command is compared, but only after the branches above. A swap or copy command
        // that starts with a name handled there would be taken by that branch first.
        swapVfos(false);
    } else if (!dialect_.copyCommand.empty() && command == dialect_.copyCommand) {
        swapVfos(true);
    } else if (const TRigLevel* level = dialect_.Level(name)) {
        std::string_view value = param;
        if (level->receiverDigit) {
            // "AG0", "AG0128": the leading digit names the receiver. Some
            // radios also take the bare read and the value without it.
            const bool bare = dialect_.receiverDigitOptional &&
                              (value.empty() || value.size() == static_cast<std::size_t>(level->digits));
            // Length tells the forms apart. With 3 digits and the receiver digit optional, "AG128"
            // is a bare value, "AG0128" loses its 0, and "AG0" loses it too and becomes a read.
            if (!bare) {
                if (value.empty() || value.front() != '0')
                    valid = false;
                else
                    value.remove_prefix(1);
            }
        }
        // Decided before the sign is removed. "RG-" with no digits is thus a faulty set and is
        // refused, instead of passing for a read once its sign is gone.
        const bool read = value.empty();
        if (valid && !read && !level->sign.empty()) {
            if (value.substr(0, level->sign.size()) != level->sign)
                valid = false;
            else
                value.remove_prefix(level->sign.size());
        }
        if (valid && read) {
            if (fromLine)
                return Answer(name);
        } else if (valid) {
            if (value.size() != static_cast<std::size_t>(level->digits) || !AllDigits(value)) {
                valid = false;
            } else {
                long long v = ToNumber(value);
                // For a range of 0 to 100, a value of 150 becomes 100 when the level clamps and is
                // refused when it does not.
                if (level->clamps)
                    v = std::clamp<long long>(v, level->low, level->high);
                if (v < level->low || v > level->high)
                    valid = false;
                else
                    setInt(LevelValue(*level), static_cast<int>(v), true, false);
            }
        }
    } else {
        known = false;
    }

    if (!known || !valid)
        return fromLine ? Refusal(command) : std::string();
    // Written after state_ has changed, so the report carries the new value. A set that changed
    // nothing skips this and returns an empty string.
    if (change.single || change.status)
        change.report = report.empty() ? Answer(name) : report;
    return AutoReports(change);
}

// Builds a read answer from the current state for reads, automatic reports and StateReport alike.
// It is not const because the "SM" answer steps the meter's noise and fading.
std::string TRigModel::Answer(std::string_view name)
{
    if (name == "PS")
        return state_.powerOn ? "PS1;" : "PS0;";
    if (name == "AI")
        return "AI" + std::to_string(state_.autoInfo) + ";";
    if (name == "FR") {
        if (dialect_.split == TSplitStyle::VfoModeQrp)
            return state_.receiveVfo != state_.transmitVfo ? "FR2;" : "FR" + std::to_string(state_.receiveVfo) + ";";
        return "FR" + std::to_string(state_.receiveVfo) + ";";
    }
    if (name == "FT")
        return "FT" + std::to_string(state_.transmitVfo) + ";";
    if (name == "ST")
        return state_.receiveVfo != state_.transmitVfo ? "ST1;" : "ST0;";
    if (name == "TX")
        return state_.transmitting ? "TX1;" : "TX0;";
    if (name == "MD")
        return std::string("MD") + (dialect_.modeReceiverDigit ? "0" : "") + dialect_.ModeCode(state_.mode) + ";";
    if (name == "FA")
        return "FA" + Frequency(state_.frequencyA) + ";";
    if (name == "FB")
        return "FB" + Frequency(state_.frequencyB) + ";";
    if (name == "SM")
        return std::string(dialect_.meterPrefix) + Digits(ScaledMeter(ReadMeter()), dialect_.meterDigits) + ";";
    if (const TRigLevel* level = dialect_.Level(name))
        return std::string(name) + (level->receiverDigit ? "0" : "") + std::string(level->sign) +
               Digits(LevelValue(*level), level->digits) + ";";
    return Refusal(name);
}

// which is the meter number in the Kenwood and Yaesu forms and unused for the bargraph. At an
// output power of 50, the Yaesu power meter has 0.5 * 255 = 127.5, rounded to "RM5128;"; the
// Kenwood SWR meter has 0.1 * 30 = 3, giving "RM10003;".
std::string TRigModel::TransmitMeterAnswer(int which)
{
    // Forward power follows the power setting; a well-matched antenna keeps
    // the SWR needle low; nothing moves while receiving.
    const double power = state_.transmitting ? state_.outputPower / 100.0 : 0.0;
    const double swr = state_.transmitting ? 0.1 : 0.0;
    switch (dialect_.transmitMeter) {
    case TRigMeter::KenwoodSelect:
        return "RM" + std::to_string(which) + Digits(std::lround((which == 1 ? swr : 0.0) * 30), 4) + ";";
    case TRigMeter::YaesuRead: {
        const double v = which == 5 ? power : which == 6 ? swr : 0.0;
        return "RM" + std::to_string(which) + Digits(std::lround(v * 255), 3) + ";";
    }
    case TRigMeter::ElecraftBargraph: {
        // 00-12 while transmitting, 00-21 while receiving.
        const long level = state_.transmitting ? std::lround(power * 12) : std::lround(ReadMeter() * 21.0 / kMeterMax);
        return "BG" + Digits(level, 2) + (state_.transmitting ? "T;" : "R;");
    }
    case TRigMeter::None: break;
    }
    return std::string(kUnknown);
}

// Maps 0..kMeterMax onto 0..meterFullScale, rounding to the nearest step, so the top reading lands
// exactly on full scale.
int TRigModel::ScaledMeter(int reading) const
{
    if (state_.transmitting && dialect_.meterZeroWhileTransmitting)
        return 0;
    return static_cast<int>(std::lround(static_cast<double>(reading) * dialect_.meterFullScale / kMeterMax));
}

// Reads the state without Handle or CountCommand, so asking for it neither changes a setting nor
// brings a fault nearer. Commands the dialect lacks are left out, since Answer would write AI, ST
// or TX for any radio.
std::string TRigModel::StateReport()
{
    if (civ_)
        return CivStateReport();
    std::string out;
    for (std::string_view name : {"PS", "AI", "FA", "FB", "FR", "FT", "MD"})
        if (name != "AI" || !dialect_.autoInfo.empty())
            out += Answer(name);
    for (const auto& level : dialect_.levels)
        out += Answer(level.name);
    if (dialect_.split == TSplitStyle::SplitCommand)
        out += Answer("ST");
    if (dialect_.ptt == TPttStyle::Yaesu)
        out += Answer("TX");
    return out + InformationAnswer();
}

std::string TRigModel::InformationAnswer() const
{
    const long long shown = state_.transmitting ? TransmitFrequency() : ReceiveFrequency();
    const bool split = state_.receiveVfo != state_.transmitVfo;
    std::string rit;
    rit += state_.ritOffset < 0 ? '-' : '+';
    // The sign is written apart so that four digits always follow it: -50 gives "-0050".
    rit += Digits(std::abs(state_.ritOffset), 4);
    if (dialect_.information == TInfoLayout::Yaesu) {
        // Memory channel, frequency, clarifier and its RX/TX switches, mode,
        // VFO or memory, tone, two unused digits, shift.
        std::string out = "IF" + Digits(state_.memoryChannel, 3) + Frequency(shown) + rit;
        out += state_.ritOn ? '1' : '0';
        out += state_.xitOn ? '1' : '0';
        out += dialect_.ModeCode(state_.mode);
        out += state_.receiveVfo == 2 ? '1' : '0';
        out += "0000;";
        return out;
    }
    // 38 characters: frequency, five blanks, RIT/XIT offset, RIT, XIT, memory
    // bank and channel, TX/RX, mode, VFO, scan, split, then the tone fields
    // (Kenwood) or the band-change and data flags (Elecraft).
    const bool elecraft = dialect_.information == TInfoLayout::Elecraft;
    std::string out = "IF" + Frequency(shown) + "     " + rit;
    out += state_.ritOn ? '1' : '0';
    out += state_.xitOn ? '1' : '0';
    if (elecraft) {
        out += " 00";
    } else {
        // Channel 123 is split into bank "1" and channel "23". The fields hold their width up to
        // channel 999.
        out += Digits(state_.memoryChannel / 100, 1);
        out += Digits(state_.memoryChannel % 100, 2);
    }
    out += state_.transmitting ? '1' : '0';
    // CW-R and FSK sit below the carrier.
    if (dialect_.informationSideband)
        out += state_.mode == 1 || state_.mode == 6 || state_.mode == 7 ? '1' : '2';
    else
        out += dialect_.ModeCode(state_.mode);
    out += static_cast<char>('0' + (state_.transmitting ? state_.transmitVfo : state_.receiveVfo));
    out += '0';
    out += split ? '1' : '0';
    out += elecraft ? "001 ;" : "0000;";
    return out;
}

// Sends the setting's own report before the information answer, and either, both or neither as the
// current AI value asks. A radio without AI finds no entry and never reports by itself.
std::string TRigModel::AutoReports(const TChange& change) const
{
    std::string out;
    const TAutoInfoValue* ai = dialect_.AutoInfo(static_cast<char>('0' + state_.autoInfo));
    if (!ai)
        return out;
    if (ai->singleReports && change.single)
        out += change.report;
    if (ai->informationReports && change.status)
        out += InformationAnswer();
    return out;
}

// The first signal added switches off the stations drawn from the seed for good; from then on only
// the list is heard.
void TRigModel::AddSignal(const TRigSignal& signal)
{
    explicitSignals_ = true;
    signals_.push_back(signal);
}

// Also sets explicitSignals_, so clearing leaves an empty band with noise only, and does not bring
// the seeded stations back.
void TRigModel::ClearSignals()
{
    explicitSignals_ = true;
    signals_.clear();
}

namespace {

// How much of a carrier the receiver hears at a distance from it: all of it
// inside a typical passband, nothing beyond the skirt.
double Response(long long distance)
{
    const long long d = distance < 0 ? -distance : distance;
    if (d <= 1000)
        return 1.0;
    if (d >= 3000)
        return 0.0;
    // Falls in a straight line between the two limits: at 2000 Hz it gives 1000 / 2000 = 0.5.
    return static_cast<double>(3000 - d) / 2000.0;
}

}   // namespace

double TRigModel::StationLevelAt(long long frequency) const
{
    // Stations sit on a 5 kHz raster, one channel in four occupied, each at its
    // own offset and strength, all drawn from the seed.
    constexpr long long kRaster = 5000;
    double best = 0;
    const long long channel = frequency / kRaster;
    // A station lies within the 5 kHz above its channel's start and is heard less than 3 kHz away,
    // so the neighbours on either side are enough. For 14074000 the channel is 2814, and 2813 to
    // 2815 are looked at.
    for (long long c = channel - 1; c <= channel + 1; ++c) {
        // Separate parts of one hash decide whether the channel is occupied, the offset (0 to 4999
        // Hz) and the strength (4 to 25). Since the hash depends on seed and channel alone, a
        // station is found in the same place on every visit.
        const std::uint64_t h = Mix(seed_, static_cast<std::uint64_t>(c));
        if (h % 4 != 0)
            continue;
        const long long at = c * kRaster + static_cast<long long>((h >> 8) % kRaster);
        const double level = 4.0 + static_cast<double>((h >> 24) % 22);
        best = std::max(best, level * Response(frequency - at));
    }
    return best;
}

double TRigModel::SignalLevelAt(long long frequency) const
{
    if (!explicitSignals_)
        return StationLevelAt(frequency);
    double best = 0;
    // The strongest signal wins; overlapping ones are not added up.
    for (const auto& s : signals_)
        best = std::max(best, s.level * Response(frequency - s.frequency));
    return best;
}

int TRigModel::ReadMeter()
{
    // Power 100 is a full-scale reading. The noise stands still and no random numbers are drawn
    // while transmitting.
    if (state_.transmitting)
        return static_cast<int>(std::lround(state_.outputPower * kMeterMax / 100.0));

    const long long f = ReceiveFrequency();
    // Low bands are noisier than high ones.
    const double floor = f < 4000000 ? 5.0 : f < 15000000 ? 3.5 : f < 60000000 ? 2.0 : 1.0;
    // The noise takes a random step of up to 0.75 either way, then goes a fifth of the way back to
    // the floor: from 5.0 with a floor of 3.5 it moves to 4.7. The clamp keeps it between 0 and
    // twice the floor.
    noise_ += (meterRandom_.Uniform() - 0.5) * 1.5;
    noise_ += (floor - noise_) * 0.2;
    noise_ = std::clamp(noise_, 0.0, floor * 2.0);
    // A slow random walk, at most 0.1 per reading, that holds the signal between 60 and 100
    // percent of its level.
    fade_ += (meterRandom_.Uniform() - 0.5) * 0.2;
    fade_ = std::clamp(fade_, 0.6, 1.0);

    const double signal = SignalLevelAt(f) * fade_;
    // Turning the RF gain down lifts the needle, as on the real rig.
    const TRigLevel* rf = dialect_.Level("RG");
    // Counts how far the gain is turned down, whichever way the control runs. An attenuating level
    // of 0 to 60 set to 12 gives 12 * 15 / 60 = 3; a plain one of 0 to 255 set to 0 gives 15. The
    // level's high and low must differ, or the division breaks down.
    const int gainTaken = !rf ? 0 : rf->attenuation ? state_.rfGain - rf->low : rf->high - state_.rfGain;
    const double gainFloor = rf ? gainTaken * 15.0 / (rf->high - rf->low) : 0.0;
    // The needle shows the largest of the three, not their sum, so a strong signal hides both the
    // noise and a reduced gain.
    const double reading = std::max({noise_, signal + (meterRandom_.Uniform() - 0.5), gainFloor});
    return std::clamp(static_cast<int>(std::lround(reading)), 0, kMeterMax);
}

}   // namespace rigsim
