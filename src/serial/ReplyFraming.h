#pragma once
// Cuts the received byte stream into replies at the terminator. The rule
// (which byte ends a reply, whether NULs are dropped) is decided when a
// setting changes, not at every byte; a change made by a reply's handler
// takes effect at the next byte.
#include <QString>

#include <functional>

class TReplyFramer {
public:
    // The longest reply kept; one more character empties the buffer and the
    // partial reply is dropped, so a stream without terminator cannot grow it.
    static constexpr int MaxReplyLength = 1000;
    // CI-V frames end with this byte.
    static constexpr unsigned char CivEnd = 0xFD;

    using TReplyHandler = std::function<void(const QString& reply)>;

    // Whether byte ends a reply under terminator name t (letter case ignored):
    // ";", "CR+LF" (LF), "CR", "LF", "ETX" (byte 3); any other name never.
    static bool EndsReply(const QString& t, unsigned char byte);

    // Text framing: the terminator name (";" at first) and the NUL rule
    // (NULs dropped at first).
    void SetTerminator(const QString& name);
    void SetIgnoreNul(bool ignore);
    bool IgnoreNul() const { return m_ignoreNul; }
    // Binary framing (CI-V): every reply ends at FD and every byte is kept;
    // the terminator name and the NUL rule wait until it is switched off.
    void SetBinary(bool binary);
    bool Binary() const { return m_binary; }

    void Feed(const char* data, int count, const TReplyHandler& onReply);
    const QString& Buffer() const { return m_buffer; }
    void Reset() { m_buffer.clear(); }

private:
    void Decide();

    QString m_terminator = QStringLiteral(";");
    bool m_ignoreNul = true;
    bool m_binary = false;
    // The rule in force: the ending byte (-1: none), whether a CR before it
    // is dropped, whether NULs are.
    int m_end = ';';
    bool m_dropCr = false;
    bool m_dropNul = true;
    QString m_buffer;
};
