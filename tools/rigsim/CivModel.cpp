// The rig model as an Icom radio: CI-V frames "FE FE <to> <from> <command>
// [<sub-command>] [<data>] FD", answered with the data of a read, FB for a set
// taken and FA for what the radio refuses.
#include "RigModel.h"

#include <algorithm>
#include <cstdio>

namespace rigsim {

namespace {

constexpr unsigned char kPreamble = 0xFE;
constexpr unsigned char kEnd = 0xFD;
constexpr unsigned char kOk = 0xFB;
constexpr unsigned char kNg = 0xFA;
constexpr unsigned char kBroadcast = 0x00;

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }
// char may be signed, and 0xFE would then read as -2 and never equal kPreamble. The cast gives
// 0..255 everywhere.
int At(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// value in count bytes of BCD, least significant pair first (a frequency).
std::string BcdLsbFirst(long long value, int count)
{
    std::string out;
    // Each round takes two decimal digits, the units into the low nibble. 14074000 in 5 bytes
    // gives 00 40 07 14 00. Digits beyond twice the count are dropped without notice, so the
    // caller picks a count that fits.
    for (int i = 0; i < count; ++i) {
        const int low = static_cast<int>(value % 10);
        value /= 10;
        const int high = static_cast<int>(value % 10);
        value /= 10;
        out += Byte(high << 4 | low);
    }
    return out;
}

std::string BcdMsbFirst(long long value, int count)
{
    // The same pairs in the other order: 128 in 2 bytes is 01 28. Reversing whole bytes keeps the
    // two digits within each byte as they are.
    std::string out = BcdLsbFirst(value, count);
    std::reverse(out.begin(), out.end());
    return out;
}

// -1 when a nibble is no decimal digit.
long long FromBcd(std::string_view bytes, bool lsbFirst)
{
    // Works from the most significant pair down: 00 40 07 14 00 read with lsbFirst goes 0, 14,
    // 1407, 140740, 14074000. Empty input gives 0 and not -1, so callers have to check the length
    // themselves.
    long long value = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int b = At(bytes, lsbFirst ? bytes.size() - 1 - k : k);
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return -1;
        value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return value;
}

// Strings and not single bytes, so that they share a type with the built answers in the
// conditional returns of CivAnswer.
const std::string kOkBody = Byte(kOk);
const std::string kNgBody = Byte(kNg);

}   // namespace

// Builds on the CAT constructor and then replaces what differs. Only a pointer to civ is kept, so
// the dialect must outlive the model, as those from CivDialects() do. A start frequency the radio
// cannot tune moves into its first range: with a range from 144000000, A becomes 145500000 and B
// 146500000. That needs a tuning list that is not empty, which TFactsReader::Tuning sees to.
TRigModel::TRigModel(std::uint64_t seed, const TCivDialect& civ) : TRigModel(seed, DefaultDialect())
{
    civ_ = &civ;
    civOptions_.address = civ.address;
    state_.mode = 0x01;   // USB
    // A VHF radio starts where it tunes.
    for (long long* f : {&state_.frequencyA, &state_.frequencyB})
        if (!civ.Tunes(*f))
            *f = civ.tuning.front().first + (f == &state_.frequencyA ? 1500000 : 2500000);
}

// The body is the command with its data, without addresses. With the radio at 94, the body FB sent
// to E0 becomes FE FE E0 94 FB FD.
std::string TRigModel::CivFrameTo(int to, std::string_view body) const
{
    return Byte(kPreamble) + Byte(kPreamble) + Byte(to) + Byte(civOptions_.address) + std::string(body) + Byte(kEnd);
}

std::string TRigModel::CivFeed(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        // While Take returns false there is nothing to answer yet. One call may complete several
        // frames; their answers are joined in the order the frames came.
        if (!Take(c, kEnd))
            continue;
        // An overlong frame gets no answer at all, not even FA, but the line is reset after it so
        // that the next frame starts anew.
        if (!overlong_)
            out += CivFrame(pending_);
        ResetLine();
    }
    return out;
}

