/*
 * Walks the static image layout for two families. It checks that each field names a known control
 * and that no two fields claim the same byte or bit. Byte claims are keyed by offset, and bit
 * claims by 100000 plus offset times eight plus bit, all in one map. That catches exact duplicates
 * and also bits and whole bytes overlapping in either order. Each claimed byte must also lie
 * before the date stamp or between offset 152 and the schedule area.
 */
#include "config/ConfigImage.h"
#include "config/EditorModel.h"
#include "config/ImageLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace kavdex {
namespace {

bool isBitCodec(FieldCodec codec)
{
    // These are the codecs that write a single bit rather than whole bytes.
    return codec == FieldCodec::Bit || codec == FieldCodec::InvertedBit || codec == FieldCodec::ListBit
           || codec == FieldCodec::MaskBit || codec == FieldCodec::InvertedMaskBit;
}

// A typo in an offset shows up as two fields claiming the same byte or bit.
TEST(ImageLayout, FieldsOfAFamilyNeverShareABitAndStayInTheirArea)
{
    const EditorModel model;
    for (const EditorFamily family : {EditorFamily::Varno, EditorFamily::Telmo}) {
        std::map<int, std::string> bytes;  // offset -> field, or offset * 8 + bit + 100000 for bits
        for (const ImageField &f : imageLayout()) {
            if (!inFamilies(f.families, family))
                continue;
            if (f.control) {
                // Array fields are looked up at row 1 and column 1, so one lookup covers scalar,
                // row and grid fields.
                ASSERT_GE(model.id(QString::fromLatin1(f.control), f.rows > 0 ? 1 : 0, f.cols > 0 ? 1 : 0), 0)
                    << f.control;
            }
            forEachCell(f, [&](const FieldCell &cell) {
                const std::string name =
                    std::string(f.control ? f.control : "constant") + "#" + std::to_string(cell.index);
                std::vector<int> claims;
                if (isBitCodec(f.codec)) {
                    const bool mask = f.codec == FieldCodec::MaskBit || f.codec == FieldCodec::InvertedMaskBit;
                    // Mask codecs pack rows into bits, so row r uses bit (r-1)%8 of the byte that
                    // maskByteOffset gives for it; row 10, for example, is bit 1. Other bit codecs
                    // use f.scale as the bit at the cell's offset.
                    const int offset = mask ? maskByteOffset(f.offset, cell.row - 1) : cell.offset;
                    const int bit = mask ? (cell.row - 1) % 8 : f.scale;
                    claims.push_back(100000 + offset * 8 + bit);
                    // A bit may not sit in a byte that a field already claimed whole.
                    EXPECT_EQ(bytes.count(offset), 0U) << name << " sets a bit in a byte field at " << offset;
                } else {
                    // Text fields span their width, temperatures take two bytes and every other
                    // codec takes one.
                    const int width = f.codec == FieldCodec::Text          ? f.width
                                      : f.codec == FieldCodec::Temperature ? 2
                                                                           : 1;
                    for (int o = cell.offset; o < cell.offset + width; ++o) {
                        claims.push_back(o);
                        for (int bit = 0; bit < 8; ++bit)
                            EXPECT_EQ(bytes.count(100000 + o * 8 + bit), 0U) << name << " over a bit at " << o;
                    }
                }
                for (const int claim : claims) {
                    // The claim is turned back into a byte offset for the area check and the
                    // messages.
                    const int offset = claim >= 100000 ? (claim - 100000) / 8 : claim;
                    EXPECT_TRUE(offset < kDateStampOffset || (offset >= 152 && offset < kScheduleOffset)) << name;
                    // emplace refuses a key that is already present, and the existing owner is
                    // named in the message.
                    const auto [it, inserted] = bytes.emplace(claim, name);
                    EXPECT_TRUE(inserted) << name << " and " << it->second << " at " << offset;
                }
            });
        }
    }
}

}  // namespace
}  // namespace kavdex
