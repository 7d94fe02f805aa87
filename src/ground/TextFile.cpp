#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <utility>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One iconv conversion over a whole buffer. With stopOnError the result is
// false at the first unconvertible input; otherwise a bad input byte becomes
// U+FFFD (only used when decoding, where output is UTF-8).
class TIconv {
public:
    TIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~TIconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    bool convert(const QByteArray& in, QByteArray& out, bool stopOnError)
    {
        out.clear();
        if (!valid())
            return false;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.constData());
        size_t srcLeft = size_t(in.size());
        char buffer[4096];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, qsizetype(dst - buffer));
            if (rc != size_t(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (stopOnError)
                return false;
            // EILSEQ or EINVAL (truncated at the end): drop one byte.
            out.append(QString(QChar(char16_t(kReplacement))).toUtf8());
            ++src;
            --srcLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(m_cd, nullptr, nullptr, &dst, &dstLeft) == size_t(-1) && stopOnError)
            return false;
        out.append(buffer, qsizetype(dst - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

QString FileError(const QString& path, const QString& what) { return QStringLiteral("%1: %2").arg(path, what); }

}   // namespace

bool IsValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

QString DecodeCp932(const QByteArray& bytes)
{
    TIconv cd("UTF-8", "CP932");
    QByteArray utf8;
    cd.convert(bytes, utf8, false);
    return QString::fromUtf8(utf8);
}

bool EncodeCp932(const QString& text, QByteArray& out)
{
    TIconv cd("CP932", "UTF-8");
    QByteArray encoded;
    if (!cd.convert(text.toUtf8(), encoded, true))
        return false;
    // Some characters have a one-way CP932 form (U+301C becomes 0x8160,
    // which reads back as U+FF5E): only an exact round trip counts.
    TIconv back("UTF-8", "CP932");
    QByteArray utf8;
    if (!back.convert(encoded, utf8, true) || QString::fromUtf8(utf8) != text)
        return false;
    out = encoded;
    return true;
}

QString DecodeText(const QByteArray& bytes, TTextEncoding* used)
{
    if (IsValidUtf8(bytes)) {
        if (used)
            *used = TTextEncoding::Utf8;
        // Every leading byte order mark is a signature (some editors add one
        // to a file that has one), so a text read never starts with U+FEFF
        // and reads back the same after a write.
        qsizetype start = 0;
        while (bytes.mid(start, 3) == "\xEF\xBB\xBF")
            start += 3;
        return QString::fromUtf8(bytes.mid(start));
    }
    if (used)
        *used = TTextEncoding::Cp932;
    return DecodeCp932(bytes);
}

QByteArray EncodeText(const QString& text, TTextEncoding* used)
{
    QByteArray out;
    // Half-width katakana can make CP932 bytes that are valid UTF-8 too
    // ("ﾗｼﾞｵ" is D7 BC DE B5); such a file would be read back as UTF-8.
    if (EncodeCp932(text, out) && (!IsValidUtf8(out) || QString::fromUtf8(out) == text)) {
        if (used)
            *used = TTextEncoding::Cp932;
        return out;
    }
    if (used)
        *used = TTextEncoding::Utf8;
    return text.toUtf8();
}

QStringList SplitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString JoinTextLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool EndsInsideALine(const QByteArray& bytes)
{
    return !bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r');
}

bool ReadFileBytes(const QString& path, QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = FileError(path, QFileInfo(path).isDir() ? QCoreApplication::translate("TextFile", "フォルダーです")
                                                             : file.errorString());
        return false;
    }
    if (file.size() > MaxTextFileBytes) {
        if (error)
            *error = FileError(
                path, QStringLiteral("is too large (%1 bytes; a text file of this program is at most %2 bytes)")
                          .arg(file.size())
                          .arg(MaxTextFileBytes));
        return false;
    }
    // A file that grows while it is read is cut at the limit.
    QByteArray read = file.read(MaxTextFileBytes + 1);
    if (read.size() > MaxTextFileBytes) {
        if (error)
            *error = FileError(path, QStringLiteral("is too large (more than %1 bytes)").arg(MaxTextFileBytes));
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = FileError(path, file.errorString());
        return false;
    }
    bytes = std::move(read);
    return true;
}

bool ReadTextFile(const QString& path, QString& text, QString* error)
{
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    text = DecodeText(bytes);
    return true;
}

bool ReadTextLines(const QString& path, QStringList& lines, QString* error)
{
    QString text;
    if (!ReadTextFile(path, text, error))
        return false;
    lines = SplitTextLines(text);
    return true;
}

bool WriteTextFile(const QString& path, const QString& text, QString* error)
{
    return WriteFileBytes(path, EncodeText(text), error);
}

namespace {
// Written from the GUI thread only; a lock all the same, as the writers are plain functions.
std::mutex g_filesMx;
QSet<QString> g_notFullyUsed;
bool g_writesHeld = false;

QString FileKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }
}   // namespace

void MarkFileNotFullyUsed(const QString& path, bool mark)
{
    std::lock_guard lock(g_filesMx);
    if (mark)
        g_notFullyUsed.insert(FileKey(path));
    else
        g_notFullyUsed.remove(FileKey(path));
}

bool FileNotFullyUsed(const QString& path)
{
    std::lock_guard lock(g_filesMx);
    return g_notFullyUsed.contains(FileKey(path));
}

QString MarkDamagedFile(const QString& path)
{
    MarkFileNotFullyUsed(path);
    return ShownBackupCopyName(path);
}

void HoldFileWrites(bool hold)
{
    std::lock_guard lock(g_filesMx);
    g_writesHeld = hold;
}

bool FileWritesHeld()
{
    std::lock_guard lock(g_filesMx);
    return g_writesHeld;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    if (FileWritesHeld())
        return true;
    const bool keepCopy = FileNotFullyUsed(path);
    if (keepCopy) {
        QString backup;
        if (!KeepBackupCopy(path, backup, error))
            return false;
    }
    QSaveFile file(path);
    // QSaveFile refuses a read-only target, so the rename never replaces it.
    // Unbuffered, so that a write the disk cuts short is seen here: a
    // buffered flush drops the rest and the commit would rename a short file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = FileError(path, file.errorString());
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size() || !file.commit()) {
        if (error)
            *error = FileError(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (keepCopy) {
        std::lock_guard lock(g_filesMx);
        g_notFullyUsed.remove(FileKey(path));
    }
    return true;
}

bool WriteTextLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteTextFile(path, JoinTextLines(lines), error);
}

QString BackupCopyName(const QString& path) { return path + QStringLiteral(".bak"); }

QString ShownBackupCopyName(const QString& path) { return QDir::toNativeSeparators(BackupCopyName(path)); }

bool KeepBackupCopy(const QString& path, QString& backup, QString* error)
{
    backup = BackupCopyName(path);
    if (!QFileInfo::exists(path))
        return true;
    // A failed copy leaves the original untouched, and the caller then does
    // not write over it.
    QFile::remove(backup);
    QFile source(path);
    if (!source.copy(backup)) {
        if (error)
            *error = FileError(backup, source.errorString());
        return false;
    }
    return true;
}

QString FileNameFromFile(const QString& name)
{
    QString result = name;
    result.replace(u'\\', u'/');
    return result;
}
