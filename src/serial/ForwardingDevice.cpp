/*
 * Each member asks Target() for the device in use and passes its arguments straight through, so
 * the result and any error are that device's own. When there is no target, the two helper
 * templates turn that into TSerialError::Vanished, and the calls that return no TSerialError fall
 * back on false or -1.
 */
#include "ForwardingDevice.h"

namespace {
template <class Call>
TSerialError Forward(TSerialDevice* target, Call call)
{
    return target ? call(*target) : TSerialError::Vanished;
}

// For calls that return a count and report through err: without a target the lambda does not run,
// so nothing else would fill err, and both the code and the -1 are set here.
template <class Call>
long ForwardCount(TSerialDevice* target, TSerialError& err, Call call)
{
    if (!target) {
        err = TSerialError::Vanished;
        return -1;
    }
    return call(*target);
}
}   // namespace

bool TForwardingDevice::IsOpen() const
{
    // Target() is asked once, so the null test and the call that follows use the same pointer.
    TSerialDevice* target = Target();
    return target && target->IsOpen();
}

int TForwardingDevice::PollHandle() const
{
    TSerialDevice* target = Target();
    // poll() skips an entry whose descriptor is negative, so -1 can stand in a poll set.
    return target ? target->PollHandle() : -1;
}

TSerialError TForwardingDevice::GetConfig(TLineConfig& config)
{
    return Forward(Target(), [&](TSerialDevice& d) { return d.GetConfig(config); });
}

TSerialError TForwardingDevice::SetConfig(const TLineConfig& config)
{
    return Forward(Target(), [&](TSerialDevice& d) { return d.SetConfig(config); });
}

TSerialError TForwardingDevice::SetQueueSizes(int input, int output)
{
    return Forward(Target(), [&](TSerialDevice& d) { return d.SetQueueSizes(input, output); });
}

TSerialError TForwardingDevice::PurgeInput()
{
    return Forward(Target(), [](TSerialDevice& d) { return d.PurgeInput(); });
}

TSerialError TForwardingDevice::PurgeOutput()
{
    return Forward(Target(), [](TSerialDevice& d) { return d.PurgeOutput(); });
}

TSerialError TForwardingDevice::SetRts(bool on)
{
    return Forward(Target(), [&](TSerialDevice& d) { return d.SetRts(on); });
}

TSerialError TForwardingDevice::SetDtr(bool on)
{
    return Forward(Target(), [&](TSerialDevice& d) { return d.SetDtr(on); });
}

TSerialError TForwardingDevice::Drain()
{
    return Forward(Target(), [](TSerialDevice& d) { return d.Drain(); });
}

long TForwardingDevice::Write(const char* data, std::size_t count, TSerialError& err)
{
    return ForwardCount(Target(), err, [&](TSerialDevice& d) { return d.Write(data, count, err); });
}

long TForwardingDevice::Read(char* data, std::size_t count, TSerialError& err)
{
    return ForwardCount(Target(), err, [&](TSerialDevice& d) { return d.Read(data, count, err); });
}

long TForwardingDevice::InQueue(TSerialError& err)
{
    return ForwardCount(Target(), err, [&](TSerialDevice& d) { return d.InQueue(err); });
}

long TForwardingDevice::OutQueue(TSerialError& err)
{
    return ForwardCount(Target(), err, [&](TSerialDevice& d) { return d.OutQueue(err); });
}

bool TForwardingDevice::ReadCounters(TLineCounters& counters)
{
    TSerialDevice* target = Target();
    return target && target->ReadCounters(counters);
}
