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

    // Slices of the waits that keep the GUI thread's events flowing.
    int PumpSliceMs = 5;   // a caller waiting for the transmit queue or a read
    int WriteSliceMs = 20;   // the transmit thread waiting for room in the driver
    int RxRecheckMs = 20;   // the receive thread while bytes wait unread

    // Waits of the serial settings frame.
    int OpenSettleMs = 500;   // after Open, before PortOpen is taken
    int ReopenWaitMs = 200;   // "設定" on an open port: between close and reopen
    int CloseTimeoutMs = 1000;   // bound of ClosePort's wait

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
        t.CloseTimeoutMs = 200;
        return t;
    }
};
