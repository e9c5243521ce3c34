/*
 * Maps PTL1 answer status codes to their PTL1_* names for the session log, through a fixed table
 * searched in order.
 */
#include "link/Ptl1Protocol.h"

#include <array>

namespace kavdex {
namespace {

// Pairs a status with its printed name; each name is a string literal that lives for the whole
// program.
struct StatusName {
    Ptl1Status status;
    const char *name;
};

// Holds one name for each Ptl1Status value. Codes between them, such as 8 or 20, have no entry.
constexpr std::array kStatusNames{
    StatusName{Ptl1Status::NoError, "PTL1_ANSWER_NO_ERROR"},
    StatusName{Ptl1Status::Universal, "PTL1_ERROR_UNIVERSAL"},
    StatusName{Ptl1Status::Unknown, "PTL1_ERROR_UNKNOWN"},
    StatusName{Ptl1Status::FrameCrc, "PTL1_ERROR_FRAME_CRC"},
    StatusName{Ptl1Status::VersionNotSupported, "PTL1_ERROR_PTL_VERSION_NOT_SUPPORTED"},
    StatusName{Ptl1Status::DataTypeNotSupported, "PTL1_ERROR_DATA_TYPE_NOT_SUPPORTED"},
    StatusName{Ptl1Status::FrameTypeNotSupported, "PTL1_ERROR_FRAME_TYPE_NOT_SUPPORTED"},
    StatusName{Ptl1Status::FrameBroken, "PTL1_ERROR_FRAME_BROKEN"},
    StatusName{Ptl1Status::RxBufferOverflow, "PTL1_ERROR_FRAME_RX_BUFFER_OVERFLOW"},
    StatusName{Ptl1Status::TxBufferOverflow, "PTL1_ERROR_FRAME_TX_BUFFER_OVERFLOW"},
    StatusName{Ptl1Status::RxTimeout, "PTL1_ERROR_FRAME_RX_TIMEOUT"},
    StatusName{Ptl1Status::CommandUnknown, "PTL1_ERROR_CMD_UNKNOWN"},
    StatusName{Ptl1Status::CommandWrong, "PTL1_ERROR_CMD_WRONG"},
    StatusName{Ptl1Status::NotLoggedIn, "PTL1_ERROR_CMD_NOT_LOGGED_IN"},
    StatusName{Ptl1Status::WhileWrite, "PTL1_ERROR_WHILE_WRITE"},
    StatusName{Ptl1Status::WhileRead, "PTL1_ERROR_WHILE_READ"},
    StatusName{Ptl1Status::WrongPageNumber, "PTL1_ERROR_WRONG_PAGE_NUMBER"},
    StatusName{Ptl1Status::WrongPageSize, "PTL1_ERROR_WRONG_PAGE_SIZE"},
    StatusName{Ptl1Status::CrcError, "PTL1_ERROR_CRC_ERROR"},
    StatusName{Ptl1Status::WrongPassword, "PTL1_ERROR_WRONG_PASSWORD"},
    StatusName{Ptl1Status::DataNotValid, "PTL1_ERROR_DATA_NOT_VALID"},
    StatusName{Ptl1Status::DataNotAvailable, "PTL1_ERROR_DATA_NOT_AVAILABLE"},
};

}  // namespace

QString Ptl1StatusName(int status)
{
    // A linear search on the byte value, so status 131 gives PTL1_ERROR_CMD_NOT_LOGGED_IN. Because
    // the argument is an int, values outside 0..255 such as 300 or -1 never match and get the
    // fallback text.
    for (const StatusName &entry : kStatusNames) {
        if (statusByte(entry.status) == status)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("No error description");
}

}  // namespace kavdex
