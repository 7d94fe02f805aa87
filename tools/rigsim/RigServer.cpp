/*
 * Puts a simulated radio on a pseudo-terminal and does all its work in one polling loop. The
 * caller runs Open once and then Step again and again; Step waits for the line, the control inputs
 * or the next deadline. Bytes read from the master go to the model, its answers wait in delayed_
 * until their delay is over, then move to wire_, from which they are written at the configured bit
 * rate. Control lines act on the model or on the server itself. A reopen clears both queues and
 * leaves master_ at -1 until Step creates the next terminal, while the model's settings carry on.
 */
#include "RigServer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace rigsim {

// The model is held by reference and must outlive the server: the destructor still resets its line
// through ClosePty.
TRigServer::TRigServer(TRigModel& model, TRigServerOptions options) : model_(model), options_(std::move(options)) {}

TRigServer::~TRigServer()
{
    // ClosePty leaves slavePath_ alone, and RemoveLink needs it to recognise its own link. The
    // descriptor given to SetControlFd stays open, as it belongs to the caller.
    ClosePty();
    RemoveLink();
    if (pipe_.fd >= 0) {
        close(pipe_.fd);
        close(pipeKeeper_);
        unlink(options_.controlPath.c_str());
    }
}

void TRigServer::SetControlFd(int fd, bool quitOnEof)
{
    input_.fd = fd;
    input_.quitOnEof = quitOnEof;
}

