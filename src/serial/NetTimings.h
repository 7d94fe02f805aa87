#pragma once
// Every wait of the network device, beside the serial link's own
// (SerialTimings.h). Tests construct a shorter set.
struct TNetTimings {
    int ConnectTimeoutMs = 5000;   // name look-up and TCP connect together
    int NegotiateMs = 2000;   // a telnet server that has not taken COM-port control by then has refused it
    int SpareHoldMs = 10000;   // a connection made for the next open is dropped when no open takes it
    int DrainTimeoutMs = 3000;   // bound of Drain: the bytes handed to the server
    // A connection whose far end went silent (cable, power, Wi-Fi) ends
    // after these instead of never.
    int KeepIdleS = 5;
    int KeepIntervalS = 2;
    int KeepCount = 3;
    int UserTimeoutMs = 10000;   // sent data unacknowledged this long ends the connection

    static TNetTimings Quick()
    {
        TNetTimings t;
        t.ConnectTimeoutMs = 2000;
        t.NegotiateMs = 300;
        t.SpareHoldMs = 5000;
        return t;
    }
};
