#pragma once
// The one reader and writer of the program's text files.
//
// Reading: the bytes are taken as UTF-8 when they are valid UTF-8 (a leading
// BOM is skipped), otherwise as CP932 (Windows Shift-JIS); a byte sequence
// that is not CP932 either becomes U+FFFD. Lines end at CR LF, a lone CR or a
// lone LF.
// Writing: every line is followed by CR LF; the text is stored in CP932 when
// every character survives the round trip, else in UTF-8 without BOM, so no
// character is ever lost. The file is replaced atomically (QSaveFile): a
// failing write leaves the old file whole.
// Errors come back as false plus a text that names the file.
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class TTextEncoding { Utf8, Cp932 };

// Byte-level helpers (also for serial data and fuzzers).
bool IsValidUtf8(const QByteArray& bytes);
QString DecodeCp932(const QByteArray& bytes);
// True when every character of text has a CP932 form that decodes back to it;
// out then holds that form. On false out is left untouched.
bool EncodeCp932(const QString& text, QByteArray& out);
QString DecodeText(const QByteArray& bytes, TTextEncoding* used = nullptr);
QByteArray EncodeText(const QString& text, TTextEncoding* used = nullptr);

// Line helpers. A final line end does not start an empty last line.
QStringList SplitTextLines(const QString& text);
QString JoinTextLines(const QStringList& lines);   // every line + CR LF
// True when a file's bytes stop inside a line (bytes after the last line
// end): written whole, every file of the program ends in one, so its last
// line was cut.
bool EndsInsideALine(const QByteArray& bytes);

// Whole files. The program's text files are small; a larger one is refused
// unread (an error naming the file and its size), so a wrong or damaged file
// can neither stall the start nor take the memory.
constexpr qint64 MaxTextFileBytes = 8 * 1024 * 1024;
// The bytes of a file under the same limit, undecoded (files copied as they are).
bool ReadFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
bool ReadTextFile(const QString& path, QString& text, QString* error = nullptr);
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr);
bool WriteTextFile(const QString& path, const QString& text, QString* error = nullptr);
bool WriteTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);
// Any file's bytes (pictures too), replaced in the same way.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The name a user's kept copy of path is given: path + ".bak".
QString BackupCopyName(const QString& path);
// Copies path to BackupCopyName(path) (an older copy is replaced) before a file the
// program could not read is written over. True when the copy is made or there
// is no file to keep; backup then holds the copy's name.
bool KeepBackupCopy(const QString& path, QString& backup, QString* error = nullptr);

// Files the program read but could not fully use (damaged, cut, a value or
// line it skipped). The first write of the program's writers over such a
// file keeps the user's copy as "<name>.bak" first; without the copy the
// file is not written over.
// mark false: the file was read again and fully used.
void MarkFileNotFullyUsed(const QString& path, bool mark = true);
bool FileNotFullyUsed(const QString& path);
// What a loader does with a file it could not fully use: marks it as above
// and gives the kept copy's name as its message shows it to the user.
QString MarkDamagedFile(const QString& path);
// BackupCopyName(path) as messages show it.
QString ShownBackupCopyName(const QString& path);
// A run that only looks (the pictures run) writes none of the program's
// files: while held, every write above leaves the disk as it is.
void HoldFileWrites(bool hold);
bool FileWritesHeld();

// A file name stored in a file may use '\' between folders.
QString FileNameFromFile(const QString& name);