bool TRigServer::OpenControlPipe(std::string& error)
{
    const char* path = options_.controlPath.c_str();
    struct stat st;
    // lstat looks at the name itself, so a symbolic link is refused even if it leads to a pipe. A
    // pipe that is already there is used as it is.
    if (lstat(path, &st) == 0) {
        if (!S_ISFIFO(st.st_mode)) {
            error = options_.controlPath + " exists and is not a named pipe; not replacing it";
            return false;
        }
    } else if (mkfifo(path, 0600) != 0) {
        error = "mkfifo " + options_.controlPath + ": " + std::strerror(errno);
        return false;
    }
    // The read end has to come first: a non-blocking open for writing fails with ENXIO while a
    // pipe has no reader, whereas a non-blocking open for reading succeeds without a writer.
    pipe_.fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Our own writer end keeps the pipe from reading as ended each time a
    // writer ("echo silent > pipe") closes it.
    pipeKeeper_ = pipe_.fd < 0 ? -1 : open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe_.fd < 0 || pipeKeeper_ < 0) {
        error = "open " + options_.controlPath + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool TRigServer::Open(std::string& error)
{
    // Checked before anything is created, so a refusal leaves nothing behind. A dangling symbolic
    // link passes, because lstat doesn't follow it.
    if (!options_.link.empty()) {
        struct stat st;
        if (lstat(options_.link.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
            error = options_.link + " exists and is not a symbolic link; not replacing it";
            return false;
        }
    }
    // The pipe is made before the terminal, so whoever learns the slave path from onSlavePath can
    // already send control lines.
    if (!options_.controlPath.empty() && !OpenControlPipe(error))
        return false;
    return CreatePty(error);
}

bool TRigServer::CreatePty(std::string& error)
{
    const int m = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m < 0) {
        error = std::string("posix_openpt: ") + std::strerror(errno);
        return false;
    }
    char name[128];
    if (grantpt(m) != 0 || unlockpt(m) != 0 || ptsname_r(m, name, sizeof name) != 0) {
        // The message is built before close, which may overwrite errno.
        error = std::string("pseudo-terminal set-up: ") + std::strerror(errno);
        close(m);
        return false;
    }
    // Holding the slave open keeps the master from reporting a hang-up
    // whenever a client closes it; it also fixes the line as raw for clients
    // that do not set it themselves (no echo of our answers back to us).
    const int s = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (s < 0) {
        error = std::string("open ") + name + ": " + std::strerror(errno);
        close(m);
        return false;
    }
    termios t;
    if (tcgetattr(s, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(s, TCSANOW, &t);
    }
    // The members are set once nothing can fail any more, so after a failure master_ is still -1
    // and Step can simply try again.
    master_ = m;
    slave_ = s;
    slavePath_ = name;
    // Needs the new slavePath_, and runs before the callback so that the link is already updated
    // when the callback is told.
    UpdateLink();
    if (onSlavePath)
        onSlavePath(slavePath_);
    return true;
}

void TRigServer::ClosePty()
{
    if (master_ >= 0)
        close(master_);
    if (slave_ >= 0)
        close(slave_);
    master_ = slave_ = -1;
    // Answers not yet sent and a half-received command die with the device; otherwise the next
    // client would get replies to questions it never asked.
    delayed_.clear();
    wire_.clear();
    model_.ResetLine();
}

void TRigServer::UpdateLink()
{
    if (options_.link.empty())
        return;
    // A new name, then rename over the old link, so that the link never
    // points nowhere while it is being changed.
    const std::string temp = options_.link + ".rigsim-" + std::to_string(getpid());
    // symlink fails if the name exists, so a leftover from an earlier process with the same id has
    // to go first.
    unlink(temp.c_str());
    if (symlink(slavePath_.c_str(), temp.c_str()) != 0 || rename(temp.c_str(), options_.link.c_str()) != 0) {
        // Not fatal: the terminal still works under its own path.
        std::fprintf(stderr, "rigsim: cannot link %s: %s\n", options_.link.c_str(), std::strerror(errno));
        unlink(temp.c_str());
    }
}

void TRigServer::RemoveLink()
{
    if (options_.link.empty())
        return;
    char target[256];
    // readlink adds no terminator, hence the spare byte.
    const ssize_t n = readlink(options_.link.c_str(), target, sizeof target - 1);
    if (n < 0)
        return;
    target[n] = '\0';
    // Only our own link: another rigsim may have taken the name over.
    if (slavePath_ == target)
        unlink(options_.link.c_str());
}

void TRigServer::Reopen()
{
    // Calling this while the device is already away closes nothing more but starts the gap afresh.
    ClosePty();
    RemoveLink();   // the device is gone, as a pulled adapter's node is
    reopenPending_ = true;
    reopenAt_ = Clock::now() + std::chrono::milliseconds(options_.reopenGapMs);
}

// Call with a positive baud only, since it divides by it. At 9600 baud a byte takes 10,000,000,000
// / 9600 = 1,041,666 ns, about 1 ms.
TRigServer::Clock::duration TRigServer::ByteTime() const
{
    // Start bit, eight data bits, stop bit.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(10'000'000'000LL / options_.baud));
}

void TRigServer::Log(char direction, const std::string& bytes) const
{
    if (!options_.traffic || bytes.empty())
        return;
    std::string shown;
    for (unsigned char c : bytes) {
        // The backslash is escaped too, so a logged "\x0D" can only mean that byte and never four
        // typed characters.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            shown += buf;
        }
    }
    std::fprintf(stderr, "%c %s\n", direction, shown.c_str());
    std::fflush(stderr);
}

void TRigServer::Queue(std::string bytes, Clock::time_point now)
{
    if (bytes.empty())
        return;
    // The delay is the same for all entries, so the queue stays sorted by due time and MoveDue
    // need look no further than its front.
    delayed_.push_back({now + std::chrono::milliseconds(options_.delayMs), std::move(bytes)});
}

void TRigServer::MoveDue(Clock::time_point now)
{
    while (!delayed_.empty() && delayed_.front().due <= now) {
        Log('>', delayed_.front().bytes);
        wire_ += delayed_.front().bytes;
        delayed_.pop_front();
    }
    // A client that sends and never reads must not make us grow without end:
    // the oldest answers are lost, as a UART's would be.
    constexpr std::size_t kWireLimit = 64 * 1024;
    // With 70000 bytes waiting, the first 4464 go and 65536 stay; the cut may fall inside an
    // answer.
    if (wire_.size() > kWireLimit)
        wire_.erase(0, wire_.size() - kWireLimit);
}

// nextByteAt_ is the earliest time the next byte may leave. Once it lies more than one byte time
// back it is moved up to now, so an idle spell earns no credit for a burst: the count is then 1 +
// 0 = 1 byte.
void TRigServer::WriteWire(Clock::time_point now)
{
    if (wire_.empty() || master_ < 0)
        return;
    std::size_t count = wire_.size();
    if (options_.baud > 0) {
        const auto byteTime = ByteTime();
        if (nextByteAt_ + byteTime < now)
            nextByteAt_ = now;   // the line was idle
        if (now < nextByteAt_)
            return;
        count = std::min<std::size_t>(count, 1 + static_cast<std::size_t>((now - nextByteAt_) / byteTime));
    }
    const ssize_t n = write(master_, wire_.data(), count);
    // A full terminal buffer makes the write short or fails it; what wasn't taken stays in wire_,
    // and the schedule advances by the bytes really written.
    if (n > 0) {
        wire_.erase(0, static_cast<std::size_t>(n));
        if (options_.baud > 0)
            nextByteAt_ += ByteTime() * n;
    }
}

void TRigServer::ReadLine()
{
    char buf[4096];
    // The master is non-blocking, so this drains it until read reports that nothing is left.
    for (;;) {
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n > 0) {
            const std::string bytes(buf, static_cast<std::size_t>(n));
            // The count is compared once per read, before the bytes are fed. With reopenAfter 3, a
            // read arriving after three commands is logged but never reaches the model; a read
            // that itself holds commands three and four is still handled whole. reopenedOnCount_
            // lets this happen once per server.
            Log('<', bytes);
            // The first bytes after the last answered command find the
            // device gone, so a client that waited for that answer got it.
            if (options_.reopenAfter >= 0 && !reopenedOnCount_ && model_.CommandCount() >= options_.reopenAfter) {
                reopenedOnCount_ = true;
                Reopen();
                return;
            }
            Queue(model_.Feed(bytes), Clock::now());
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;   // EAGAIN, or EIO between clients (cannot happen while we hold the slave)
    }
}

void TRigServer::HandleControl(const std::string& line)
{
    std::string word = line;
    while (!word.empty() && (word.back() == ' ' || word.back() == '\r'))
        word.pop_back();
    while (!word.empty() && word.front() == ' ')
        word.erase(0, 1);
    // The word is logged under the setting in force before it acts, so "trace off" still shows up
    // and the "trace on" that starts tracing doesn't.
    if (word.empty())
        return;
    // Logged before it acts, so a client can wait for it in the traffic log.
    if (options_.traffic) {
        std::fprintf(stderr, "# %s\n", word.c_str());
        std::fflush(stderr);
    }
    if (word == "silent")
        model_.SetSilent(true);
    else if (word == "talk")
        model_.SetSilent(false);
    else if (word == "garbage")
        model_.SetGarbage(true);
    else if (word == "clean")
        model_.SetGarbage(false);
    else if (word == "reopen")
        Reopen();
    else if (word == "quit")
        quit_ = true;
    else if (word == "trace on")
        options_.traffic = true;
    else if (word == "trace off")
        options_.traffic = false;
    else if (word == "state") {
        std::fprintf(stderr, "state %s\n", model_.StateReport().c_str());
        std::fflush(stderr);
    } else if (word.find(';') != std::string::npos) {
        // With the device away the setting still changes, but its reports are dropped; queued,
        // they would reach the client of the next terminal.
        if (master_ >= 0)
            Queue(model_.FrontPanel(word), Clock::now());
        else
            model_.FrontPanel(word);
    } else
        std::fprintf(stderr, "rigsim: unknown control line: %s\n", word.c_str());
}

void TRigServer::ReadControl(TControl& control)
{
    char buf[1024];
    // One read per poll: the caller's descriptor may be a blocking one, and a second read could
    // then stall the whole server.
    const ssize_t n = read(control.fd, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        // At the end of input or on an error the descriptor is dropped from polling, as it would
        // otherwise report ready at every Step.
        control.fd = -1;
        if (control.quitOnEof)
            quit_ = true;
        return;
    }
    control.buffer.append(buf, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = control.buffer.find('\n')) != std::string::npos) {
        const std::string line = control.buffer.substr(0, end);
        control.buffer.erase(0, end + 1);
        HandleControl(line);
    }
    // A line without an end that grows without bound is nobody's control line.
    if (control.buffer.size() > 4096)
        control.buffer.clear();
}

