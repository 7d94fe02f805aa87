#pragma once
// Cuts the received byte stream into replies at the terminator. The
// terminator and the NUL rule are asked for at every byte, since a reply's
// handler may let the user change them between two bytes.
#include <QString>

#include <functional>

class TReplyFramer {
public:
    // The longest reply kept; one more character empties the buffer and the
    // partial reply is dropped, so a stream without terminator cannot grow it.
    static constexpr int MaxReplyLength = 1000;

    struct TSource {
        std::function<QString()> Terminator;   // ";" when unset
        std::function<bool()> IgnoreNul;   // true when unset
    };
    using TReplyHandler = std::function<void(const QString& reply)>;

    // Whether byte ends a reply under terminator name t (letter case ignored):
    // ";", "CR+LF" (LF), "CR", "LF", "ETX" (byte 3); any other name never.
    static bool EndsReply(const QString& t, unsigned char byte);

    void Feed(const char* data, int count, const TSource& source, const TReplyHandler& onReply);
    const QString& Buffer() const { return m_buffer; }
    void Reset() { m_buffer.clear(); }

private:
    QString m_buffer;
};
