// rigsim: a simulated transceiver on a pseudo-terminal, in one of several CAT dialects.
#include "RigModel.h"
#include "RigServer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Written by the signal handler and read by the main loop. A handler may interrupt the program at
// any point, so it does nothing but set this flag; volatile makes the loop read it afresh on each
// pass.
volatile sig_atomic_t gStop = 0;

void OnSignal(int) { gStop = 1; }

// The caller picks the stream: --help writes to standard output and ends with status 0, an
// unusable option writes to standard error and ends with status 2.
void Usage(FILE* to)
{
    std::fprintf(to, "usage: rigsim [options]\n"
                     "A simulated transceiver speaking ';'-terminated CAT commands (or Icom's CI-V\n"
                     "frames) on a "
                     "pseudo-terminal. Prints the slave path (again after each reopen).\n"
                     "  --model ID           the radio whose dialect it speaks (default ts2000)\n"
                     "  --link PATH          keep a symbolic link PATH pointing at the slave\n"
                     "  --delay MS           answer MS milliseconds after a command is complete\n"
                     "  --baud N             pace answers to N bit/s (10 bits per character)\n"
                     "  --seed N             seed of the band noise and the stations (default 1)\n"
                     "  --signal HZ:LEVEL    a carrier at HZ, LEVEL meter units strong (0..30);\n"
                     "                       repeatable, replaces the stations drawn from the seed\n"
                     "  --frequency HZ       start VFO A on HZ (within the model's tuning range)\n"
                     "  --silent-after N     answer nothing after N commands\n"
                     "  --garbage-after N    answer garbage after N commands\n"
                     "  --reopen-after N     after N commands close the pseudo-terminal, reopen it\n"
                     "  --reopen-gap MS      how long it stays closed (default 1000)\n"
                     "  --quit-on-eof        end when standard input ends\n"
                     "  --control PATH       make a named pipe PATH that takes control lines too\n"
                     "  --verbose            log the traffic (and control lines) on standard error\n"
                     "  --echo               (CI-V models) a CI-V bus: every frame comes back first\n"
                     "  --transceive         (CI-V models) send front-panel changes to all (CI-V Transceive)\n"
                     "Standard input takes control lines: silent, talk, garbage, clean, reopen, quit,\n"
                     "state (the settings on standard error), trace on, trace off, or front-panel\n"
                     "commands such as FA00007050000;MD1; (reported when AI is on; on a CI-V model\n"
                     "FA7050000;MD03;TX1; with the mode byte in hex, reported with --transceive).\n"
                     "Models:\n");
    // The model lists come from the dialect tables themselves, so this text needs no edit when a
    // dialect is added. The std::string temporaries give %s a terminated text and live until the
    // fprintf call is over.
    for (const auto& d : rigsim::RigDialects())
        std::fprintf(to, "  %-8s %s\n", std::string(d.id).c_str(), std::string(d.name).c_str());
    for (const auto& d : rigsim::CivDialects())
        std::fprintf(to, "  %-8s %s (CI-V, address %02X)\n", d.id.c_str(), d.name.c_str(), d.address);
}

