#pragma once
// Between the panel and Hamlib's rigctld: rigctld's answers become replies
// the receive table cuts like a radio's own ("FA" and eleven digits, "MD" and
// a mode number), and the few commands whose values the panel keeps in
// another unit are put in rigctld's. Toolkit-free; the link feeds it one
// framed line at a time and tells it every command as it goes out.
//
// rigctld answers a command in one of three ways. The extended forms name
// the command and each value ("get_freq:;Frequency: 14074000;RPRT 0" on one
// line, or the same on lines of their own after "+"); those are read by the
// tables of HamlibAdapter.cpp. The plain form names nothing ("14074000",
// "RPRT 0"): its lines are matched with the plain commands sent, in order.
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// A set rigctld or the radio refused: the command as rigctld named it
// ("set_ptt 1") and Hamlib's code (-9 rejected by the radio, -11 not
// available).
struct THamlibFailure {
    QString Command;
    int Code = 0;
    bool operator==(const THamlibFailure&) const = default;
};

struct THamlibOutput {
    // For the receive table, in the order rigctld gave them. A set's answer
    // is "RPRT n" as rigctld wrote it.
    std::vector<QString> Replies;
    std::vector<THamlibFailure> Failures;
};

class THamlibAdapter {
public:
    // Commands sent whose plain answers have not come; older ones are
    // forgotten, so a rigctld that never answers cannot grow the list.
    static constexpr int MaxAwaited = 64;

    // The text as it must go to rigctld, ended by a line end: a level the
    // panel holds in percent ("L AF 050") goes as Hamlib's fraction
    // ("L AF 0.50"). Every command is noted for the answers to come.
    QString Outgoing(const QString& text);
    // One line from rigctld, its terminator removed.
    THamlibOutput Incoming(const QString& line);
    // A new connection: nothing sent before it will be answered.
    void Reset();

    int Awaited() const { return static_cast<int>(m_awaited.size()); }

    // Hamlib's mode tokens in the order of the "MD" reply's number (from 1;
    // 0 is a token not in the list).
    static const std::vector<QString>& ModeTokens();
    // The S meter's reading on 0 to 30 (S9 at 15) from Hamlib's STRENGTH, dB
    // relative to S9.
    static int MeterFromStrength(int db);

private:
    struct TCommand {
        QString Name;   // rigctld's long name: "get_freq"
        QStringList Args;
        bool Extended = false;   // answered with names
        int ValuesLeft = 0;   // plain: value lines still to come
        // Plain: the names of its value lines, in order (null: not known).
        const std::vector<const char*>* Keys = nullptr;
    };
    struct TRecord {
        QString Name;
        QStringList Args;
    };

    void Note(const QString& command);
    void Value(const TRecord& record, const QString& key, const QString& value, THamlibOutput& out) const;
    void Report(const QString& name, const QStringList& args, int code, THamlibOutput& out) const;
    void ReadFields(const QStringList& fields, THamlibOutput& out);
    void Plain(const QString& line, THamlibOutput& out);
    // Drops the awaited commands answered before one of name (itself too).
    void Answered(const QString& name);

    std::deque<TCommand> m_awaited;
    std::optional<TRecord> m_record;   // an extended answer not yet ended by RPRT
};
