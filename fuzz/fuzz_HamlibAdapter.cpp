// rigctld's side of the line: any mix of commands sent and lines answered
// gives only replies the receive table can cut (a two-letter head and digits,
// or a set's "RPRT n"), failures with Hamlib's negative codes, a bounded list
// of awaited answers, and the same output when played again after a reset.
#include "FuzzCheck.h"
#include "HamlibAdapter.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {
struct TRun {
    QStringList Replies;
    std::vector<THamlibFailure> Failures;
};

TRun Play(THamlibAdapter& adapter, const QStringList& items)
{
    static const QRegularExpression reply(QStringLiteral("^([A-Z]{2}[0-9]{1,11}|RPRT -?[0-9]+)$"));
    TRun run;
    for (const QString& item : items) {
        // A line starting with ">" is a command going out, any other an answer.
        if (item.startsWith(u'>')) {
            const QString sent = adapter.Outgoing(item.mid(1));
            FUZZ_CHECK(sent.isEmpty() == item.mid(1).isEmpty());
            FUZZ_CHECK(sent.isEmpty() || sent.endsWith(u'\n'));
            FUZZ_CHECK(sent.count(u'\n') <= 1);
        } else {
            const THamlibOutput out = adapter.Incoming(item);
            for (const QString& r : out.Replies) {
                FUZZ_CHECK(reply.match(r).hasMatch());
                run.Replies << r;
            }
            for (const auto& f : out.Failures) {
                FUZZ_CHECK(f.Code < 0);
                FUZZ_CHECK(!f.Command.isEmpty());
                run.Failures.push_back(f);
            }
        }
        FUZZ_CHECK(adapter.Awaited() >= 0 && adapter.Awaited() <= THamlibAdapter::MaxAwaited);
    }
    return run;
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList items =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(u'\n');
    THamlibAdapter adapter;
    const TRun first = Play(adapter, items);
    adapter.Reset();
    FUZZ_CHECK(adapter.Awaited() == 0);
    const TRun again = Play(adapter, items);
    FUZZ_CHECK(first.Replies == again.Replies);
    FUZZ_CHECK(first.Failures == again.Failures);
    return 0;
}
