#pragma once
// A panel state for the rigctld tests: values to answer with, and a record
// of every set that reached it.
#include "RigctlProtocol.h"

#include <string>
#include <vector>

class TFakeRig : public TRigctlRig {
public:
    long long Freq = 14074000;
    std::string CurrentMode = "USB";
    std::vector<std::string> ModeTokens = {"LSB", "USB", "CW"};
    bool PttOn = false;
    bool HasFreq = true, HasPtt = true, HasStrength = true;
    int Level = -12;
    std::vector<std::string> Sets;

    std::optional<long long> Frequency() override { return HasFreq ? std::optional(Freq) : std::nullopt; }
    int SetFrequency(long long hz) override
    {
        Sets.push_back("F " + std::to_string(hz));
        Freq = hz;
        return RigctlError::Ok;
    }
    std::optional<std::string> Mode() override
    {
        return ModeTokens.empty() ? std::nullopt : std::optional(CurrentMode);
    }
    std::vector<std::string> Modes() override { return ModeTokens; }
    int SetMode(const std::string& token) override
    {
        Sets.push_back("M " + token);
        for (const auto& t : ModeTokens)
            if (t == token) {
                CurrentMode = token;
                return RigctlError::Ok;
            }
        return RigctlError::NotAvailable;
    }
    std::optional<bool> Ptt() override { return HasPtt ? std::optional(PttOn) : std::nullopt; }
    int SetPtt(bool on) override
    {
        Sets.push_back(on ? "T 1" : "T 0");
        PttOn = on;
        return RigctlError::Ok;
    }
    std::optional<int> Strength() override { return HasStrength ? std::optional(Level) : std::nullopt; }
};
