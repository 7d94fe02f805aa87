#pragma once
// Serves a TRigModel on a pseudo-terminal: reads commands from the master
// side, answers after the configured delay, paces the answers to a bit rate
// and can drop and recreate the pseudo-terminal like an adapter pulled out
// and plugged back in.
#include "RigModel.h"

#include <chrono>
#include <csignal>
#include <deque>
#include <functional>
#include <string>

namespace rigsim {

struct TRigServerOptions {
    int delayMs = 0;   // from a complete command to its answer
    int baud = 0;   // 0: answers leave at once; else 10 bits per character
    std::string link;   // symlink kept pointing at the current slave
    long reopenAfter = -1;   // after this many commands the next bytes make it close and reopen (-1: never)
    int reopenGapMs = 1000;   // how long the device stays away
    bool traffic = false;   // log each command and answer on stderr
    std::string controlPath;   // a named pipe made here that takes control lines
};

class TRigServer {
public:
    using Clock = std::chrono::steady_clock;

    TRigServer(TRigModel& model, TRigServerOptions options);
    ~TRigServer();
    TRigServer(const TRigServer&) = delete;
    TRigServer& operator=(const TRigServer&) = delete;

    // Creates the first pseudo-terminal (and the link). False with a message
    // when that is impossible.
    bool Open(std::string& error);
    const std::string& SlavePath() const { return slavePath_; }
    bool Closed() const { return master_ < 0; }

    // Called with the slave path each time a pseudo-terminal is created.
    std::function<void(const std::string&)> onSlavePath;

    // Lines of control words ("silent", "talk", "garbage", "clean", "reopen",
    // "state", "trace on", "trace off", "quit") or front-panel commands
    // ("FA00007050000;") come from this fd, and from the control pipe.
    void SetControlFd(int fd, bool quitOnEof);

    // Waits at most maxWaitMs for traffic or a due event and handles what is
    // there. With a mask the wait is a ppoll with that signal mask.
    void Step(int maxWaitMs, const sigset_t* waitMask = nullptr);
    bool QuitRequested() const { return quit_; }

    // Drops the pseudo-terminal now and recreates it after the gap.
    void Reopen();

private:
    struct TDelayed {
        Clock::time_point due;
        std::string bytes;
    };
    struct TControl {
        int fd = -1;
        bool quitOnEof = false;
        std::string buffer;
    };

    bool CreatePty(std::string& error);
    void ClosePty();
    void UpdateLink();
    void RemoveLink();
    void ReadLine();
    void ReadControl(TControl& control);
    bool OpenControlPipe(std::string& error);
    void HandleControl(const std::string& line);
    void Queue(std::string bytes, Clock::time_point now);
    void MoveDue(Clock::time_point now);
    void WriteWire(Clock::time_point now);
    Clock::duration ByteTime() const;
    void Log(char direction, const std::string& bytes) const;

    TRigModel& model_;
    TRigServerOptions options_;
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::deque<TDelayed> delayed_;
    std::string wire_;
    Clock::time_point nextByteAt_{};
    bool reopenPending_ = false;
    Clock::time_point reopenAt_{};
    bool reopenedOnCount_ = false;
    TControl input_;
    TControl pipe_;
    int pipeKeeper_ = -1;
    bool quit_ = false;
};

}   // namespace rigsim
