// Each file the program reads, damaged in each way a disk or a hand can
// damage it, under the built program: the pictures run ends by itself with a
// message that names the file and leaves the file as it was, and a run ended
// by a termination signal (which goes through the exit sequence and its
// saves) leaves the user's bytes either in place or in <name>.bak.
#include "PartsCommaText.h"
#include "PartsFields.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

const QString kExe = QStringLiteral(RIGMO_EXE);
constexpr int kGenerousMs = 120000;   // only a hung program takes this long

enum class TDamage { Random, Empty, Cut, Nuls, BadValue, Huge, Folder };

const struct {
    TDamage damage;
    const char* name;
} kDamages[] = {
    {TDamage::Random, "random"},      {TDamage::Empty, "empty"}, {TDamage::Cut, "cut"},       {TDamage::Nuls, "NULs"},
    {TDamage::BadValue, "bad value"}, {TDamage::Huge, "100 MB"}, {TDamage::Folder, "folder"},
};

struct TFileCase {
    const char* file;
    char cutAfter;   // the file is cut just after the first of these past its middle
    char nulFor;   // NUL bytes stand where these were
    const char* good;   // for a bad value: this text...
    const char* bad;   // ...becomes this one (no bad value: nullptr; the file goes instead)
};

const TFileCase kFiles[] = {
    {"rigmo.ini", '=', '=', "Period=250", "Period=fast"},
    {"Serial1.INI", '=', '=', "BaudRate=9600", "BaudRate=fast"},
    {"MyParts.DEF", ',', ',', ",Tahoma,1,16777215,9,1,", ",Tahoma,1,16777215,9,bold,"},
    {"DialParts.DEF", ',', ',', "100,3,3000,", "100,3,abc,"},
    {"SC_Rigmo.SCM", '=', ',', "TITLE=Send Command List", "TITLE=Sent Command List"},
    {"RC_Rigmo.RCM", '[', ',', "TITLE=Receive Command List", "TITLE=Received Command List"},
    {"pic.png", 'I', 'I', nullptr, nullptr},
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The sample panel with a port that is not there, rigctld on a free port, and
// button 200 showing pic.png.
void MakeHome(const QString& home)
{
    for (const char* name : {"rigmo.ini", "MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RIGMO_SAMPLE_DIR "/") + name, home + u'/' + name)) << name;
    QByteArray ini = ReadAll(home + "/rigmo.ini");
    ini.replace("Port=4532", "Port=0");
    ASSERT_TRUE(WriteAll(home + "/rigmo.ini", ini));
    ASSERT_TRUE(WriteAll(home + "/Serial1.INI", "[SerialPort]\r\nPort=" + (home + "/no-such-tty").toUtf8() +
                                                    "\r\nBaudRate=9600\r\nByteSize=8\r\nParityBit=NONE\r\n"
                                                    "StopBit=1\r\nFlowControl=NONE\r\n"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(home + "/pic.png", "PNG"));

    const QStringList lines = QString::fromUtf8(ReadAll(home + "/MyParts.DEF")).split(QStringLiteral("\r\n"));
    QStringList out;
    const auto table = PartsDef::FieldTable(PartsDef::KindOfPart(200));
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("200,"))) {
            out << line;
            continue;
        }
        QStringList fields = SplitPartsCommaText(line);
        for (qsizetype i = 0; i < static_cast<qsizetype>(table.size()); ++i)
            if (QLatin1String(table[i].Name) == QLatin1String("ImageFile")) {
                while (fields.size() <= i)
                    fields << QString();
                fields[i] = QStringLiteral("pic.png");
            }
        out << BuildPartsCommaText(fields);
    }
    ASSERT_TRUE(WriteAll(home + "/MyParts.DEF", out.join(QStringLiteral("\r\n")).toUtf8()));
}

// Damages the file; false when the damage does not apply to it.
bool Damage(const QString& path, const TFileCase& c, TDamage damage)
{
    QByteArray bytes = ReadAll(path);
    switch (damage) {
    case TDamage::Random: {
        quint32 x = 2027;
        bytes = QByteArray(4096, 0);
        for (char& b : bytes) {
            x = x * 1103515245u + 12345u;
            b = static_cast<char>(x >> 24);
        }
        return WriteAll(path, bytes);
    }
    case TDamage::Empty: return WriteAll(path, {});
    case TDamage::Cut: {
        const qsizetype at = bytes.indexOf(c.cutAfter, bytes.size() / 2);
        return at > 0 && WriteAll(path, bytes.left(at + 1));
    }
    case TDamage::Nuls: return WriteAll(path, bytes.replace(c.nulFor, '\0'));
    case TDamage::BadValue:
        if (!c.good)
            return QFile::remove(path);   // a picture that is not there
        if (!bytes.contains(c.good))
            return false;
        return WriteAll(path, bytes.replace(c.good, c.bad));
    case TDamage::Huge: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(100LL * 1024 * 1024);
    }
    case TDamage::Folder: return QFile::remove(path) && QDir().mkdir(path);
    }
    return false;
}

