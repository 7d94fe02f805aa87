#pragma once
// Every wait of the serial link in one place, with the program's values as
// defaults. Tests construct a shorter set.
struct TSerialTimings {
    // Fixed waits of the port component.
    int ThreadStartMs = 100;   // after both threads are started
    int CloseSettleMs = 100;   // after the purges, before the threads are stopped
    int TransStopMs = 50;   // after the transmit thread is told to stop
    int CloseEndMs = 200;   // after the device is closed
    int HalfDuplexLeadMs = 50;   // before RTS is switched for a half-duplex batch
    // How far the transmit thread writes ahead of the line at its bit rate:
    // what the driver holds beyond this would reach the rig late and stale.
    int WriteAheadMs = 100;

    // Slices of the waits that look again at a stop flag or a full queue.
    int WriteSliceMs = 20;   // the transmit thread waiting for room in the driver; Write for room in the queue
    int RxRecheckMs = 20;   // the receive thread while bytes wait unread

    // Waits of the link around an open; the link's timer runs them, nobody sleeps.
    int OpenSettleMs = 500;   // after Open, before the port counts as open
    int ReopenWaitMs = 200;   // "設定" on an open port: between close and reopen

    // A set for tests: every fixed wait zero or short.
    static TSerialTimings Quick()
    {
        TSerialTimings t;
        t.ThreadStartMs = 0;
        t.CloseSettleMs = 0;
        t.TransStopMs = 0;
        t.CloseEndMs = 0;
        t.OpenSettleMs = 0;
        t.ReopenWaitMs = 0;
        return t;
    }
};
