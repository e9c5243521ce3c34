#pragma once

#include "link/Ptl1Protocol.h"

#include <QtGlobal>

namespace kavdex {

// A framed transfer: pages firstPage..endPage-1, page p at buffer offset (p - firstPage) * pageSize.
struct PagePlan {
    quint8 command = 0;
    quint8 parameter = 0;
    int firstPage = 0;
    int endPage = 0;
    int pageSize = 0;

    [[nodiscard]] int pageCount() const { return endPage - firstPage; }
    [[nodiscard]] int byteCount() const { return pageCount() * pageSize; }
    [[nodiscard]] bool writes() const { return command == kPtl1WritePage; }
};

// The same transfer on a module with byte-stream firmware.
struct ByteStreamPlan {
    quint8 command = 0;
    int byteCount = 0;  // the block size the starting window sets
    bool writes = false;
};

enum class TransferBuffer { Image, PhoneBase };

struct TransferPlan {
    PagePlan framed;
    ByteStreamPlan byteStream;
    TransferBuffer buffer = TransferBuffer::Image;
};

// The image offsets of the two texts logged after a configuration read.
inline constexpr int kProgrammingDateOffset = 103;
inline constexpr int kProgrammingDateWidth = 19;
inline constexpr int kConfigFileNameOffset = 122;
inline constexpr int kConfigFileNameWidth = 30;

}  // namespace kavdex
