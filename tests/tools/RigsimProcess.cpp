/*
 * Runs rigsim as a child process with its standard streams on pipes, and talks to a terminal
 * device as a client program would. Start takes the first line of the child's output as path_ and
 * counts as successful once it has one. After that, Control writes to the child's input, NextPath
 * reads further output lines, and the log waits read its error stream. TPtyClient opens a path in
 * raw, non-blocking mode and polls before it reads, with kHang bounding the waits.
 */
#include "RigsimProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace rigtest {

namespace {

using Clock = std::chrono::steady_clock;

int MillisLeft(Clock::time_point end)
{
    // Clamped at 0 because poll takes a negative time-out as no limit at all.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

}   // namespace

TRigsimProcess::~TRigsimProcess() { Stop(); }

bool TRigsimProcess::Start(const std::vector<std::string>& args)
{
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        return false;
    std::vector<char*> argv;
    std::string program = RIGSIM_PATH;
    argv.push_back(program.data());
    // execv wants writable char pointers, so argv points into these copies, which must live until
    // the fork.
    std::vector<std::string> copy = args;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // Returns only on failure. The child then exits, its output closes, and ReadLine in the
        // parent gives the empty path that makes Start return false.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent gives up the child's ends; while it held out[1] or err[1], it would not see end
    // of file when rigsim exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    if (pid_ < 0)
        return false;
    path_ = ReadLine(out_, outBuffer_);
    return !path_.empty();
}

std::string TRigsimProcess::ReadLine(int fd, std::string& buffer)
{
    const auto end = Clock::now() + kHang;
    for (;;) {
        const auto nl = buffer.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            // Text after the newline stays for the next call: "ab\ncd" returns "ab" and leaves
            // "cd".
            buffer.erase(0, nl + 1);
            return line;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, MillisLeft(end)) <= 0)
            return {};
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return {};
        buffer.append(buf, static_cast<std::size_t>(n));
    }
}

std::string TRigsimProcess::NextPath() { return ReadLine(out_, outBuffer_); }

void TRigsimProcess::Control(const std::string& line)
{
    const std::string text = line + "\n";
    (void)!write(in_, text.data(), text.size());
}

bool TRigsimProcess::WaitForLogLine(const std::string& wanted)
{
    // Lines passed over on the way are consumed, so a later wait cannot find them. kHang starts
    // anew for each line.
    for (;;) {
        const std::string line = ReadLine(err_, errBuffer_);
        if (line.empty() && errBuffer_.empty())
            return false;
        if (line == wanted)
            return true;
    }
}

std::string TRigsimProcess::WaitForLogStartingWith(const std::string& prefix)
{
    for (;;) {
        const std::string line = ReadLine(err_, errBuffer_);
        if (line.empty() && errBuffer_.empty())
            return {};
        if (line.rfind(prefix, 0) == 0)
            return line;
    }
}

int TRigsimProcess::Stop()
{
    if (pid_ <= 0)
        return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Makes a second Stop, such as the destructor's, return at once instead of signalling a
    // process id that may belong to another process by then.
    pid_ = -1;
    for (int* fd : {&in_, &out_, &err_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TPtyClient::~TPtyClient() { Close(); }

bool TPtyClient::Open(const std::string& path)
{
    Close();
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    termios t;
    tcgetattr(fd_, &t);
    // Raw mode turns off echo, line buffering and newline translation, so bytes pass unchanged and
    // an answer need not end in a newline to be readable.
    cfmakeraw(&t);
    tcsetattr(fd_, TCSANOW, &t);
    return true;
}

void TPtyClient::Close()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool TPtyClient::Write(const std::string& bytes)
{
    // The descriptor is non-blocking, so a full buffer gives a short or refused write, reported
    // here as false.
    return write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::string TPtyClient::ReadAnswers(int count, char terminator)
{
    std::string got;
    int seen = 0;
    const auto end = Clock::now() + kHang;
    // With count 2 and terminator ';', "A;B;C;" returns "A;B;" and leaves "C;" unread. On a
    // time-out or hangup the caller gets what had arrived.
    while (seen < count) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, MillisLeft(end)) <= 0)
            break;
        char c;
        const ssize_t n = read(fd_, &c, 1);
        if (n < 0 && errno == EAGAIN)
            continue;
        if (n <= 0)
            break;
        got += c;
        if (c == terminator)
            ++seen;
    }
    return got;
}

bool TPtyClient::WaitHangup()
{
    const auto end = Clock::now() + kHang;
    while (Clock::now() < end) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, MillisLeft(end)) < 0)
            return false;
        if (p.revents & (POLLHUP | POLLERR))
            return true;
        // Bytes still waiting are read and dropped, or poll would keep returning at once for them.
        char buf[64];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return true;
    }
    return false;
}

}   // namespace rigtest
