#pragma once

#include "config/EditorFamily.h"

#include <span>

namespace kavdex {

enum class FieldCodec {
    Text,             // `width` bytes of Windows-1250 text
    Index,            // list item index * scale + add
    Position,         // position of an up-down counter or slider
    Bit,              // bit `bit`: check box ticked or radio button chosen
    InvertedBit,      // bit `bit` set while the check box is NOT ticked
    ListBit,          // bit `bit` holds the list's item index (0 or 1)
    MaskBit,          // 16-bit big-endian mask, bit row - 1
    InvertedMaskBit,  // as MaskBit, set while the box is NOT ticked
    Flag,             // byte 0 or 1 for a check box; bit 0 is read back
    RadioByte,        // byte 1 while the radio button is chosen, else 0
    OutputMode,       // 255 for the first entry, else index - 1
    DeafTime,         // see FieldCodecs.h
    Temperature,      // signed 16-bit tenths from an edit
    ActionCode,       // position of the action cell's text in its list
    Constant,         // a fixed value, shown as decimal text in `control` if given
};

// Families the field belongs to.
enum class FieldFamilies {
    All,
    NotTelmo,   // families 1 to 3 (and the editor before the choice)
    TelmoOnly,  // family 4
};
[[nodiscard]] constexpr bool inFamilies(FieldFamilies families, EditorFamily family)
{
    return families == FieldFamilies::All || (families == FieldFamilies::TelmoOnly) == isQebFamily(family);
}

// One field of the configuration image, or an array of them: row r (1..rows)
// and column c (1..cols) lie at offset + (r - 1) * stride + (c - 1) * colStride.
struct ImageField {
    FieldCodec codec;
    const char *control;  // editor control, or array base name
    int offset;
    int width = 1;  // Text: field width
    int scale = 1;  // Index: multiplier; Bit codecs: bit number; Constant: value
    int add = 0;    // Index: added to the scaled index
    int rows = 0;   // 0: a single control
    int stride = 0;
    int cols = 0;
    int colStride = 0;
    FieldFamilies families = FieldFamilies::All;
};

// Every field that BuildImage writes and ShowImage reads, in offset order.
[[nodiscard]] std::span<const ImageField> imageLayout();

inline constexpr int kConfigNameOffset = 122;
inline constexpr int kConfigNameWidth = 30;
inline constexpr int kScheduleOffset = 4802;
inline constexpr int kScheduleRecordSize = 8;
inline constexpr int kScheduleTrailerOffset = 5018;  // 8 bytes of 0 after the records

// Input 1 has no return event: its alarm values are stored a second time in
// its return slots.
struct ImageCopyRange {
    int from;
    int to;
    int length;
};
inline constexpr ImageCopyRange kInput1ReturnCopies[] = {
    {444, 508, 4},     // action codes
    {572, 812, 15},    // phone
    {1173, 1493, 20},  // SMS text
    {1893, 2917, 64},  // private SMS text
};

}  // namespace kavdex

namespace kavdex {

// One control of a field: its row and column (0 for a single control), the
// offset of its byte, and its position in the field's array of controls.
struct FieldCell {
    int row;
    int col;
    int offset;
    int index;
};

template <typename F>
void forEachCell(const ImageField &field, F &&fn)
{
    const int rows = field.rows > 0 ? field.rows : 1;
    const int cols = field.cols > 0 ? field.cols : 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            fn(FieldCell{field.rows > 0 ? r + 1 : 0, field.cols > 0 ? c + 1 : 0,
                         field.offset + r * field.stride + c * field.colStride, r * cols + c});
        }
    }
}

// A 16-bit big-endian mask: bit n lies in the low byte for n < 8.
[[nodiscard]] constexpr int maskByteOffset(int maskOffset, int bitNumber)
{
    return maskOffset + 1 - bitNumber / 8;
}

}  // namespace kavdex
