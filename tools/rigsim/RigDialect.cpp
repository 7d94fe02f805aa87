#include "RigDialect.h"

#include "RigModel.h"

namespace rigsim {

bool TRigDialect::Tunes(long long hz) const
{
    for (const auto& [low, high] : tuning)
        if (hz >= low && hz <= high)
            return true;
    return false;
}

char TRigDialect::ModeCode(int mode) const
{
    if (mode >= 0 && mode <= 9)
        return static_cast<char>('0' + mode);
    if (mode >= 10 && mode <= 15)
        return static_cast<char>('A' + mode - 10);
    return '?';
}

int ModeNumber(char code)
{
    if (code >= '1' && code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    return -1;
}

const TRigLevel* TRigDialect::Level(std::string_view levelName) const
{
    for (const auto& l : levels)
        if (l.name == levelName)
            return &l;
    return nullptr;
}

const TAutoInfoValue* TRigDialect::AutoInfo(char value) const
{
    for (const auto& a : autoInfo)
        if (a.value == value)
            return &a;
    return nullptr;
}

namespace {

using S = TRigState;

constexpr long long kMHz = 1000000;

std::vector<TRigDialect> MakeDialects()
{
    std::vector<TRigDialect> d;

    // Kenwood: the main receiver's digit before AF gain, squelch and the
    // S-meter; FR and FT choose the VFOs; "?;" for everything it refuses.
    d.push_back({
        .id = "ts2000",
        .name = "Kenwood TS-2000",
        .idAnswer = "ID019;",
        .frequencyDigits = 11,
        .tuning = {{30000, 60 * kMHz}, {142 * kMHz, 152 * kMHz}, {420 * kMHz, 450 * kMHz}, {1240 * kMHz, 1300 * kMHz}},
        .modes = "12345679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM0",
        .meterReadNeedsReceiver = false,
        .meterDigits = 4,
        .meterFullScale = 30,
        .meterZeroWhileTransmitting = false,
        .levels = {{"AG", true, 3, 0, 255, &S::afGain},
                   {"RG", false, 3, 0, 255, &S::rfGain},
                   {"SQ", true, 3, 0, 255, &S::squelch},
                   {"PC", false, 3, 5, 100, &S::outputPower},
                   {"SL", false, 2, 0, 11, &S::lowCut},
                   {"SH", false, 2, 0, 11, &S::highCut},
                   {"FW", false, 4, 0, 9999, &S::filterWidth}},
        .receiverDigitOptional = true,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::ReceiveTransmitVfo,
        .swapCommand = "",
        .copyCommand = "",
        .autoInfo = {{'0', false, false}, {'1', true, false}, {'2', false, true}, {'3', true, true}},
        .information = TInfoLayout::Kenwood,
        .transmitMeter = TRigMeter::None,
        .echoesRefusal = false,
    });
    d.push_back({
        .id = "ts590",
        .name = "Kenwood TS-590S/SG",
        .idAnswer = "ID021;",
        .frequencyDigits = 11,
        .tuning = {{30000, 60 * kMHz}},
        .modes = "12345679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM0",
        .meterReadNeedsReceiver = true,
        .meterDigits = 4,
        .meterFullScale = 30,
        .meterZeroWhileTransmitting = false,
        .levels = {{"AG", true, 3, 0, 255, &S::afGain},
                   {"SQ", true, 3, 0, 255, &S::squelch},
                   {"RG", false, 3, 0, 255, &S::rfGain},
                   {"PC", false, 3, 5, 100, &S::outputPower}},
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::ReceiveTransmitVfo,
        .swapCommand = "",
        .copyCommand = "VV",
        .autoInfo = {{'0', false, false}, {'2', false, true}, {'4', false, true}},
        .information = TInfoLayout::Kenwood,
        .transmitMeter = TRigMeter::KenwoodSelect,
        .echoesRefusal = false,
    });
    d.push_back({
        .id = "ts890",
        .name = "Kenwood TS-890S",
        .idAnswer = "ID024;",
        .frequencyDigits = 11,
        .tuning = {{30000, 74800000}},
        .modes = "12345679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM0",
        .meterReadNeedsReceiver = true,
        .meterDigits = 4,
        .meterFullScale = 30,
        .meterZeroWhileTransmitting = false,
        .levels = {{"AG", true, 3, 0, 255, &S::afGain},
                   {"SQ", true, 3, 0, 255, &S::squelch},
                   {"RG", false, 3, 0, 255, &S::rfGain},
                   {"PC", false, 3, 5, 100, &S::outputPower}},
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::ReceiveTransmitVfo,
        .swapCommand = "",
        .copyCommand = "VV",
        .autoInfo = {{'0', false, false}, {'2', false, true}, {'4', false, true}},
        .information = TInfoLayout::Kenwood,
        .transmitMeter = TRigMeter::None,
        .echoesRefusal = false,
    });

    // Yaesu: 9-digit frequencies, a receiver digit before mode, gains and
    // meter, 0..255 meter readings, TX1/TX0 for the transmitter.
    const std::vector<TRigLevel> yaesuLevels = {{"AG", true, 3, 0, 255, &S::afGain},
                                                {"RG", true, 3, 0, 255, &S::rfGain},
                                                {"SQ", true, 3, 0, 100, &S::squelch},
                                                {"PC", false, 3, 5, 100, &S::outputPower}};
    const std::vector<TAutoInfoValue> yaesuAi = {{'0', false, false}, {'1', false, true}};
    d.push_back({
        .id = "ft991a",
        .name = "Yaesu FT-991A",
        .idAnswer = "ID0670;",
        .frequencyDigits = 9,
        .tuning = {{30000, 56 * kMHz}, {118 * kMHz, 164 * kMHz}, {420 * kMHz, 470 * kMHz}},
        .modes = "123456789ABCDE",
        .modeReceiverDigit = true,
        .meterPrefix = "SM0",
        .meterReadNeedsReceiver = true,
        .meterDigits = 3,
        .meterFullScale = 255,
        .meterZeroWhileTransmitting = true,
        .levels = yaesuLevels,
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Yaesu,
        .split = TSplitStyle::TransmitVfoTwoThree,
        .swapCommand = "SV",
        .copyCommand = "AB",
        .autoInfo = yaesuAi,
        .information = TInfoLayout::Yaesu,
        .transmitMeter = TRigMeter::YaesuRead,
        .echoesRefusal = false,
    });
    struct TYaesuModel {
        std::string_view id, name, answer;
    };
    for (const TYaesuModel& m :
         {TYaesuModel{"ftdx10", "Yaesu FTDX10/FTDX101", "ID0761;"}, TYaesuModel{"ft710", "Yaesu FT-710", "ID0800;"}}) {
        const auto& [id, name, answer] = m;
        d.push_back({
            .id = id,
            .name = name,
            .idAnswer = answer,
            .frequencyDigits = 9,
            .tuning = {{30000, 75 * kMHz}},
            .modes = "123456789ABCDEF",
            .modeReceiverDigit = true,
            .meterPrefix = "SM0",
            .meterReadNeedsReceiver = true,
            .meterDigits = 3,
            .meterFullScale = 255,
            .meterZeroWhileTransmitting = true,
            .levels = yaesuLevels,
            .receiverDigitOptional = false,
            .ptt = TPttStyle::Yaesu,
            .split = TSplitStyle::SplitCommand,
            .swapCommand = "SV",
            .copyCommand = "AB",
            .autoInfo = yaesuAi,
            .information = TInfoLayout::Yaesu,
            .transmitMeter = TRigMeter::YaesuRead,
            .echoesRefusal = false,
        });
    }

    // Elecraft: the Kenwood skeleton with its own ranges, an S-meter that
    // reads 0 while transmitting (0..15 on the K3, 0..42 on the K4), FT1 for
    // split; the K4 gives its RF gain as dB below full gain.
    d.push_back({
        .id = "k3",
        .name = "Elecraft K3/K3S/KX3/KX2",
        .idAnswer = "ID017;",
        .frequencyDigits = 11,
        .tuning = {{500000, 54 * kMHz}},
        .modes = "12345679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM",
        .meterReadNeedsReceiver = false,
        .meterDigits = 4,
        .meterFullScale = 15,
        .meterZeroWhileTransmitting = true,
        .levels = {{"AG", false, 3, 0, 250, &S::afGain},
                   {"RG", false, 3, 190, 250, &S::rfGain},
                   {"SQ", false, 3, 0, 29, &S::squelch},
                   {"PC", false, 3, 0, 110, &S::outputPower}},
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::ElecraftVfo,
        .swapCommand = "",
        .copyCommand = "",
        .autoInfo = {{'0', false, false}, {'1', true, false}, {'2', false, true}, {'3', false, true}},
        .information = TInfoLayout::Elecraft,
        .transmitMeter = TRigMeter::ElecraftBargraph,
        .echoesRefusal = false,
    });
    d.push_back({
        .id = "k4",
        .name = "Elecraft K4",
        .idAnswer = "ID017;",
        .frequencyDigits = 11,
        .tuning = {{100000, 54 * kMHz}},
        .modes = "12345679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM",
        .meterReadNeedsReceiver = false,
        .meterDigits = 2,
        .meterFullScale = 42,
        .meterZeroWhileTransmitting = true,
        .levels = {{"AG", false, 3, 0, 60, &S::afGain},
                   {"RG", false, 2, 0, 60, &S::rfGain, "-", true},
                   {"PC", false, 3, 0, 110, &S::outputPower}},
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::ElecraftVfo,
        .swapCommand = "AB2",
        .copyCommand = "AB0",
        .autoInfo =
            {{'0', false, false}, {'1', true, false}, {'2', false, true}, {'4', false, true}, {'5', false, true}},
        .information = TInfoLayout::Elecraft,
        .transmitMeter = TRigMeter::None,
        .echoesRefusal = true,
    });

    // QRP Labs: the TS-480 subset, no gains, no power setting, no AI.
    d.push_back({
        .id = "qmx",
        .name = "QRP Labs QMX/QDX",
        .idAnswer = "ID020;",
        .frequencyDigits = 11,
        .tuning = {{1800000, 54 * kMHz}},
        .modes = "123679",
        .modeReceiverDigit = false,
        .meterPrefix = "SM0",
        .meterReadNeedsReceiver = true,
        .meterDigits = 4,
        .meterFullScale = 30,
        .meterZeroWhileTransmitting = true,
        .levels = {},
        .receiverDigitOptional = false,
        .ptt = TPttStyle::Kenwood,
        .split = TSplitStyle::VfoModeQrp,
        .swapCommand = "",
        .copyCommand = "",
        .autoInfo = {},
        .information = TInfoLayout::Kenwood,
        .transmitMeter = TRigMeter::None,
        .echoesRefusal = false,
    });
    return d;
}

}   // namespace

const std::vector<TRigDialect>& RigDialects()
{
    static const std::vector<TRigDialect> dialects = MakeDialects();
    return dialects;
}

const TRigDialect& DefaultDialect() { return RigDialects().front(); }

const TRigDialect* FindDialect(std::string_view id)
{
    for (const auto& d : RigDialects())
        if (d.id == id)
            return &d;
    return nullptr;
}

}   // namespace rigsim
