#pragma once
// rigsim beside a panel, as the end-to-end fixtures watch it: control words
// into its pipe, its traffic log (rigsim.log) read on from where the last
// wait stopped, and its "state" line asked for until it shows what is waited
// for. A fixture derives from it and points it at the rig it started.
#include "DemoStart.h"
#include "PumpUntil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

class TRigsimWatch {
protected:
    void Watch(const TDemoRig& rig) { watched_ = &rig; }

    void Control(const QString& line)
    {
        ASSERT_NE(watched_, nullptr);
        QFile pipe(watched_->ControlPath());
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write((line + "\n").toUtf8());
    }
    // True once a line of the log satisfies ok. Every refusing answer on the
    // way is kept in RefusedAnswers().
    bool WaitForLog(const std::function<bool(const QString&)>& ok)
    {
        return PumpUntil([&] {
            if (!watched_)
                return false;
            QFile log(watched_->LogPath());
            if (!log.open(QIODevice::ReadOnly))
                return false;
            log.seek(logOffset_);
            const QByteArray data = log.readAll();
            // Only whole lines: rigsim may be in the middle of one.
            qsizetype start = 0;
            for (qsizetype end; (end = data.indexOf('\n', start)) >= 0; start = end + 1) {
                const QString line = QString::fromLatin1(data.mid(start, end - start)).trimmed();
                logOffset_ += end + 1 - start;
                if (line.startsWith("> ") && line.contains('?'))
                    refused_ << line;
                if (ok(line))
                    return true;
            }
            return false;
        });
    }
    // ok sees the state line without its "state " head.
    bool WaitForState(const std::function<bool(const QString&)>& ok)
    {
        return PumpUntil([&] {
            Control("state");
            bool found = false;
            WaitForLog([&](const QString& line) {
                if (!line.startsWith("state "))
                    return false;
                found = ok(line.mid(6));
                return true;
            });
            return found;
        });
    }
    bool WaitForState(const QString& contains)
    {
        return WaitForState([&](const QString& state) { return state.contains(contains); });
    }
    const QStringList& RefusedAnswers() const { return refused_; }

private:
    const TDemoRig* watched_ = nullptr;
    qint64 logOffset_ = 0;
    QStringList refused_;
};