std::string TRigModel::CivFrame(std::string_view frame)
{
    // Bytes before the last preamble are noise or a frame cut short.
    std::size_t start = std::string_view::npos;
    // Searches backwards for the last FE FE. In FE FE 94 FE FE 94 E0 03 the second pair is at 3
    // and 4, so start becomes 5 and the cut-off first frame is ignored. The loop ends at i = 1
    // because it also looks at i - 1.
    for (std::size_t i = frame.size(); i-- > 1;) {
        if (At(frame, i) == kPreamble && At(frame, i - 1) == kPreamble) {
            start = i + 1;
            break;
        }
    }
    // The three bytes are to, from and command. CivAnswer reads its first byte without a check and
    // relies on this.
    if (start == std::string_view::npos || frame.size() - start < 3)
        return {};
    const std::string_view rest = frame.substr(start);
    const int to = At(rest, 0);
    const int from = At(rest, 1);
    // On a bus the sender hears its own frame whoever it is for.
    std::string out;
    const bool silent = Silent();
    // The echo is rebuilt from the part after the preamble, so noise in front of the frame is not
    // echoed.
    if (civOptions_.echo && !silent)
        out = Byte(kPreamble) + Byte(kPreamble) + std::string(rest) + Byte(kEnd);
    // A frame for another address has its echo and nothing more: it is not counted as a command
    // and cannot change the state.
    if (to != civOptions_.address)
        return out;
    const TTurn turn = CountCommand();
    // Drops the echo built above as well, so that the radio seems to be gone altogether.
    if (turn.silent)
        return {};
    // The command is carried out before garbling is looked at, so a set takes effect even when its
    // answer arrives broken.
    std::string answer = CivFrameTo(from, CivAnswer(rest.substr(2)));
    if (turn.garbling) {
        // Broken bytes, but still a frame's end, as a bus with noise gives.
        answer = Garble(answer.size());
        // An FD in the middle would end the frame early for the reader, so stray end marks are
        // replaced before the real one is put in the last place.
        for (char& c : answer)
            if (static_cast<unsigned char>(c) == kEnd || c == ';')
                c = 0x55;
        answer.back() = static_cast<char>(kEnd);
    }
    return out + answer;
}

int TRigModel::CivMeter()
{
    // The meter's 0..30 (S9 at 15) on the radio's 0..255 (S9 at meterS9, S9+60 at 241).
    const int r = ReadMeter();
    const int s9 = civ_->meterS9;
    // Two straight lines that meet at S9. With s9 = 120, a reading of 10 gives 80, 15 gives 120,
    // 20 gives 120 + 5 * 121 / 15 = 160 and 30 gives 241. Multiplying before dividing keeps the
    // precision of the whole numbers.
    return r <= 15 ? r * s9 / 15 : s9 + (r - 15) * (241 - s9) / 15;
}

