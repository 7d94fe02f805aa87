/*
 * Cuts the last frame out of the bytes before an FD and sorts it by its two address bytes. The
 * preamble is found first, then a collision is ruled out, and only then are the addresses read.
 * Early exits leave the kind at Malformed.
 */
#include "CivFrames.h"

namespace CivFrames {

TFrame Classify(QByteArrayView framed, std::uint8_t rig, std::uint8_t controller)
{
    TFrame out;
    // Plain char may be signed, and then FE would never compare equal to Preamble.
    auto at = [&](qsizetype i) { return static_cast<unsigned char>(framed[i]); };
    // The frame starts after the last run of two or more FE.
    qsizetype start = -1;
    for (qsizetype i = framed.size() - 1; i >= 1; --i) {
        if (at(i) == Preamble && at(i - 1) == Preamble) {
            start = i + 1;
            break;
        }
    }
    if (start < 0)
        return out;
    qsizetype preamble = start - 2;
    while (preamble > 0 && at(preamble - 1) == Preamble)
        --preamble;
    out.Whole = framed.sliced(preamble).toByteArray();
    const QByteArrayView rest = framed.sliced(start);
    if (rest.contains(static_cast<char>(Collision))) {
        out.Kind = TKind::Collision;
        return out;
    }
    // To, from, and at least the command.
    if (rest.size() < 3)
        return out;
    const auto to = static_cast<unsigned char>(rest[0]);
    const auto from = static_cast<unsigned char>(rest[1]);
    out.Body = rest.sliced(2).toByteArray();
    // With rig 94 and controller E0, FE FE E0 94 03 is a Reply with body 03.
    if (from == controller)
        out.Kind = TKind::Echo;
    else if (from == rig && (to == controller || to == Broadcast))
        out.Kind = TKind::Reply;
    else
        out.Kind = TKind::Foreign;
    return out;
}

}   // namespace CivFrames
