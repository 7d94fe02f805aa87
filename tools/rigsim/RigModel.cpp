#include "RigModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rigsim {

std::uint64_t TRigRandom::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double TRigRandom::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int TRigRandom::Between(int low, int high)
{
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

namespace {

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value)
{
    TRigRandom r(seed ^ (value * 0xD1B54A32D192ED03ULL));
    return r.Next();
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long ToNumber(std::string_view digits)
{
    long long v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

std::string Digits(long long value, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    return buf;
}

// Commands whose value is one number in a fixed number of digits. Those with
// a receiver digit take "0" (the main receiver) before the value; the sub
// receiver is not simulated.
struct TLevelCommand {
    std::string_view name;
    bool receiverDigit;
    int digits;
    int low;
    int high;
    int TRigState::*field;
};

constexpr TLevelCommand kLevelCommands[] = {
    {"AG", true, 3, 0, 255, &TRigState::afGain},        {"SQ", true, 3, 0, 255, &TRigState::squelch},
    {"RG", false, 3, 0, 255, &TRigState::rfGain},       {"PC", false, 3, 5, 100, &TRigState::outputPower},
    {"SL", false, 2, 0, 11, &TRigState::lowCut},        {"SH", false, 2, 0, 11, &TRigState::highCut},
    {"FW", false, 4, 0, 9999, &TRigState::filterWidth},
};

const TLevelCommand* FindLevelCommand(std::string_view name)
{
    for (const auto& c : kLevelCommands)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool ValidMode(int mode) { return mode >= 1 && mode <= 9 && mode != 8; }

constexpr std::string_view kUnknown = "?;";

}   // namespace

TRigModel::TRigModel(std::uint64_t seed) : meterRandom_(seed), garbageRandom_(seed ^ 0x5DEECE66DULL), seed_(seed) {}

bool TRigModel::Silent() const
{
    return forcedSilent_ || (faults_.silentAfter >= 0 && commandCount_ >= faults_.silentAfter);
}

bool TRigModel::Garbling() const
{
    return forcedGarbage_ || (faults_.garbageAfter >= 0 && commandCount_ >= faults_.garbageAfter);
}

bool TRigModel::InBand(long long f)
{
    return (f >= 30000 && f <= 60000000) || (f >= 142000000 && f <= 152000000) || (f >= 420000000 && f <= 450000000) ||
           (f >= 1240000000 && f <= 1300000000);
}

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

std::string TRigModel::Feed(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) {
        if (c == ';') {
            if (overlong_) {
                overlong_ = false;
                const bool silent = Silent();
                const bool garbling = Garbling();
                ++commandCount_;
                if (!silent)
                    out += garbling ? Garble(kUnknown.size()) : std::string(kUnknown);
            } else {
                out += Command(pending_);
            }
            pending_.clear();
            continue;
        }
        // Line ends between commands come from people typing at a terminal.
        if ((c == '\r' || c == '\n') && pending_.empty() && !overlong_)
            continue;
        if (overlong_)
            continue;
        if (pending_.size() >= static_cast<std::size_t>(kMaxCommandLength)) {
            overlong_ = true;
            pending_.clear();
            continue;
        }
        pending_ += c;
    }
    return out;
}

std::string TRigModel::Command(std::string_view command)
{
    const bool silent = Silent();
    const bool garbling = Garbling();
    ++commandCount_;
    if (silent)
        return {};   // a dead link: the command never reached the rig
    std::string answer = Handle(command, TOrigin::Line);
    if (!answer.empty() && garbling)
        return Garble(answer.size());
    return answer;
}

std::string TRigModel::FrontPanel(std::string_view commands)
{
    std::string out;
    std::size_t start = 0;
    while (start < commands.size()) {
        std::size_t end = commands.find(';', start);
        if (end == std::string_view::npos)
            end = commands.size();
        std::string_view one = commands.substr(start, end - start);
        while (!one.empty() && (one.front() == ' ' || one.front() == '\r' || one.front() == '\n'))
            one.remove_prefix(1);
        if (!one.empty())
            out += Handle(one, TOrigin::Panel);
        start = end + 1;
    }
    if (Silent())
        return {};
    if (!out.empty() && Garbling())
        return Garble(out.size());
    return out;
}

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

std::string TRigModel::Handle(std::string_view command, TOrigin origin)
{
    const bool fromLine = origin == TOrigin::Line;
    if (command.size() < 2)
        return fromLine ? std::string(kUnknown) : std::string();
    const std::string_view name = command.substr(0, 2);
    const std::string_view param = command.substr(2);

    // Switched off, the rig listens only for the power command.
    if (!state_.powerOn && name != "PS")
        return {};

    TChange change;
    bool known = true;
    bool valid = true;

    auto setInt = [&](int& field, int value, bool single, bool status) {
        if (field == value)
            return;
        field = value;
        change.single = change.single || single;
        change.status = change.status || status;
    };

    if (name == "ID") {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return "ID019;";
    } else if (name == "IF") {
        if (!param.empty())
            valid = false;
        else if (fromLine)
            return InformationAnswer();
    } else if (name == "PS" || name == "AI" || name == "FR" || name == "FT" || name == "MD") {
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (param.size() != 1 || !AllDigits(param)) {
            valid = false;
        } else {
            const int v = param[0] - '0';
            if (name == "PS") {
                if (v > 1)
                    valid = false;
                else
                    state_.powerOn = v == 1;
            } else if (name == "AI") {
                if (v > 3)
                    valid = false;
                else
                    state_.autoInfo = v;
            } else if (name == "FR") {
                if (v > 2) {
                    valid = false;
                } else {
                    // Choosing the receive VFO ends split operation.
                    const bool wasSplit = state_.receiveVfo != state_.transmitVfo;
                    setInt(state_.receiveVfo, v, true, true);
                    setInt(state_.transmitVfo, v, false, wasSplit);
                }
            } else if (name == "FT") {
                if (v > 2)
                    valid = false;
                else
                    setInt(state_.transmitVfo, v, true, true);
            } else {
                if (!ValidMode(v))
                    valid = false;
                else
                    setInt(state_.mode, v, true, true);
            }
        }
    } else if (name == "FA" || name == "FB") {
        if (param.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (param.size() != 11 || !AllDigits(param) || !InBand(ToNumber(param))) {
            valid = false;
        } else {
            long long& field = name == "FA" ? state_.frequencyA : state_.frequencyB;
            const long long v = ToNumber(param);
            if (field != v) {
                const int vfo = name == "FA" ? 0 : 1;
                field = v;
                change.single = true;
                change.status = state_.receiveVfo == vfo || state_.transmitVfo == vfo;
            }
        }
    } else if (name == "SM") {
        if (param.empty() || param == "0") {
            if (fromLine)
                return "SM0" + Digits(ReadMeter(), 4) + ";";
        } else {
            valid = false;
        }
    } else if (name == "RX" || name == "TX") {
        const bool tx = name == "TX";
        if (!(param.empty() || param == "0" || (tx && (param == "1" || param == "2")))) {
            valid = false;
        } else if (state_.transmitting != tx) {
            state_.transmitting = tx;
            change.single = true;
            change.status = true;
        }
    } else if (const TLevelCommand* level = FindLevelCommand(name)) {
        std::string_view value = param;
        if (level->receiverDigit && !value.empty() && value.size() != static_cast<std::size_t>(level->digits)) {
            // "AG0", "AG0128": the leading digit names the receiver.
            if (value.front() != '0') {
                valid = false;
            } else {
                value.remove_prefix(1);
            }
        }
        if (valid && value.empty()) {
            if (fromLine)
                return Answer(name);
        } else if (valid) {
            if (value.size() != static_cast<std::size_t>(level->digits) || !AllDigits(value)) {
                valid = false;
            } else {
                const long long v = ToNumber(value);
                if (v < level->low || v > level->high)
                    valid = false;
                else
                    setInt(state_.*(level->field), static_cast<int>(v), true, false);
            }
        }
    } else {
        known = false;
    }

    if (!known || !valid)
        return fromLine ? std::string(kUnknown) : std::string();
    if (change.single || change.status)
        change.report = name == "RX" || name == "TX" ? std::string(name) + "0;" : Answer(name);
    return AutoReports(change);
}

std::string TRigModel::Answer(std::string_view name)
{
    if (name == "PS")
        return state_.powerOn ? "PS1;" : "PS0;";
    if (name == "AI")
        return "AI" + std::to_string(state_.autoInfo) + ";";
    if (name == "FR")
        return "FR" + std::to_string(state_.receiveVfo) + ";";
    if (name == "FT")
        return "FT" + std::to_string(state_.transmitVfo) + ";";
    if (name == "MD")
        return "MD" + std::to_string(state_.mode) + ";";
    if (name == "FA")
        return "FA" + Digits(state_.frequencyA, 11) + ";";
    if (name == "FB")
        return "FB" + Digits(state_.frequencyB, 11) + ";";
    if (const TLevelCommand* level = FindLevelCommand(name))
        return std::string(name) + (level->receiverDigit ? "0" : "") + Digits(state_.*(level->field), level->digits) +
               ";";
    return std::string(kUnknown);
}

std::string TRigModel::StateReport()
{
    std::string out;
    for (std::string_view name : {"PS", "AI", "FA", "FB", "FR", "FT", "MD", "AG", "RG", "SQ", "PC", "SL", "SH", "FW"})
        out += Answer(name);
    return out + InformationAnswer();
}

std::string TRigModel::InformationAnswer() const
{
    // 38 characters: frequency, five blanks, RIT/XIT offset, RIT, XIT, memory
    // bank and channel, TX/RX, mode, VFO, scan, split, tone, tone number, shift.
    const long long shown = state_.transmitting ? TransmitFrequency() : ReceiveFrequency();
    std::string out = "IF" + Digits(shown, 11) + "     ";
    out += state_.ritOffset < 0 ? '-' : '+';
    out += Digits(std::abs(state_.ritOffset), 4);
    out += state_.ritOn ? '1' : '0';
    out += state_.xitOn ? '1' : '0';
    out += Digits(state_.memoryChannel / 100, 1);
    out += Digits(state_.memoryChannel % 100, 2);
    out += state_.transmitting ? '1' : '0';
    out += static_cast<char>('0' + state_.mode);
    out += static_cast<char>('0' + (state_.transmitting ? state_.transmitVfo : state_.receiveVfo));
    out += '0';
    out += state_.receiveVfo != state_.transmitVfo ? '1' : '0';
    out += "0000;";
    return out;
}

std::string TRigModel::AutoReports(const TChange& change) const
{
    std::string out;
    const int ai = state_.autoInfo;
    if ((ai == 2 || ai == 3) && change.single)
        out += change.report;
    if ((ai == 1 || ai == 3) && change.status)
        out += InformationAnswer();
    return out;
}

void TRigModel::AddSignal(const TRigSignal& signal)
{
    explicitSignals_ = true;
    signals_.push_back(signal);
}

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
    for (long long c = channel - 1; c <= channel + 1; ++c) {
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
    for (const auto& s : signals_)
        best = std::max(best, s.level * Response(frequency - s.frequency));
    return best;
}

int TRigModel::ReadMeter()
{
    if (state_.transmitting)
        return static_cast<int>(std::lround(state_.outputPower * kMeterMax / 100.0));

    const long long f = ReceiveFrequency();
    // Low bands are noisier than high ones.
    const double floor = f < 4000000 ? 5.0 : f < 15000000 ? 3.5 : f < 60000000 ? 2.0 : 1.0;
    noise_ += (meterRandom_.Uniform() - 0.5) * 1.5;
    noise_ += (floor - noise_) * 0.2;
    noise_ = std::clamp(noise_, 0.0, floor * 2.0);
    fade_ += (meterRandom_.Uniform() - 0.5) * 0.2;
    fade_ = std::clamp(fade_, 0.6, 1.0);

    const double signal = SignalLevelAt(f) * fade_;
    // Turning the RF gain down lifts the needle, as on the real rig.
    const double gainFloor = (255 - state_.rfGain) * 15.0 / 255.0;
    const double reading = std::max({noise_, signal + (meterRandom_.Uniform() - 0.5), gainFloor});
    return std::clamp(static_cast<int>(std::lround(reading)), 0, kMeterMax);
}

}   // namespace rigsim