// Accepts a whole decimal number within low..high, both ends included. On failure it returns false
// and leaves out as it was.
bool ParseLong(const char* text, long low, long high, long& out)
{
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number look bad.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // end == text catches text without digits, such as an empty argument; *end catches a tail, so
    // "12x" is refused instead of being read as 12.
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
        return false;
    out = v;
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    // getopt_long returns these values. They run from 1 to 17 and so stay clear of -1, which ends
    // the options, and of '?' (63), which reports an unusable one.
    enum {
        kLink = 1,
        kDelay,
        kBaud,
        kSeed,
        kSignal,
        kFrequency,
        kSilent,
        kGarbage,
        kReopen,
        kGap,
        kQuitOnEof,
        kVerbose,
        kControl,
        kModel,
        kEcho,
        kTransceive,
        kHelp
    };
    // The all-zero entry ends the table and must stay last, because getopt_long is given no
    // length.
    static const option longOptions[] = {
        {"link", required_argument, nullptr, kLink},
        {"delay", required_argument, nullptr, kDelay},
        {"baud", required_argument, nullptr, kBaud},
        {"seed", required_argument, nullptr, kSeed},
        {"signal", required_argument, nullptr, kSignal},
        {"frequency", required_argument, nullptr, kFrequency},
        {"silent-after", required_argument, nullptr, kSilent},
        {"garbage-after", required_argument, nullptr, kGarbage},
        {"reopen-after", required_argument, nullptr, kReopen},
        {"reopen-gap", required_argument, nullptr, kGap},
        {"quit-on-eof", no_argument, nullptr, kQuitOnEof},
        {"verbose", no_argument, nullptr, kVerbose},
        {"control", required_argument, nullptr, kControl},
        {"model", required_argument, nullptr, kModel},
        {"echo", no_argument, nullptr, kEcho},
        {"transceive", no_argument, nullptr, kTransceive},
        {"help", no_argument, nullptr, kHelp},
        {nullptr, 0, nullptr, 0},
    };

    rigsim::TRigServerOptions server;
    rigsim::TRigFaults faults;
    long seed = 1;
    // -1 means that no --frequency was given; ParseLong lets only 0 and above through, so the two
    // can't be confused.
    long frequency = -1;
    const rigsim::TRigDialect* dialect = &rigsim::DefaultDialect();
    // Non-null selects a CI-V model and takes precedence over dialect, which then merely holds the
    // default.
    const rigsim::TCivDialect* civ = nullptr;
    bool echo = false;
    bool transceive = false;
    bool quitOnEof = false;
    std::vector<rigsim::TRigSignal> signals;

    // Returns the exit status, so a case can report the value and leave main in one statement.
    auto bad = [](const char* option, const char* value) {
        std::fprintf(stderr, "rigsim: bad value for --%s: %s\n", option, value);
        return 2;
    };

    int c;
    while ((c = getopt_long(argc, argv, "", longOptions, nullptr)) != -1) {
        long v = 0;
        switch (c) {
        case kLink: server.link = optarg; break;
        case kDelay:
            if (!ParseLong(optarg, 0, 600000, v))
                return bad("delay", optarg);
            server.delayMs = static_cast<int>(v);
            break;
        case kBaud:
            if (!ParseLong(optarg, 1, 100000000, v))
                return bad("baud", optarg);
            server.baud = static_cast<int>(v);
            break;
        case kSeed:
            if (!ParseLong(optarg, 0, 0x7FFFFFFF, v))
                return bad("seed", optarg);
            seed = v;
            break;
        case kSignal: {
            // For "7050000:20" the part before the colon is copied into a string of its own, since
            // ParseLong refuses trailing text; the level is read in place from after the colon.
            // "7050000" fails for want of a colon, "7050000:" for its empty level.
            const char* colon = std::strchr(optarg, ':');
            long hz = 0, level = 0;
            if (!colon ||
                !ParseLong(std::string(optarg, static_cast<std::size_t>(colon - optarg)).c_str(), 0, 2000000000, hz) ||
                !ParseLong(colon + 1, 0, rigsim::TRigModel::kMeterMax, level))
                return bad("signal", optarg);
            signals.push_back({hz, static_cast<double>(level)});
            break;
        }
        case kFrequency:
            if (!ParseLong(optarg, 0, 2000000000, v))
                return bad("frequency", optarg);
            frequency = v;
            break;
        case kModel:
            civ = rigsim::FindCivDialect(optarg);
            // With a CI-V match dialect goes back to the default, so it is null only when neither
            // lookup knows the name. Both pointers are set each time, so the last --model wins,
            // even across the two families.
            dialect = civ ? &rigsim::DefaultDialect() : rigsim::FindDialect(optarg);
            if (!dialect) {
                std::fprintf(stderr, "rigsim: unknown model: %s (rigsim --help lists them)\n", optarg);
                return 2;
            }
            break;
        case kSilent:
            if (!ParseLong(optarg, 0, 0x7FFFFFFF, v))
                return bad("silent-after", optarg);
            faults.silentAfter = v;
            break;
        case kGarbage:
            if (!ParseLong(optarg, 0, 0x7FFFFFFF, v))
                return bad("garbage-after", optarg);
            faults.garbageAfter = v;
            break;
        case kReopen:
            if (!ParseLong(optarg, 0, 0x7FFFFFFF, v))
                return bad("reopen-after", optarg);
            server.reopenAfter = v;
            break;
        case kGap:
            if (!ParseLong(optarg, 0, 600000, v))
                return bad("reopen-gap", optarg);
            server.reopenGapMs = static_cast<int>(v);
            break;
        case kQuitOnEof: quitOnEof = true; break;
        case kEcho: echo = true; break;
        case kTransceive: transceive = true; break;
        case kVerbose: server.traffic = true; break;
        case kControl: server.controlPath = optarg; break;
        case kHelp: Usage(stdout); return 0;
        // getopt_long has already named the offending option on standard error by the time it
        // returns '?'.
        default: Usage(stderr); return 2;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr, "rigsim: unexpected argument: %s\n", argv[optind]);
        return 2;
    }

    // Checked once every option is in: --frequency may come before --model.
    if (frequency >= 0 && !(civ ? civ->Tunes(frequency) : dialect->Tunes(frequency))) {
        std::fprintf(stderr, "rigsim: bad value for --frequency: %ld is outside the %s's range\n", frequency,
                     civ ? civ->name.c_str() : std::string(dialect->name).c_str());
        return 2;
    }
    // This too has to wait for the end of the options, as --echo may come before the --model that
    // permits it.
    if ((echo || transceive) && !civ) {
        std::fprintf(stderr, "rigsim: --echo and --transceive are for the CI-V models\n");
        return 2;
    }
    rigsim::TRigModel model = civ ? rigsim::TRigModel(static_cast<std::uint64_t>(seed), *civ)
                                  : rigsim::TRigModel(static_cast<std::uint64_t>(seed), *dialect);
    model.CivOptions().echo = echo;
    model.CivOptions().transceive = transceive;
    // Faults gathered during parsing are handed over here because the model can't be built until
    // its dialect is settled.
    model.Faults() = faults;
    for (const auto& s : signals)
        model.AddSignal(s);
    // Written straight into the state; the range check above has already vetted the value for this
    // model.
    if (frequency >= 0)
        model.MutableState().frequencyA = frequency;

    // Signals are blocked except inside the wait, so a stop request can never
    // slip in between the check and the wait.
    struct sigaction sa {};
    // The braces zero sa_flags, so SA_RESTART is off and an interrupted wait comes back instead of
    // being resumed.
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigset_t blocked, waitMask;
    sigemptyset(&blocked);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(s, &sa, nullptr);
        sigaddset(&blocked, s);
    }
    // Writing to a pipe whose reader has gone then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // waitMask receives the mask from before the block. Step gets it for its wait, the one place
    // where these signals are meant to arrive.
    sigprocmask(SIG_BLOCK, &blocked, &waitMask);

    rigsim::TRigServer rig(model, server);
    // Set before Open, so that the first path can be reported as well. The flush matters when
    // standard output is a pipe: the path would otherwise sit in the buffer while the reader waits
    // for it.
    rig.onSlavePath = [](const std::string& path) {
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
    };
    std::string error;
    if (!rig.Open(error)) {
        std::fprintf(stderr, "rigsim: %s\n", error.c_str());
        // Status 1 stands for a failed start, as against 2 for a bad command line.
        return 1;
    }
    // Non-blocking, so a read that finds no control line returns at once and can't hold up the
    // loop. The existing flags are fetched first because F_SETFL replaces the whole set.
    fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
    rig.SetControlFd(STDIN_FILENO, quitOnEof);

    // A signal that arrives between this test and the wait stays pending and is delivered once
    // waitMask takes effect. A signal and a quit request both end the loop with status 0.
    while (!gStop && !rig.QuitRequested())
        rig.Step(1000, &waitMask);
    return 0;
}
