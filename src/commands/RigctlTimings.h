#pragma once
// The rigctld server's waits and limits in one place, so that tests can
// shorten them.
#include <cstddef>

struct TRigctlTimings {
    // A client silent this long is closed (0: never).
    int IdleMs = 60000;
    // When every place is taken, a newcomer replaces the client that has been
    // silent longest, if it has been silent at least this long.
    int ReplaceIdleMs = 10000;
    // A set waits this long for the radio's answer to the confirming query.
    int ConfirmMs = 3000;
    // Without a confirming query, a set waits this long for a refusal.
    int RefusalWaitMs = 300;
    // Replies a client has not read; past this the client is closed.
    std::size_t MaxUnreadBytes = 256 * 1024;
};
