/*
 * Turns the bytes of a peer message into a tuning, and a tuning into the text command for the
 * radio. ReadPeerMessage checks tag, NUL, length, digits and range in that order and reports the
 * first failure as its verdict. A good tuning then goes through PeerTuningCommand to the port in
 * SendPeerTuning. Decoding, command and mode name all index kModes by the peer's mode digit, so
 * its row order is part of the message format.
 */
#include "PeerCodec.h"

#include "Myutyfunc.h"
#include "TextFile.h"

namespace {

struct TModeRow {
    long long offset;
    const char* mode;   // empty: no mode command
    const char* filters[5];
    const char* token;   // the Hamlib mode the text command selects; empty: none
};

// The row is the mode digit and the filter column the filter digit. The bounds 5 and 4 tested
// below must follow the size of this table.
const TModeRow kModes[6] = {
    {+1500, "MD1;", {"SL04;SH05;", "SL03;SH06;", "SL00;SH08;", "SL00;SH11;", "SL00;SH11;"}, "LSB"},
    {-1500, "MD2;", {"SL04;SH05;", "SL03;SH06;", "SL00;SH08;", "SL00;SH11;", "SL00;SH11;"}, "USB"},
    {0, "MD3;", {"FW0300;", "FW1000;", "FW2000;", "FW2000;", "FW2000;"}, "CW"},
    {0, "MD5;", {"FW0000;", "FW0000;", "FW0000;", "FW0001;", "FW0001;"}, "AM"},
    {0, "", {"FW0250;", "FW0500;", "FW1000;", "FW1500;", "FW1500;"}, ""},
    {0, "MD6;", {"FW0250;", "FW0500;", "FW1000;", "FW1500;", "FW1500;"}, "RTTY"},
};

// ASCII only: QChar::isDigit would take other scripts' digits too.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
int DigitOrZero(QChar c) { return IsDigit(c) ? c.unicode() - u'0' : 0; }

}   // namespace

QString PeerPanelClass() { return QStringLiteral("TRigmoMainForm"); }
QString PeerProgramClass() { return QStringLiteral("TAmpzoMainForm"); }
QString PeerBusName(const QString& className) { return QStringLiteral("rigmo.Window.") + className; }

QString PeerStartText() { return QStringLiteral("b0000000000"); }
QString PeerExitText() { return QStringLiteral("e0000000000"); }

std::optional<QString> PeerFrequencyText(long long hz)
{
    if (hz >= kPeerFrequencyLimit)
        return std::nullopt;
    return FormatZeroPadded(hz, 11);
}

QByteArray PeerEncodeText(const QString& text)
{
    QByteArray data = EncodeText(text);
    // The NUL that QByteArray keeps behind its data is not counted in size() and would not be
    // sent, so one is added as real data.
    data.append('\0');
    return data;
}

std::optional<QString> PeerDecodeText(const QByteArray& data)
{
    const qsizetype nul = data.indexOf('\0');
    if (nul < 0)
        return std::nullopt;
    return DecodeText(data.left(nul));
}

std::optional<TPeerTuning> DecodePeerTuning(const QString& text)
{
    if (text.size() < 9)
        return std::nullopt;
    TPeerTuning t;
    long long tens = 0;
    // Read backwards, as the last of the seven digits is the most significant: "000524121" gives
    // 1425000 tens, thus 14250000 Hz, filter 2, mode 1. The offset of mode 1 then makes it
    // 14248500 Hz.
    for (int i = 6; i >= 0; --i) {
        if (!IsDigit(text.at(i)))
            return std::nullopt;
        tens = tens * 10 + DigitOrZero(text.at(i));
    }
    t.Filter = DigitOrZero(text.at(7));
    t.Mode = DigitOrZero(text.at(8));
    t.Frequency = tens * 10;
    // Digits 6 to 9 have no row and leave the frequency unshifted.
    if (t.Mode <= 5)
        t.Frequency += kModes[t.Mode].offset;
    return t;
}

QString PeerTuningCommand(const TPeerTuning& tuning)
{
    // For 14248500 Hz, mode 1 and filter 2 the result is "FA00014248500;FR0;MD2;SL00;SH08;".
    QString command = QStringLiteral("FA") + FormatZeroPadded(tuning.Frequency, 11) + QStringLiteral(";FR0;");
    if (tuning.Mode >= 0 && tuning.Mode <= 5) {
        const TModeRow& row = kModes[tuning.Mode];
        command += QLatin1String(row.mode);
        if (tuning.Filter >= 0 && tuning.Filter <= 4)
            command += QLatin1String(row.filters[tuning.Filter]);
    }
    return command;
}

std::string PeerModeToken(int mode)
{
    if (mode < 0 || mode > 5)
        return {};
    return kModes[mode].token;
}

TPeerMessage ReadPeerMessage(unsigned tag, const QByteArray& data, const TPeerFrequencyRange& range)
{
    TPeerMessage m;
    if (tag != kPeerTagTuning)
        return m;
    const std::optional<QString> text = PeerDecodeText(data);
    if (!text) {
        m.Verdict = TPeerVerdict::NoText;
        return m;
    }
    m.Text = *text;
    if (text->size() < 9) {
        m.Verdict = TPeerVerdict::TooShort;
        return m;
    }
    const std::optional<TPeerTuning> tuning = DecodePeerTuning(*text);
    if (!tuning) {
        m.Verdict = TPeerVerdict::NotDigits;
        return m;
    }
    // Filled before the range is judged, so an out-of-range message still carries the frequency
    // for the log. The range applies after the mode offset: 0 Hz in mode 1 is tested as -1500.
    m.Tuning = *tuning;
    m.Verdict = range.Holds(tuning->Frequency) ? TPeerVerdict::Tuning : TPeerVerdict::OutOfRange;
    return m;
}

QString SendPeerTuning(TLinkControl& link, const std::optional<TPeerTuning>& tuning)
{
    // The hold needs a name: an unnamed temporary would end with this statement, before the
    // command is sent.
    const TLinkHold hold(link, TLinkHold::TKind::Periodic);
    if (!tuning || !link.PortOpen())
        return {};
    const QString command = PeerTuningCommand(*tuning) + u'\r';
    link.SendString(command);
    return command;
}