std::unique_ptr<QProcess> StartProgram(const QString& home, const QStringList& extra)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("RIGMO_HOME"));
    p->setProcessEnvironment(env);
    p->start(kExe, QStringList{QStringLiteral("--home"), home, QStringLiteral("--lang"), QStringLiteral("ja")} + extra);
    return p;
}

struct TRun {
    const char* damage;
    QTemporaryDir home;
    QTemporaryDir shots;
    QString path;
    QByteArray original;
    bool originalIsFile = true;
    std::unique_ptr<QProcess> process;
};

class DamagedFilesTest : public ::testing::TestWithParam<TFileCase> {};

TEST_P(DamagedFilesTest, IsNamedAndKeptAndThePicturesRunEndsByItself)
{
    const TFileCase& c = GetParam();
    std::vector<std::unique_ptr<TRun>> runs;
    for (const auto& d : kDamages) {
        auto run = std::make_unique<TRun>();
        run->damage = d.name;
        ASSERT_TRUE(run->home.isValid() && run->shots.isValid());
        MakeHome(run->home.path());
        run->path = run->home.filePath(QLatin1String(c.file));
        if (!Damage(run->path, c, d.damage))
            continue;
        run->originalIsFile = QFileInfo(run->path).isFile();
        if (run->originalIsFile && d.damage != TDamage::Huge)
            run->original = ReadAll(run->path);
        runs.push_back(std::move(run));
    }
    ASSERT_GE(runs.size(), 6u);

    // The pictures run, all damages at once.
    for (auto& run : runs)
        run->process = StartProgram(run->home.path(), {QStringLiteral("--screenshots"), run->shots.path()});
    for (auto& run : runs) {
        SCOPED_TRACE(run->damage);
        const bool ended = run->process->waitForFinished(kGenerousMs);
        EXPECT_TRUE(ended) << "the pictures run waited for an answer";
        if (!ended) {
            run->process->kill();
            run->process->waitForFinished();
            continue;
        }
        QStringList naming;
        const QStringList lines = QString::fromUtf8(ReadAll(run->shots.filePath("texts.txt"))).split(u'\n');
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("message\t")) && line.contains(QLatin1String(c.file)))
                naming << line;
        EXPECT_EQ(naming.size(), 1) << "messages naming the file:\n"
                                    << naming.join(u'\n').toStdString() << "\nall:\n"
                                    << lines.join(u'\n').toStdString();
        if (run->originalIsFile && !run->original.isEmpty()) {
            EXPECT_EQ(ReadAll(run->path), run->original) << "the pictures run wrote over the file";
        }
        EXPECT_EQ(QFileInfo(run->path).isFile(), run->originalIsFile);
        EXPECT_FALSE(QFileInfo::exists(run->path + ".bak")) << "the pictures run writes nothing";
    }

    // A run ended by a termination signal: its exit sequence saves.
    for (auto& run : runs)
        run->process = StartProgram(run->home.path(), {});
    for (auto& run : runs) {
        SCOPED_TRACE(run->damage);
        QProcess& p = *run->process;
        ASSERT_TRUE(p.waitForStarted());
        p.setReadChannel(QProcess::StandardError);
        QByteArray err;
        while (!err.contains("rigmo: running in") && p.waitForReadyRead(kGenerousMs))
            err += p.readAllStandardError();
        ASSERT_TRUE(err.contains("rigmo: running in")) << err.toStdString();
    }
    // One signal is enough, even one that comes while the window is still
    // being made (inside its first warning): the end waits for the panel.
    for (auto& run : runs)
        ::kill(static_cast<pid_t>(run->process->processId()), SIGTERM);
    for (auto& run : runs) {
        SCOPED_TRACE(run->damage);
        EXPECT_TRUE(run->process->waitForFinished(kGenerousMs));
        EXPECT_EQ(run->process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run->process->exitCode(), 0);
    }
    for (auto& run : runs) {
        SCOPED_TRACE(run->damage);
        ASSERT_EQ(run->process->state(), QProcess::NotRunning);
        if (!run->originalIsFile || run->original.isEmpty())
            continue;
        const QByteArray now = ReadAll(run->path);
        if (now != run->original) {
            EXPECT_EQ(ReadAll(run->path + ".bak"), run->original) << "the user's file was written over unkept";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedFilesTest, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<TFileCase>& info) {
                             QString name = QString::fromLatin1(info.param.file);
                             name.replace(u'.', u'_');
                             return name.toStdString();
                         });

}   // namespace
