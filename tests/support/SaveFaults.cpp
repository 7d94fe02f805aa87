/*
 * Forks a child that puts a fault on itself, runs the save there and sends the outcome back
 * through a pipe, while the parent waits, compares and restores. RunSaveUnderFault prepares the
 * modes before the fork; RunChild then drops rights, mounts or sets a limit, and checks that the
 * folder really refuses new files. The reply is one status byte, 'Y' followed by the serialized
 * outcome or 'N' followed by the reason the fault could not be made. ForEachSaveFault wraps this
 * in a folder snapshot taken before and after each run.
 */
#include "SaveFaults.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kWaitLimitMs = 120000;   // only a hung save gets near it

// Modes changed for the child and put back afterwards.
class TModeChanges {
public:
    ~TModeChanges()
    {
        // Newest first, because a path may be listed twice. A folder of mode 0700 becomes 0701 and
        // then 0555, recorded as 0700 and 0701; undoing in reverse ends at 0700, whereas going
        // forward would leave 0701.
        for (auto it = m_old.rbegin(); it != m_old.rend(); ++it)
            ::chmod(it->first.constData(), it->second);
    }
    void Set(const QByteArray& path, mode_t mode)
    {
        // A path that cannot be read or already has the mode is not recorded, so the destructor
        // leaves it alone.
        struct stat st {};
        if (::stat(path.constData(), &st) != 0 || (st.st_mode & 07777) == mode)
            return;
        m_old.emplace_back(path, st.st_mode & 07777);
        ::chmod(path.constData(), mode);
    }
    void Add(const QByteArray& path, mode_t bits)
    {
        struct stat st {};
        if (::stat(path.constData(), &st) == 0)
            Set(path, (st.st_mode & 07777) | bits);
    }

private:
    std::vector<std::pair<QByteArray, mode_t>> m_old;
};

// An unprivileged user must reach the folder and be able to rewrite its files
// in place, so that only the folder's own mode stops the save.
void OpenForOtherUser(TModeChanges& modes, const QString& folder)
{
    // Search permission is needed on the folder and each parent below the root, or the other user
    // could not even reach the files.
    for (QDir d(folder); !d.isRoot(); d.cdUp())
        modes.Add(QFile::encodeName(d.absolutePath()), S_IXOTH);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files)
        modes.Add(QFile::encodeName(f.absoluteFilePath()), S_IROTH | S_IWOTH);
    // Comes after the walk above, which also touches this folder, so that 0555 is the final mode:
    // listing and entering work, creating, renaming and deleting do not.
    modes.Set(QFile::encodeName(folder), 0555);
}

bool DropToOtherUser()
{
    // The order matters: once the user id is given up, the process may no longer change its
    // groups. Real, effective and saved ids are all set, so the save cannot switch back to root.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0 && ::geteuid() == kNobody;
}

// The folder's files stay writable in place (each is bound again before the
// folder's mount turns read-only), as they are for another user.
bool MountReadOnly(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // Private, so that nothing of this reaches the system's mounts.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    // A file bound onto itself becomes a mount of its own, which the read-only flag set on the
    // folder's mount below does not reach.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files) {
        const QByteArray name = QFile::encodeName(f.absoluteFilePath());
        if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
    }
    // With MS_BIND the remount changes the flags of this one mount and not of the underlying
    // filesystem, which other folders share.
    return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

void WriteAll(int fd, const QByteArray& bytes)
{
    // A pipe may take less than was offered, so the loop goes on from the bytes already written.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

// Leaves with _exit, so the exit handlers, static destructors and stdio buffers copied from the
// test process do not run or get flushed a second time.
[[noreturn]] void Reply(int fd, char status, const QByteArray& body)
{
    WriteAll(fd, QByteArray(1, status) + body);
    ::_exit(0);
}

// Reads errno, so it has to follow the failing call directly.
[[noreturn]] void NotMade(int fd, const char* what) { Reply(fd, 'N', QByteArray(what) + ": " + std::strerror(errno)); }

// In the child: make the fault, run the save, report.
[[noreturn]] void RunChild(int fd, TSaveFault fault, const QString& folder, const std::function<TSaveOutcome()>& save,
                           TReadOnlyBy by)
{
    const QByteArray path = QFile::encodeName(folder);
    if (fault == TSaveFault::ReadOnlyFolder) {
        // A child that is not root is already held back by the 0555 the parent set. For root, Any
        // tries the other user first and the mount if that fails; the two other values allow just
        // their own way.
        if (::geteuid() == 0) {
            const bool made = (by != TReadOnlyBy::ReadOnlyMount && DropToOtherUser()) ||
                              (by != TReadOnlyBy::OtherUser && MountReadOnly(folder));
            if (!made)
                NotMade(fd, "neither another user nor a read-only mount is possible");
        }
        // Trying to create a file is the proof that the fault holds. Without it, a save that
        // succeeds in a writable folder would look like a save that ignored the fault.
        const QByteArray probe = path + "/.rigmo-write-probe";
        const int p = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (p >= 0) {
            ::close(p);
            ::unlink(probe.constData());
            Reply(fd, 'N', "the folder is still writable");
        }
    } else {
        // By default this signal kills a process that writes past the file size limit; ignored,
        // the write fails with EFBIG and the save can handle it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{};
        if (::getrlimit(RLIMIT_FSIZE, &lim) != 0)
            NotMade(fd, "getrlimit");
        // With the limit at 8, a 20-byte write to a new file stores 8 bytes and the next write
        // fails; at 0 not even the first byte is stored. The limit concerns files and not pipes,
        // so the reply still gets through.
        lim.rlim_cur = fault == TSaveFault::DiskFull ? 0 : 8;
        if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
            NotMade(fd, "setrlimit");
    }
    const TSaveOutcome outcome = save();
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // RunSaveUnderFault reads these fields back in the same order; change both together.
    out << outcome.Saved << outcome.Messages << outcome.KeptUnsaved;
    Reply(fd, 'Y', body);
}

}   // namespace

