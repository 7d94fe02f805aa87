// Table files and replies from outside: a send table, a receive table, then
// lines of work, cut apart by lines "%%". A work line starting with "X" runs
// as a command text, "C" clicks a button, any other line is a reply. Tables
// of the wrong kind are left empty, and whatever reaches the port holds no
// comma.
#include "CommandEngine.h"
#include "EngineFakes.h"
#include "FuzzCheck.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

class TCheckedPort : public TFakePort {
public:
    bool SendString(const QString& text) override
    {
        FUZZ_CHECK(!text.contains(QChar(',')));
        FUZZ_CHECK(!text.isEmpty());
        if (Sent.size() > 64)
            Sent.clear();
        return TFakePort::SendString(text);
    }
};

class TQuietNotice : public TUserNotice {
public:
    void Inform(const QString&) override {}
};

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> blocks;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = bytes.indexOf("\n%%\n", from);
        if (at < 0 || blocks.size() == 2) {
            blocks << bytes.mid(from);
            break;
        }
        blocks << bytes.mid(from, at - from);
        from = at + 4;
    }
    while (blocks.size() < 3)
        blocks << QByteArray();

    TMainState state;
    TLinkFlags flags;
    TFakeLinkHost host;
    TFakeParts parts;
    TCheckedPort port;
    TCommandEngine engine(state, flags, host, parts, port);
    for (int n = 100; n < 104; ++n)
        parts.Dials[n] = 7000000 + n;
    for (int n = 200; n < 210; ++n)
        parts.Buttons[n] = {};
    for (int n = 300; n < 306; ++n)
        parts.Displays[n] = {};
    parts.Meters[320] = 3;
    // A click runs the button's commands, as the panel's click handler does.
    int depth = 0;
    parts.OnClick = [&](int n) {
        if (depth > 8)
            return;
        ++depth;
        engine.ComponentClick(n);
        --depth;
    };

    TQuietNotice notice;
    const QString sendPath = dir.filePath(QStringLiteral("send.scm"));
    const QString receivePath = dir.filePath(QStringLiteral("receive.rcm"));
    FUZZ_CHECK(WriteBytes(sendPath, blocks[0]) && WriteBytes(receivePath, blocks[1]));
    if (!engine.LoadSendTable(sendPath, notice))
        FUZZ_CHECK(state.SendTable.isEmpty());
    if (!engine.LoadReceiveTable(receivePath, notice))
        FUZZ_CHECK(state.ReceiveTable.isEmpty());

    // Work lines also run as button commands, so replies that push buttons
    // reach real texts.
    const QStringList work = SplitTextLines(DecodeText(blocks[2]));
    int b = 200;
    for (const QString& line : work) {
        parts.Buttons[b].OnCmd = line;
        parts.Buttons[b].OffCmd = line.mid(1);
        b = b == 209 ? 200 : b + 1;
    }
    for (const QString& line : work) {
        if (line.startsWith(QChar('X'))) {
            const int items = engine.ExecuteCommandText(line.mid(1));
            FUZZ_CHECK(items >= -1);
        } else if (line.startsWith(QChar('C'))) {
            engine.ComponentClick(200 + line.size() % 12);
            engine.EditorOnChange(300 + line.size() % 7);
            engine.DialCommand(100 + line.size() % 5);
        } else {
            engine.DispatchReply(line);
        }
        FUZZ_CHECK(!flags.ReplySuppressed && !flags.ApplyingReply);
        // A lost link is reconnected by the program; the fuzzer keeps it open.
        port.Open = true;
    }
    return 0;
}
