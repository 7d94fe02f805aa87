#pragma once
// The memory channels and their CSV file, without the toolkit. The columns
// carry CHIRP's names for the fields both programs have (Location, Name,
// Frequency in MHz, Mode, Comment), so a list moves between the two; other
// columns of a CHIRP file are ignored on reading.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct TMemoryChannel {
    int Number = 0;
    QString Name;
    long long FrequencyHz = 0;
    QString Mode;   // a Hamlib mode token ("USB", "PKTUSB"), "" for none
    QString Note;
    bool operator==(const TMemoryChannel&) const = default;
};

// "7.030000": MHz with six decimals, exact to the hertz.
QString FormatMemoryFrequency(long long hz);
// The MHz text back in Hz; false for a text that is no such number, is not
// above 0, or is finer than a hertz.
bool ParseMemoryFrequency(const QString& text, long long& hz);

enum class TMemoryCsvFlavour {
    Home,   // the program's own file: mode tokens as they are
    Chirp   // modes CHIRP knows (PKTUSB is DIG there)
};

QByteArray FormatMemoryCsv(const std::vector<TMemoryChannel>& channels, TMemoryCsvFlavour flavour);

struct TMemoryCsv {
    std::vector<TMemoryChannel> Channels;   // good lines, in file order
    // One text per skipped line: "file, line n: reason".
    QStringList Problems;
};

// Reads either flavour. A line that cannot be read is skipped and named; a
// file whose header has no Frequency column gives no channels and one problem.
// Channels without a Location number get -1.
TMemoryCsv ParseMemoryCsv(const QByteArray& bytes, const QString& fileName);

enum class TMemorySort { Number, Frequency, Name };

class TMemoryList {
public:
    const std::vector<TMemoryChannel>& Channels() const { return m_channels; }
    const TMemoryChannel* Find(int number) const;

    // A new channel under the lowest number from 1 not in use; its number.
    int Store(long long hz, const QString& mode, const QString& name = QString(), const QString& note = QString());
    bool Rename(int number, const QString& name);
    bool SetNote(int number, const QString& note);
    bool Remove(int number);
    void Sort(TMemorySort by);

    // Channels of another list: one equal to a stored channel (all but the
    // number) is left out, one whose number is taken or -1 gets a free number;
    // nothing stored is changed. The number of channels added.
    int Merge(const std::vector<TMemoryChannel>& channels);
    // Replaces the list (a file read at start); numbers used twice or -1 are renumbered.
    void Assign(const std::vector<TMemoryChannel>& channels);

private:
    int FreeNumber() const;
    TMemoryChannel* FindMutable(int number);

    std::vector<TMemoryChannel> m_channels;
};

// The home folder's file and the file operations on it.
QString MemoryFileName(const QString& homeFolder);   // <home>/Memories.csv
// A missing file is an empty list without problems; an unreadable one is one problem.
// A file with problems is kept as "<name>.bak" by the first write over it.
TMemoryCsv ReadMemoryFile(const QString& file);
// False with error set when the file could not be written (it is left as it was).
bool WriteMemoryFile(const QString& file, const std::vector<TMemoryChannel>& channels, TMemoryCsvFlavour flavour,
                     QString* error = nullptr);
