#pragma once
// A device that hands every call to the device in use and answers as a
// vanished one while there is none. The port's choice by name and the network
// device's live connection both stand on it, so neither repeats the other's
// forwarding and no call is left out of either.
#include "SerialDevice.h"

class TForwardingDevice : public TSerialDevice {
public:
    bool IsOpen() const override;
    int PollHandle() const override;

    TSerialError GetConfig(TLineConfig& config) override;
    TSerialError SetConfig(const TLineConfig& config) override;
    TSerialError SetQueueSizes(int input, int output) override;

    TSerialError PurgeInput() override;
    TSerialError PurgeOutput() override;
    TSerialError SetRts(bool on) override;
    TSerialError SetDtr(bool on) override;
    TSerialError Drain() override;

    long Write(const char* data, std::size_t count, TSerialError& err) override;
    long Read(char* data, std::size_t count, TSerialError& err) override;
    long InQueue(TSerialError& err) override;
    long OutQueue(TSerialError& err) override;
    bool ReadCounters(TLineCounters& counters) override;

protected:
    // Where the calls go; null while there is no device in use.
    virtual TSerialDevice* Target() const = 0;
};
