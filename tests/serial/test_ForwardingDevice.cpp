/*
 * Checks that a port device relays calls to the device chosen by the name it was opened with, and
 * refuses them when none is chosen. Both tests give the port ownership of a fake local device and
 * keep a reference to it, so the answers can be compared with the fake's own state and call
 * record. The first opens a tty path and runs a table of calls in a fixed order, because later
 * entries rely on what earlier ones left behind. The second never opens the port and expects
 * failures, with the fake left untouched.
 */
#include "FakeSerialDevice.h"
#include "ManualClock.h"
#include "PortDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TForwardedCall {
    const char* Name;
    // Runs the call on the port and says whether the chosen device's answer came back.
    std::function<bool(TSerialDevice& port, TFakeSerialDevice& chosen)> Run;
};

// The port passes every call to the device its name chose, the driver's
// output count included, which decides whether a held line is written on.
TEST(ForwardingDevice, ThePortHandsEveryCallToTheChosenDevice)
{
    TManualClock clock;
    auto owned = std::make_unique<TFakeSerialDevice>(clock);
    // Taken before the move: the port owns the fake from then on, so the reference is valid only
    // as long as the port lives.
    TFakeSerialDevice& fake = *owned;
    TPortDevice port(std::move(owned), nullptr, TNetTimings::Quick());
    ASSERT_EQ(port.Open("/dev/ttyFAKE0"), TSerialError::None);
    ASSERT_EQ(port.Chosen(), &fake);
    // Each answer is given a value of its own, 3 bytes waiting, 42 queued and four different
    // counters, so a default or a mixed-up result does not pass.
    fake.InjectInput("abc");
    fake.OutQueued = 42;
    fake.SetCounters({1, 2, 3, 4});
    // Drops the Open from the record, so that the list compared at the end holds only the calls of
    // the table.
    fake.ClearCalls();

    TLineConfig slow;
    slow.BitRate = 4800;
    // The order counts: GetConfig expects the rate SetConfig stored, InQueue must see "abc" before
    // Read takes it, and PurgeInput comes last because it would throw that input away.
    const std::vector<TForwardedCall> calls = {
        {"SetConfig",
         [&](TSerialDevice& p, TFakeSerialDevice& f) {
             return p.SetConfig(slow) == TSerialError::None && f.CurrentConfig().BitRate == 4800;
         }},
        {"GetConfig",
         [](TSerialDevice& p, TFakeSerialDevice&) {
             TLineConfig got;
             return p.GetConfig(got) == TSerialError::None && got.BitRate == 4800;
         }},
        {"SetQueueSizes",
         [](TSerialDevice& p, TFakeSerialDevice&) { return p.SetQueueSizes(100, 200) == TSerialError::None; }},
        {"PurgeOutput", [](TSerialDevice& p, TFakeSerialDevice&) { return p.PurgeOutput() == TSerialError::None; }},
        {"SetRts", [](TSerialDevice& p, TFakeSerialDevice&) { return p.SetRts(true) == TSerialError::None; }},
        {"SetDtr", [](TSerialDevice& p, TFakeSerialDevice&) { return p.SetDtr(false) == TSerialError::None; }},
        {"Drain", [](TSerialDevice& p, TFakeSerialDevice&) { return p.Drain() == TSerialError::None; }},
        {"Write",
         [](TSerialDevice& p, TFakeSerialDevice& f) {
             TSerialError err;
             return p.Write("xy", 2, err) == 2 && f.Written() == "xy";
         }},
        {"InQueue",
         [](TSerialDevice& p, TFakeSerialDevice&) {
             TSerialError err;
             return p.InQueue(err) == 3;
         }},
        {"Read",
         [](TSerialDevice& p, TFakeSerialDevice&) {
             char buf[8] = {};
             TSerialError err;
             return p.Read(buf, sizeof buf, err) == 3 && std::string(buf, 3) == "abc";
         }},
        {"OutQueue",
         [](TSerialDevice& p, TFakeSerialDevice& f) {
             TSerialError err;
             const int asked = f.OutQueueAsked.load();
             // The asked count must rise by exactly one, which proves the 42 came from the device
             // on this call and was not remembered by the port.
             return p.OutQueue(err) == 42 && f.OutQueueAsked.load() == asked + 1;
         }},
        {"ReadCounters",
         [](TSerialDevice& p, TFakeSerialDevice&) {
             TLineCounters got;
             // Third and fourth of the values 1, 2, 3, 4 set above, so exchanged fields would
             // show.
             return p.ReadCounters(got) && got.Frame == 3 && got.Break == 4;
         }},
        {"PollHandle", [](TSerialDevice& p, TFakeSerialDevice& f) { return p.PollHandle() == f.PollHandle(); }},
        {"PurgeInput", [](TSerialDevice& p, TFakeSerialDevice&) { return p.PurgeInput() == TSerialError::None; }},
    };
    for (const TForwardedCall& call : calls)
        EXPECT_TRUE(call.Run(port, fake)) << call.Name;
    // InQueue, Read, OutQueue, ReadCounters and PollHandle do not appear in this record; their
    // returned values are the proof for them.
    EXPECT_EQ(fake.Ops(), (std::vector<std::string>{"SetConfig", "GetConfig", "SetQueueSizes", "PurgeOutput", "SetRts",
                                                    "SetDtr", "Drain", "Write", "PurgeInput"}));
    port.Close();
    // The fake can still be asked here because closing the port does not destroy the device it
    // owns.
    EXPECT_FALSE(fake.IsOpen());
}

