#include "ReplyFraming.h"

bool TReplyFramer::EndsReply(const QString& t, unsigned char byte)
{
    if (t.compare(QLatin1String("CR+LF"), Qt::CaseInsensitive) == 0)
        return byte == 10;
    if (t.compare(QLatin1String("CR"), Qt::CaseInsensitive) == 0)
        return byte == 13;
    if (t.compare(QLatin1String("LF"), Qt::CaseInsensitive) == 0)
        return byte == 10;
    if (t.compare(QLatin1String("ETX"), Qt::CaseInsensitive) == 0)
        return byte == 3;
    if (t == QLatin1String(";"))
        return byte == ';';
    return false;
}

void TReplyFramer::Feed(const char* data, int count, const TSource& source, const TReplyHandler& onReply)
{
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        const QString t = source.Terminator ? source.Terminator() : QStringLiteral(";");
        if (EndsReply(t, byte)) {
            if (t.compare(QLatin1String("CR+LF"), Qt::CaseInsensitive) == 0 && m_buffer.endsWith(QChar(13)))
                m_buffer.chop(1);
            // The handler may feed again (a nested receive): hand over a copy
            // and start the next reply first.
            const QString reply = m_buffer;
            m_buffer.clear();
            if (onReply)
                onReply(reply);
            continue;
        }
        const bool ignoreNul = source.IgnoreNul ? source.IgnoreNul() : true;
        if (!ignoreNul || byte != 0) {
            m_buffer.append(QChar(byte));
            if (m_buffer.size() > MaxReplyLength)
                m_buffer.clear();
        }
    }
}
