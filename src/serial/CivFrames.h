#pragma once
// What a CI-V frame cut at its FD is: a reply of the radio to the panel, the
// echo of the panel's own frame (a CI-V bus hears every frame it sends), a
// collision, or a frame for someone else. Toolkit-free.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace CivFrames {

inline constexpr unsigned char Preamble = 0xFE;
inline constexpr unsigned char Collision = 0xFC;
// Frames to this address (transceive) are for every controller.
inline constexpr unsigned char Broadcast = 0x00;

enum class TKind {
    Reply,   // from the radio to the controller or to all
    Echo,   // sent by the controller itself
    Collision,   // FC in the frame: two senders at once; nothing of it is sure
    Foreign,   // between other stations of the bus
    Malformed,   // no preamble, or no command after the addresses
};

struct TFrame {
    TKind Kind = TKind::Malformed;
    // From the preamble on (the FD not included); stray bytes before the
    // last preamble are not part of it.
    QByteArray Whole;
    // The command, sub-command and data: what the command tables name and cut.
    QByteArray Body;
};

// framed: the bytes before an FD. A frame that lost its end runs into the next
// one's preamble; only the last preamble starts the frame.
TFrame Classify(QByteArrayView framed, std::uint8_t rig, std::uint8_t controller);

}   // namespace CivFrames
