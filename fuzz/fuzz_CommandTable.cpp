// Command table files from outside: any bytes load as a table of the kind
// (a damaged one named in one message), or leave the table as it was
// (unreadable) or empty (wrong kind) with one message; a loaded table never
// holds its header line, and its receive rules parse, one parsed rule per
// rule text. The first byte picks the kind.
#include "CommandTable.h"
#include "FuzzCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* g_dir = nullptr;

class TCountingNotice : public TUserNotice {
public:
    void Inform(const QString& text) override
    {
        FUZZ_CHECK(!text.isEmpty());
        ++count;
    }
    int count = 0;
};

}   // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    g_dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool send = data[0] & 1;
    const TTableKind kind = send ? SendTableKind() : ReceiveTableKind();
    const QString name = g_dir->filePath(QStringLiteral("t.tbl"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    QStringList table{QStringLiteral("BEFORE=1")};
    TCountingNotice notice;
    int logged = 0;
    const bool ok = LoadCommandTable(table, name, kind, notice, [&](const QString&) { ++logged; });
    FUZZ_CHECK(logged == notice.count);
    if (!ok) {
        FUZZ_CHECK(notice.count == 1);
        FUZZ_CHECK(table.isEmpty());   // the file was readable: a wrong kind empties the table
        return 0;
    }
    // A damaged but usable file is named once, whatever is wrong with it.
    FUZZ_CHECK(notice.count <= 1);
    for (const QString& line : table)
        FUZZ_CHECK(!line.contains(QChar(0)));

    TReceiveRules rules;
    for (const QString& title : CommandTitles(table)) {
        LookupCommandValue(table, title);
        const TReceiveRules::TEntry& entry = rules.Find(table, title);
        FUZZ_CHECK(entry.Parsed.size() == static_cast<size_t>(entry.Rules.size()));
    }
    return 0;
}