// Before a name chose a device there is none to ask: every call is refused
// as a vanished device's would be, and nothing is opened behind the caller.
TEST(ForwardingDevice, WithoutAChosenDeviceEveryCallAnswersVanished)
{
    TManualClock clock;
    auto owned = std::make_unique<TFakeSerialDevice>(clock);
    TFakeSerialDevice& fake = *owned;
    // Open is deliberately not called, so the port holds a local device but has not chosen it.
    TPortDevice port(std::move(owned), nullptr, TNetTimings::Quick());

    TLineConfig config;
    TLineCounters counters;
    char buf[4];
    const std::vector<std::pair<const char*, std::function<TSerialError()>>> answers = {
        {"GetConfig", [&] { return port.GetConfig(config); }},
        {"SetConfig", [&] { return port.SetConfig(config); }},
        {"SetQueueSizes", [&] { return port.SetQueueSizes(1, 1); }},
        {"PurgeInput", [&] { return port.PurgeInput(); }},
        {"PurgeOutput", [&] { return port.PurgeOutput(); }},
        {"SetRts", [&] { return port.SetRts(true); }},
        {"SetDtr", [&] { return port.SetDtr(true); }},
        {"Drain", [&] { return port.Drain(); }},
    };
    for (const auto& [name, call] : answers)
        EXPECT_EQ(call(), TSerialError::Vanished) << name;
    const std::vector<std::pair<const char*, std::function<long(TSerialError&)>>> counts = {
        {"Write", [&](TSerialError& err) { return port.Write("x", 1, err); }},
        {"Read", [&](TSerialError& err) { return port.Read(buf, sizeof buf, err); }},
        {"InQueue", [&](TSerialError& err) { return port.InQueue(err); }},
        {"OutQueue", [&](TSerialError& err) { return port.OutQueue(err); }},
    };
    for (const auto& [name, call] : counts) {
        // Starts as None, so Vanished can only have been set by the call itself.
        TSerialError err = TSerialError::None;
        EXPECT_EQ(call(err), -1) << name;
        EXPECT_EQ(err, TSerialError::Vanished) << name;
    }
    // This call has no error code to hand back, so false is its whole refusal; PollHandle likewise
    // answers with -1, which is no valid descriptor.
    EXPECT_FALSE(port.ReadCounters(counters));
    EXPECT_EQ(port.PollHandle(), -1);
    EXPECT_FALSE(port.IsOpen());
    // An empty record shows that the refusals came from the port itself, not from asking the
    // closed fake.
    EXPECT_TRUE(fake.Ops().empty());
}

}   // namespace
