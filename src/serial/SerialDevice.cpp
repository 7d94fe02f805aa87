/*
 * Maps an errno value to the device layer's own error set, so that callers can tell causes apart
 * without platform codes; a code without a case of its own becomes Other.
 */
#include "SerialDevice.h"

#include <cerrno>

TSerialError ErrorFromErrno(int err)
{
    switch (err) {
    case 0: return TSerialError::None;
    case ENOENT:
    case ENOTDIR: return TSerialError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS: return TSerialError::Permission;
    case EBUSY: return TSerialError::Busy;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Compiled only where the two values differ, since duplicate case labels are an error.
    case EWOULDBLOCK:
#endif
        return TSerialError::WouldBlock;
    case EIO:
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case EBADF: return TSerialError::Vanished;
    case EINVAL:
    case ENOTTY:
    case ENOTSUP: return TSerialError::Unsupported;
    default: return TSerialError::Other;
    }
}