void TRigServer::Step(int maxWaitMs, const sigset_t* waitMask)
{
    auto now = Clock::now();
    auto wait = std::chrono::milliseconds(std::max(0, maxWaitMs));
    // Shortens the wait to the nearest deadline. Rounding up matters: 0.4 ms left becomes 1 ms,
    // where rounding down would give 0 and make Step spin until the time came.
    auto until = [&](Clock::time_point t) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(t - now);
        wait = std::min(wait, std::max(left, std::chrono::milliseconds(0)));
    };
    if (!delayed_.empty())
        until(delayed_.front().due);
    if (reopenPending_)
        until(reopenAt_);
    bool wantWrite = !wire_.empty();
    // While the bit rate holds the next byte back, the deadline does the waking; asking for
    // POLLOUT would return at once from a terminal with room.
    if (wantWrite && options_.baud > 0 && nextByteAt_ > now) {
        until(nextByteAt_);
        wantWrite = false;
    }

    pollfd fds[3];
    nfds_t count = 0;
    int lineIndex = -1;
    int inputIndex = -1;
    int pipeIndex = -1;
    if (master_ >= 0) {
        fds[count] = {master_, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0};
        lineIndex = static_cast<int>(count++);
    }
    if (input_.fd >= 0) {
        fds[count] = {input_.fd, POLLIN, 0};
        inputIndex = static_cast<int>(count++);
    }
    if (pipe_.fd >= 0) {
        fds[count] = {pipe_.fd, POLLIN, 0};
        pipeIndex = static_cast<int>(count++);
    }
    // A wait of 1500 ms becomes 1 s and 500,000,000 ns.
    timespec ts{static_cast<time_t>(wait.count() / 1000), static_cast<long>((wait.count() % 1000) * 1000000)};
    const int ready = ppoll(fds, count, &ts, waitMask);
    now = Clock::now();
    // A signal makes ppoll return -1; the reads are then skipped, but due answers and a due reopen
    // are still served below.
    if (ready > 0) {
        if (lineIndex >= 0 && (fds[lineIndex].revents & POLLIN))
            ReadLine();
        if (inputIndex >= 0 && (fds[inputIndex].revents & (POLLIN | POLLHUP | POLLERR)))
            ReadControl(input_);
        if (pipeIndex >= 0 && (fds[pipeIndex].revents & (POLLIN | POLLHUP | POLLERR)))
            ReadControl(pipe_);
    }

    // Read again because answers queued just above are stamped later than the previous value; with
    // no delay configured they can still leave in this same Step.
    now = Clock::now();
    MoveDue(now);
    WriteWire(now);

    if (reopenPending_ && Clock::now() >= reopenAt_) {
        std::string error;
        // A failure here isn't reported; the next attempt follows after another full gap.
        if (CreatePty(error))
            reopenPending_ = false;
        else
            reopenAt_ = Clock::now() + std::chrono::milliseconds(options_.reopenGapMs);
    }
}

}   // namespace rigsim
