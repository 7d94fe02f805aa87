#pragma once
// Test helpers: rigsim as a child process, and the client end of its
// pseudo-terminal. Every wait has a generous bound that only ends a hung test.
#include <chrono>
#include <string>
#include <vector>

namespace rigtest {

constexpr auto kHang = std::chrono::seconds(10);

class TRigsimProcess {
public:
    TRigsimProcess() = default;
    ~TRigsimProcess();
    TRigsimProcess(const TRigsimProcess&) = delete;
    TRigsimProcess& operator=(const TRigsimProcess&) = delete;

    // Starts rigsim with the arguments and waits for the slave path it prints.
    bool Start(const std::vector<std::string>& args);
    const std::string& Path() const { return path_; }
    // The next path line (printed after a reopen); empty when none came.
    std::string NextPath();
    void Control(const std::string& line);
    // Waits until standard error carries a line equal to `line`.
    bool WaitForLogLine(const std::string& line);
    // Waits for a line of standard error that starts with `prefix` and returns
    // it; empty when none came.
    std::string WaitForLogStartingWith(const std::string& prefix);
    // Asks it to stop (SIGTERM) and waits for the exit; returns the exit code.
    int Stop();

private:
    std::string ReadLine(int fd, std::string& buffer);

    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outBuffer_;
    std::string errBuffer_;
    std::string path_;
};

class TPtyClient {
public:
    ~TPtyClient();
    bool Open(const std::string& path);
    void Close();
    bool Write(const std::string& bytes);
    // Reads until `count` terminators have come (or the bound, or a hang-up).
    std::string ReadAnswers(int count, char terminator = ';');
    // Waits until the device hangs up (the server closed its side).
    bool WaitHangup();

private:
    int fd_ = -1;
};

}   // namespace rigtest
