/*
 * Cuts a byte stream into replies at an end byte. The setters store one option each and call
 * Decide, which turns the options into the end byte and two drop flags that Feed applies to every
 * byte. An unfinished reply stays in m_buffer between calls to Feed.
 */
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

void TReplyFramer::SetTerminator(const QString& name)
{
    m_terminator = name;
    Decide();
}

void TReplyFramer::SetIgnoreNul(bool ignore)
{
    m_ignoreNul = ignore;
    Decide();
}

void TReplyFramer::SetBinary(bool binary)
{
    m_binary = binary;
    Decide();
}

void TReplyFramer::Decide()
{
    m_dropCr = false;
    m_dropNul = !m_binary && m_ignoreNul;
    m_end = -1;
    if (m_binary) {
        m_end = CivEnd;
        return;
    }
    // Finds the end byte by asking EndsReply about each candidate: "CR+LF" fails for ';' and
    // matches at 10. An unknown name leaves m_end at -1.
    for (int b : {int(';'), 10, 13, 3}) {
        if (EndsReply(m_terminator, static_cast<unsigned char>(b))) {
            m_end = b;
            break;
        }
    }
    m_dropCr = m_terminator.compare(QLatin1String("CR+LF"), Qt::CaseInsensitive) == 0;
}

void TReplyFramer::Feed(const char* data, int count, const TReplyHandler& onReply)
{
    for (int i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // The end byte is tested before the NUL filter and is not part of the reply. With "CR+LF",
        // the bytes A, 13, 10 give "A".
        if (byte == m_end) {
            if (m_dropCr && m_buffer.endsWith(QChar(13)))
                m_buffer.chop(1);
            // The handler may feed again (a nested receive): hand over a copy
            // and start the next reply first.
            const QString reply = m_buffer;
            m_buffer.clear();
            if (onReply)
                onReply(reply);
            continue;
        }
        if (byte != 0 || !m_dropNul) {
            // Each byte becomes one character, so the size counts bytes. Passing MaxReplyLength
            // discards what was gathered, and collecting restarts with the next byte.
            m_buffer.append(QChar(byte));
            if (m_buffer.size() > MaxReplyLength)
                m_buffer.clear();
        }
    }
}
