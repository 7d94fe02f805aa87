/*
 * Stands in for the radio behind the rigctld protocol and lets a test steer it through plain
 * public fields. Getters answer from those fields, and a cleared Has flag turns the matching
 * answer into nullopt or false. A setter first notes the request in Sets, then changes its field
 * and ends in Done, which picks the return code. With Deferred on, the field has already changed
 * when Pending is returned, so Decide only passes on a verdict and rolls nothing back.
 */
#pragma once
// A panel state for the rigctld tests: values to answer with, and a record
// of every set that reached it. With Deferred, sets answer Pending and the
// test gives the verdict with Decide.
#include "RigctlProtocol.h"

#include <map>
#include <string>
#include <vector>

class TFakeRig : public TRigctlRig {
public:
    long long Freq = 14074000;
    long long FreqB = 14080000;
    std::string CurrentMode = "USB";
    std::vector<std::string> ModeTokens = {"LSB", "USB", "CW", "PKTUSB"};
    long Width = 2400;
    bool PttOn = false;
    bool SplitOn = false;
    bool PowerOn = true;
    bool HasFreq = true, HasVfoBDial = true, HasPtt = true, HasSplit = true, HasSwap = true, HasPower = true,
         HasPassband = true;
    // Hamlib units; the settable ones are listed in SettableLevels.
    std::map<std::string, double> LevelValues = {{"STRENGTH", -12}, {"AF", 0.5}, {"KEYSPD", 25}};
    std::vector<std::string> SettableLevels = {"AF", "KEYSPD"};
    std::pair<long long, long long> Range = {30000, 470000000};
    bool Deferred = false;
    std::vector<std::string> Sets;

    std::optional<long long> Frequency(TRigctlVfo vfo) override
    {
        // VFO B needs both flags: with HasFreq off neither VFO has a reading, whatever HasVfoBDial
        // says.
        if (!HasFreq || (vfo == TRigctlVfo::B && !HasVfoBDial))
            return std::nullopt;
        return vfo == TRigctlVfo::B ? FreqB : Freq;
    }
    int SetFrequency(TRigctlVfo vfo, long long hz) override
    {
        // Noted before the range check, so a refused request still shows, e.g. "FB 10" for VFO B
        // at 10 Hz. Both ends of Range are accepted; outside it the answer is Invalid at once,
        // even with Deferred on.
        Sets.push_back((vfo == TRigctlVfo::B ? "FB " : "F ") + std::to_string(hz));
        if (hz < Range.first || hz > Range.second)
            return RigctlError::Invalid;
        (vfo == TRigctlVfo::B ? FreqB : Freq) = hz;
        return Done();
    }
    bool HasVfoB() override { return HasFreq && HasVfoBDial; }
    std::pair<long long, long long> FrequencyRange() override { return Range; }
    std::optional<std::string> Mode() override
    {
        // An empty token list makes a rig without modes, and CurrentMode is then ignored.
        return ModeTokens.empty() ? std::nullopt : std::optional(CurrentMode);
    }
    std::vector<std::string> Modes() override { return ModeTokens; }
    int SetMode(const std::string& token, long passband) override
    {
        Sets.push_back("M " + token + " " + std::to_string(passband));
        for (const auto& t : ModeTokens)
            if (t == token) {
                CurrentMode = token;
                // Zero or a negative passband keeps the present Width, though Sets shows the
                // number as asked.
                if (passband > 0)
                    Width = passband;
                return Done();
            }
        return RigctlError::NotAvailable;
    }
    std::optional<long> Passband() override { return HasPassband ? std::optional(Width) : std::nullopt; }
    std::optional<bool> Ptt() override { return HasPtt ? std::optional(PttOn) : std::nullopt; }
    int SetPtt(bool on) override
    {
        Sets.push_back(on ? "T 1" : "T 0");
        PttOn = on;
        return Done();
    }
    std::optional<bool> Split() override { return HasSplit ? std::optional(SplitOn) : std::nullopt; }
    int SetSplit(bool on) override
    {
        Sets.push_back(on ? "S 1" : "S 0");
        SplitOn = on;
        return Done();
    }
    bool CanSwapVfos() override { return HasSwap; }
    int SwapVfos() override
    {
        Sets.push_back("G XCHG");
        std::swap(Freq, FreqB);
        return Done();
    }
    std::vector<std::string> Levels(bool settable) override
    {
        if (settable)
            return SettableLevels;
        std::vector<std::string> all;
        // The map yields its tokens sorted, by default AF, KEYSPD, STRENGTH.
        for (const auto& [token, value] : LevelValues)
            all.push_back(token);
        return all;
    }
    std::optional<double> Level(const std::string& token) override
    {
        const auto it = LevelValues.find(token);
        return it == LevelValues.end() ? std::nullopt : std::optional(it->second);
    }
    int SetLevel(const std::string& token, double value) override
    {
        // std::to_string writes six decimals, so AF at 0.5 is noted as "L AF 0.500000".
        // SettableLevels is not consulted here, and an unknown token gains a new entry.
        Sets.push_back("L " + token + " " + std::to_string(value));
        LevelValues[token] = value;
        return Done();
    }
    std::optional<bool> Power() override { return HasPower ? std::optional(PowerOn) : std::nullopt; }
    int SetPower(bool on) override
    {
        Sets.push_back(on ? "P 1" : "P 0");
        PowerOn = on;
        return Done();
    }

    // The verdict of a deferred set.
    void Decide(long ticket, int code)
    {
        // With no handler in Verdict the decision is dropped.
        if (Verdict)
            Verdict(ticket, code);
    }

private:
    int Done()
    {
        if (!Deferred)
            return RigctlError::Ok;
        // Reached only by sets that passed their setter's checks, so a refusal takes no ticket.
        NewTicket();
        return RigctlError::Pending;
    }
};