const char* SaveFaultName(TSaveFault fault)
{
    switch (fault) {
    case TSaveFault::DiskFull: return "disk full";
    case TSaveFault::DiskFillsUp: return "disk fills up during the write";
    case TSaveFault::ReadOnlyFolder: return "read-only folder";
    }
    return "?";
}

TFaultRun RunSaveUnderFault(TSaveFault fault, const QString& folder, const std::function<TSaveOutcome()>& save,
                            TReadOnlyBy readOnlyBy)
{
    TFaultRun run;
    // Restores the modes when this function returns, by which time the child has been waited for.
    // The child itself leaves through _exit and so does not restore them under its own save.
    TModeChanges modes;
    if (fault == TSaveFault::ReadOnlyFolder)
        OpenForOtherUser(modes, folder);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return run;
    }
    // Otherwise text still waiting in stdio buffers would be copied into the child and could be
    // printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(fds[1], fault, folder, save, readOnlyBy);
    }
    ::close(fds[1]);

    QByteArray reply;
    bool hung = false;
    // Reads until end of file, which comes once the child's write end is gone; that is why the
    // parent closed its own copy first. The time limit starts anew with each wait.
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, kWaitLimitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            hung = true;
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        reply.append(buffer, n);
    }
    ::close(fds[0]);
    if (hung)
        ::kill(pid, SIGKILL);
    int status = 0;
    // Also runs after the kill, so that no zombie is left behind.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (hung || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || reply.isEmpty()) {
        ADD_FAILURE() << "the save under \"" << SaveFaultName(fault) << "\" "
                      << (hung ? "hung" : "did not come back (crashed?)") << ", status " << status;
        // The failure is already recorded. Counting the fault as made keeps ForEachSaveFault from
        // listing it among those that could not be made.
        run.FaultMade = true;
        return run;
    }
    if (reply.front() == 'N') {
        run.WhyNot = QString::fromLocal8Bit(reply.mid(1));
        return run;
    }
    run.FaultMade = true;
    QDataStream in(reply.mid(1));
    in >> run.Outcome.Saved >> run.Outcome.Messages >> run.Outcome.KeptUnsaved;
    return run;
}

void ForEachSaveFault(const QString& folder, const std::function<TSaveOutcome()>& save,
                      const std::function<void(const TSaveOutcome&)>& check)
{
    std::string notMade;
    for (TSaveFault fault : kSaveFaults) {
        SCOPED_TRACE(SaveFaultName(fault));
        // Taken anew for each fault, so a change made under one is not reported again under the
        // next.
        const QMap<QString, QByteArray> before = FolderContents(folder);
        const TFaultRun run = RunSaveUnderFault(fault, folder, save);
        if (!run.FaultMade) {
            notMade += std::string(" ") + SaveFaultName(fault) + ": " + run.WhyNot.toStdString() + ";";
            continue;
        }
        EXPECT_EQ(FolderContents(folder), before) << "the old file changed or something was left behind";
        check(run.Outcome);
    }
    // GTEST_SKIP returns from the function, so it has to wait until the loop has run the remaining
    // faults.
    if (!notMade.empty())
        GTEST_SKIP() << "not every fault could be made here:" << notMade;
}

QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            // The slash keeps a folder apart from a file of the same name. What lies inside the
            // folder is not looked at.
            contents.insert(e.fileName() + u'/', QByteArray());
            continue;
        }
        QFile f(e.absoluteFilePath());
        contents.insert(e.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

void PrintTo(const QMap<QString, QByteArray>& contents, std::ostream* os)
{
    *os << '{';
    for (auto it = contents.begin(); it != contents.end(); ++it) {
        // Percent encoding keeps binary content on one readable line: a newline appears as %0A,
        // while the listed punctuation stays as it is.
        const QByteArray head = it.value().left(24).toPercentEncoding(" ;=[],.:/");
        *os << ' ' << it.key().toStdString() << " (" << it.value().size() << " bytes: " << head.toStdString() << ')';
    }
    *os << " }";
}

bool SomeMessageNames(const QStringList& messages, const QString& file)
{
    for (const QString& m : messages)
        if (m.contains(file) || m.contains(QDir::toNativeSeparators(file)))
            return true;
    return false;
}
