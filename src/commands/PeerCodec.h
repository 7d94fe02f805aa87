#pragma once
// The messages exchanged with the peer program: a tag and a NUL-terminated
// text. Outgoing texts carry tag 950 (start, exit, a dial frequency); an
// incoming tag 930 text tunes the transceiver (frequency, filter, mode).
// Toolkit-free: the transport lives in PeerBus.
#include "LinkControl.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

constexpr unsigned kPeerTagToPeer = 950;
constexpr unsigned kPeerTagTuning = 930;
// A dial frequency at or above this is not reported.
constexpr long long kPeerFrequencyLimit = 60000000;

QString PeerPanelClass();   // "TRigmoMainForm", the name this program owns
QString PeerProgramClass();   // "TAmpzoMainForm", the peer looked for
QString PeerBusName(const QString& className);   // "rigmo.Window." + className

QString PeerStartText();   // "b0000000000"
QString PeerExitText();   // "e0000000000"
// The 11-digit frequency text, or nothing when hz is not below the limit.
std::optional<QString> PeerFrequencyText(long long hz);

// The data block of a message: the text and its terminating NUL.
QByteArray PeerEncodeText(const QString& text);
// The text before the first NUL (UTF-8 or CP932); nothing when there is no NUL.
std::optional<QString> PeerDecodeText(const QByteArray& data);

struct TPeerTuning {
    long long Frequency = 0;   // Hz, mode offset applied
    int Filter = 0;   // character 8 as a digit, 0 when not a digit
    int Mode = 0;   // character 9 as a digit, 0 when not a digit
};

// Characters 1 to 7 are the frequency in 10 Hz, least significant first, 8
// the filter, 9 the mode; the rest is ignored. Nothing for a text shorter
// than nine characters or a frequency that is not seven ASCII digits.
std::optional<TPeerTuning> DecodePeerTuning(const QString& text);

// "FA" + 11-digit frequency + ";FR0;" + mode command + filter command
// (a mode outside 0-5 adds neither, a filter outside 0-4 no filter part).
QString PeerTuningCommand(const TPeerTuning& tuning);

// The Hamlib mode a peer's mode stands for, as its text command names it:
// 0 LSB (MD1), 1 USB (MD2), 2 CW (MD3), 3 AM (MD5), 5 RTTY (MD6); empty for
// mode 4 (no mode command) and any other.
std::string PeerModeToken(int mode);

// The frequencies a peer may tune to: the dial's limits, in Hz. A maximum
// of 0 or less sets no upper limit, as on the dial.
struct TPeerFrequencyRange {
    long long Min = 0;
    long long Max = 0;
    bool Holds(long long hz) const { return hz >= Min && (Max <= 0 || hz <= Max); }
};

// What an incoming message is.
enum class TPeerVerdict {
    Tuning,   // a tag 930 text to tune to
    OtherTag,   // nothing to tune
    NoText,   // tag 930 without a NUL-terminated text
    TooShort,   // fewer than nine characters
    NotDigits,   // the frequency is not seven ASCII digits
    OutOfRange,   // beyond the dial's limits
};

struct TPeerMessage {
    TPeerVerdict Verdict = TPeerVerdict::OtherTag;
    TPeerTuning Tuning;   // for Tuning and OutOfRange
    QString Text;   // the text as it came, where there is one
};

TPeerMessage ReadPeerMessage(unsigned tag, const QByteArray& data, const TPeerFrequencyRange& range);

// Periodic sending off; the tuning command and a CR straight to the port
// when there is a tuning and the port is open; periodic sending on again on
// every path, an exception from the port included. Returns the text sent
// (empty when nothing was).
QString SendPeerTuning(TLinkControl& link, const std::optional<TPeerTuning>& tuning);