// Returns the body of the answer; CivFrame adds the addresses. Most commands read when no value
// follows and set when one does. A set checks its whole input before it writes, so a refused
// command leaves the state as it was.
std::string TRigModel::CivAnswer(std::string_view body)
{
    TRigState& s = state_;
    const int cmd = At(body, 0);
    const std::string_view data = body.substr(1);
    const int sub = data.empty() ? -1 : At(data, 0);
    // These refer to the state itself and are bound once per command, from the VFO selected when
    // the command arrives.
    long long& selected = s.receiveVfo == 1 ? s.frequencyB : s.frequencyA;
    long long& unselected = s.receiveVfo == 1 ? s.frequencyA : s.frequencyB;
    const auto setFrequency = [&](long long& f, std::string_view bcd) {
        const long long hz = FromBcd(bcd, true);
        // FromBcd takes any length and gives 0 for none, so the five bytes are asked for here.
        if (bcd.size() != 5 || hz < 0 || !civ_->Tunes(hz))
            return kNgBody;
        f = hz;
        return kOkBody;
    };
    // Gives the state's own field for the level, so one piece of code below serves reading and
    // setting. Null means a level this model does not have.
    const auto level = [&]() -> int* {
        switch (sub) {
        case 0x01: return &s.afGain;
        case 0x02: return &s.rfGain;
        case 0x0A: return &s.outputPower;
        default: return nullptr;
        }
    };

    switch (cmd) {
    case 0x03: return data.empty() ? Byte(0x03) + BcdLsbFirst(selected, 5) : kNgBody;
    case 0x04: return data.empty() ? Byte(0x04) + Byte(s.mode) + Byte(s.filter) : kNgBody;
    case 0x05: return setFrequency(selected, data);
    case 0x06:
        // One byte is the mode, an optional second one the filter 1..3. Without the second the
        // filter stays as it is.
        if (data.empty() || data.size() > 2 || !civ_->HasMode(sub) ||
            (data.size() == 2 && (At(data, 1) < 1 || At(data, 1) > 3)))
            return kNgBody;
        s.mode = sub;
        if (data.size() == 2)
            s.filter = At(data, 1);
        return kOkBody;
    case 0x07:
        // Folds length and value into one number: -2 for no data, the byte itself for exactly one,
        // and -1 for more, which ends in the default and is refused.
        switch (data.size() == 1 ? sub : data.empty() ? -2 : -1) {
        case -2:   // VFO mode
        case 0xD0:   // the main band (IC-9700)
        case 0xD1: return kOkBody;
        // Frequencies are stored by VFO letter and stay put; only the references above follow
        // receiveVfo. Selecting the VFO that is already selected must not swap, or the modes would
        // change sides.
        case 0x00:
        case 0x01:
            // mode and filter are the selected VFO's, modeB and filterB the other's.
            if (sub != s.receiveVfo) {
                std::swap(s.mode, s.modeB);
                std::swap(s.filter, s.filterB);
            }
            s.receiveVfo = sub;
            return kOkBody;
        // The frequency always goes from A to B. The modes are stored as selected and other, so
        // with B selected A's mode is in modeB, and the copy has to run from modeB to mode.
        case 0xA0:   // A=B
            s.frequencyB = s.frequencyA;
            if (s.receiveVfo == 0) {
                s.modeB = s.mode;
                s.filterB = s.filter;
            } else {
                s.mode = s.modeB;
                s.filter = s.filterB;
            }
            return kOkBody;
        // Swapping both pairs gives the same result whichever VFO is selected, so this needs no
        // case for receiveVfo.
        case 0xB0:   // exchange
            std::swap(s.frequencyA, s.frequencyB);
            std::swap(s.mode, s.modeB);
            std::swap(s.filter, s.filterB);
            return kOkBody;
        default: return kNgBody;
        }
    case 0x0F:
        if (data.empty())
            return Byte(0x0F) + Byte(s.split ? 1 : 0);
        if (data.size() != 1 || sub > 1)
            return kNgBody;
        s.split = sub == 1;
        // The VFOs are 0 and 1, so 1 - receiveVfo is the other one. Without split the radio
        // transmits where it receives.
        s.transmitVfo = s.split ? 1 - s.receiveVfo : s.receiveVfo;
        return kOkBody;
    case 0x14: {
        int* value = level();
        if (!value)
            return kNgBody;
        if (data.size() == 1)
            return Byte(0x14) + Byte(sub) + BcdMsbFirst(*value, 2);
        // Three bytes are the level number and two of BCD: 01 28 sets 128. Four digits can say up
        // to 9999, hence the limit of 255. A wrong length becomes -1 and is refused by the same
        // test.
        const long long v = data.size() == 3 ? FromBcd(data.substr(1), false) : -1;
        if (v < 0 || v > 255)
            return kNgBody;
        *value = static_cast<int>(v);
        return kOkBody;
    }
    case 0x15:
        if (data.size() != 1)
            return kNgBody;
        switch (sub) {
        case 0x02: return Byte(0x15) + Byte(0x02) + BcdMsbFirst(s.transmitting ? 0 : CivMeter(), 2);
        // Scales the power setting of 0..255 to a top reading of 213: 255 gives 213 and 128 gives
        // 106. While receiving it reads 0.
        case 0x11: return Byte(0x15) + Byte(0x11) + BcdMsbFirst(s.transmitting ? s.outputPower * 213 / 255 : 0, 2);
        case 0x12:   // about 1.3:1 into the simulated load
            return Byte(0x15) + Byte(0x12) + BcdMsbFirst(s.transmitting ? 36 : 0, 2);
        default: return kNgBody;
        }
    case 0x19: return data.size() == 1 && sub == 0x00 ? Byte(0x19) + Byte(0x00) + Byte(civOptions_.address) : kNgBody;
    case 0x1A:
        if (sub == 0x06) {
            if (data.size() == 1)
                return Byte(0x1A) + Byte(0x06) + Byte(s.dataMode ? 1 : 0) + Byte(s.dataMode ? s.filter : 0);
            if (data.size() != 3 || At(data, 1) > 1 || At(data, 2) > 3)
                return kNgBody;
            s.dataMode = At(data, 1) == 1;
            // A filter of 0 keeps the current one. When data mode is switched off, the filter byte
            // is checked but not used.
            if (s.dataMode && At(data, 2) != 0)
                s.filter = At(data, 2);
            return kOkBody;
        }
        if (sub == 0x03) {
            if (data.size() == 1)
                return Byte(0x1A) + Byte(0x03) + BcdMsbFirst(s.filterWidth2, 1);
            // A single BCD byte could say up to 99, so the upper limit of 49 is tested on its own.
            const long long v = data.size() == 2 ? FromBcd(data.substr(1), false) : -1;
            if (v < 0 || v > 49)
                return kNgBody;
            s.filterWidth2 = static_cast<int>(v);
            return kOkBody;
        }
        return kNgBody;
    case 0x1C:
        if (sub != 0x00)
            return kNgBody;
        if (data.size() == 1)
            return Byte(0x1C) + Byte(0x00) + Byte(s.transmitting ? 1 : 0);
        if (data.size() != 2 || At(data, 1) > 1)
            return kNgBody;
        s.transmitting = At(data, 1) == 1;
        return kOkBody;
    case 0x25: {
        if (sub != 0x00 && sub != 0x01)
            return kNgBody;
        // 00 and 01 mean the selected and the other VFO here, not A and B: with B selected, 00 is
        // B's frequency.
        long long& f = sub == 0x00 ? selected : unselected;
        if (data.size() == 1)
            return Byte(0x25) + Byte(sub) + BcdLsbFirst(f, 5);
        return setFrequency(f, data.substr(1));
    }
    case 0x26: {
        if (sub != 0x00 && sub != 0x01)
            return kNgBody;
        const bool a = sub == 0x00;   // the selected VFO
        int& mode = a ? s.mode : s.modeB;
        int& filter = a ? s.filter : s.filterB;
        // The state has one data mode flag, which belongs to the selected VFO, so the other one
        // reads as 0.
        if (data.size() == 1)
            return Byte(0x26) + Byte(sub) + Byte(mode) + Byte(a && s.dataMode ? 1 : 0) + Byte(filter);
        // A set needs all of sub-command, mode, data mode and filter. Unlike command 06, the
        // filter cannot be left out.
        if (data.size() != 4 || !civ_->HasMode(At(data, 1)) || At(data, 2) > 1 || At(data, 3) < 1 || At(data, 3) > 3)
            return kNgBody;
        mode = At(data, 1);
        filter = At(data, 3);
        // For the other VFO the data mode byte has to be valid, but there is no place to keep it.
        if (a)
            s.dataMode = At(data, 2) == 1;
        return kOkBody;
    }
    default: return kNgBody;
    }
}

