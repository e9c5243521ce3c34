/*
 * Maps a PTL1 answer status number to its symbolic name with a linear search of a constant table.
 * The codes fall in three ranges: 0–7, 21–23 and 129–139.
 */
#include "link/Ptl1Status.h"

#include <array>

namespace kavdex {
namespace {

struct StatusName {
    int code;
    const char *name;
};

// The search does not rely on the table's order. If a code appeared twice, the first entry would
// win.
constexpr std::array kStatusNames{
    StatusName{0, "PTL1_ANSWER_NO_ERROR"},
    StatusName{1, "PTL1_ERROR_UNIVERSAL"},
    StatusName{2, "PTL1_ERROR_UNKNOWN"},
    StatusName{3, "PTL1_ERROR_FRAME_CRC"},
    StatusName{4, "PTL1_ERROR_PTL_VERSION_NOT_SUPPORTED"},
    StatusName{5, "PTL1_ERROR_DATA_TYPE_NOT_SUPPORTED"},
    StatusName{6, "PTL1_ERROR_FRAME_TYPE_NOT_SUPPORTED"},
    StatusName{7, "PTL1_ERROR_FRAME_BROKEN"},
    StatusName{21, "PTL1_ERROR_FRAME_RX_BUFFER_OVERFLOW"},
    StatusName{22, "PTL1_ERROR_FRAME_TX_BUFFER_OVERFLOW"},
    StatusName{23, "PTL1_ERROR_FRAME_RX_TIMEOUT"},
    StatusName{129, "PTL1_ERROR_CMD_UNKNOWN"},
    StatusName{130, "PTL1_ERROR_CMD_WRONG"},
    StatusName{131, "PTL1_ERROR_CMD_NOT_LOGGED_IN"},
    StatusName{132, "PTL1_ERROR_WHILE_WRITE"},
    StatusName{133, "PTL1_ERROR_WHILE_READ"},
    StatusName{134, "PTL1_ERROR_WRONG_PAGE_NUMBER"},
    StatusName{135, "PTL1_ERROR_WRONG_PAGE_SIZE"},
    StatusName{136, "PTL1_ERROR_CRC_ERROR"},
    StatusName{137, "PTL1_ERROR_WRONG_PASSWORD"},
    StatusName{138, "PTL1_ERROR_DATA_NOT_VALID"},
    StatusName{139, "PTL1_ERROR_DATA_NOT_AVAILABLE"},
};

}  // namespace

QString Ptl1StatusName(int status)
{
    for (const StatusName &entry : kStatusNames) {
        if (entry.code == status)
            return QString::fromLatin1(entry.name);
    }
    // Any number not in the table, such as 8 or 140, gets this text instead of a name.
    return QStringLiteral("No error description");
}

}  // namespace kavdex
