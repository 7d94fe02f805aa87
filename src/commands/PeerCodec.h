#pragma once
// The messages exchanged with the peer program: a tag and a NUL-terminated
// text. Outgoing texts carry tag 950 (start, exit, a dial frequency); an
// incoming tag 930 text tunes the transceiver (frequency, filter, mode).
// Toolkit-free: the transport lives in PeerBus.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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

// Characters 1 to 7 are the frequency in 10 Hz, least significant first
// (seven decimal digits, else 0), 8 the filter, 9 the mode; the rest is
// ignored. Nothing for a text shorter than nine characters.
std::optional<TPeerTuning> DecodePeerTuning(const QString& text);

// "FA" + 11-digit frequency + ";FR0;" + mode command + filter command
// (a mode outside 0-5 adds neither, a filter outside 0-4 no filter part).
QString PeerTuningCommand(const TPeerTuning& tuning);

// What an incoming message may do.
struct TPeerActions {
    std::function<void()> SendDisableAction;
    std::function<void()> SendEnableAction;
    std::function<bool()> PortOpen;
    std::function<bool(const QString& text)> SendString;
};

// Periodic sending off; for a well-formed tag 930 text and an open port,
// the tuning command and a CR straight to the port; periodic sending on
// again on every path, an exception from the port included. Returns the
// text sent (empty when nothing was).
QString HandlePeerMessage(unsigned tag, const QByteArray& data, const TPeerActions& actions);