std::string TRigModel::CivFrontPanel(std::string_view commands)
{
    // The same words as for the CAT radios: FA<Hz>;FB<Hz>;MD<mode byte in hex>;TX1;TX0;
    std::string out;
    for (std::string_view one : FrontPanelWords(commands)) {
        // Two letters without a value say nothing to set, so they are skipped.
        if (one.size() < 3)
            continue;
        const std::string word(one.substr(0, 2));
        const std::string value(one.substr(2));
        char* stop = nullptr;
        // The mode is hexadecimal, the rest decimal. stop has to reach the end of the text, so a
        // value such as 12x is skipped as a whole instead of being taken as 12.
        const long long number = std::strtoll(value.c_str(), &stop, word == "MD" ? 16 : 10);
        if (*stop != '\0')
            continue;
        long long& selected = state_.receiveVfo == 1 ? state_.frequencyB : state_.frequencyA;
        if ((word == "FA" || word == "FB") && civ_->Tunes(number)) {
            long long& f = word == "FA" ? state_.frequencyA : state_.frequencyB;
            f = number;
            // Comparing addresses tells whether the VFO just changed is the selected one; a change
            // to the other is stored without a frame.
            if (civOptions_.transceive && &f == &selected)
                out += CivFrameTo(kBroadcast, Byte(0x00) + BcdLsbFirst(number, 5));
        } else if (word == "MD" && civ_->HasMode(static_cast<int>(number))) {
            state_.mode = static_cast<int>(number);
            if (civOptions_.transceive)
                out += CivFrameTo(kBroadcast, Byte(0x01) + Byte(state_.mode) + Byte(state_.filter));
        } else if (word == "TX" && (number == 0 || number == 1)) {
            state_.transmitting = number == 1;
        }
    }
    // Asked only after all words are applied: a silent radio still changes its state and merely
    // does not report it.
    if (Silent())
        return {};
    return out;
}

std::string TRigModel::CivStateReport()
{
    char line[256];
    // The mode is written in hex, as CivFrontPanel reads it: mode 0x05 is MD05. mode, filter and
    // data mode are those of the selected VFO, whichever letter the VFO word gives.
    std::snprintf(line, sizeof line, "FA%lld;FB%lld;VFO%c;MD%02X;FIL%d;DATA%d;SPLIT%d;TX%d;AF%d;RF%d;PC%d;",
                  state_.frequencyA, state_.frequencyB, state_.receiveVfo == 1 ? 'B' : 'A', state_.mode, state_.filter,
                  state_.dataMode ? 1 : 0, state_.split ? 1 : 0, state_.transmitting ? 1 : 0, state_.afGain,
                  state_.rfGain, state_.outputPower);
    return line;
}

}   // namespace rigsim
