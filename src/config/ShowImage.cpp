/*
 * Loads a configuration image into the editor model. showImage first clears every check box and
 * moves each radio group to its default partner, so that the image's bits alone decide what ends
 * up set. It then walks the image layout and, for each field in the model's family, decodes every
 * cell with that field's codec into the matching control. Next it writes the no-action mark into
 * the ReturnAction row 1 slots. Last, it reads the schedule rows from the image and runs the
 * schedule check over them.
 */
#include "config/ShowImage.h"

#include "config/ConfigImage.h"
#include "config/EditorModel.h"
#include "config/EditorRules.h"
#include "config/FieldCodecs.h"
#include "config/ImageLayout.h"
#include "config/Schedules.h"
#include "config/ValueLists.h"

namespace kavdex {

namespace {

QString str(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// Shifts the byte at offset right by bit and keeps the lowest bit; e.g. byte 0x05, bit 2 gives 1.
bool bitOf(const ConfigImage &image, int offset, int bit)
{
    return (image.byte(offset) >> bit) & 1;
}

// These are the codecs whose controls are check boxes or radios: resetBoxes clears them and setBox
// writes them.
bool isBoxCodec(FieldCodec codec)
{
    switch (codec) {
    case FieldCodec::Bit:
    case FieldCodec::InvertedBit:
    case FieldCodec::MaskBit:
    case FieldCodec::InvertedMaskBit:
    case FieldCodec::Flag:
    case FieldCodec::RadioByte:
        return true;
    default:
        return false;
    }
}

// The field's first cell uses index 1 on each dimension the field has, or 0 if it has none; each
// later cell's id is this id plus cell.index. A field with no control gives -1.
int firstId(const EditorModel &m, const ImageField &f)
{
    return f.control ? m.id(str(f.control), f.rows > 0 ? 1 : 0, f.cols > 0 ? 1 : 0) : -1;
}

// Boxes start cleared and radio groups at their default partner, so that
// only the image's bits decide.
void resetBoxes(EditorModel &m, EditorFamily family)
{
    for (const ImageField &f : imageLayout()) {
        if (!isBoxCodec(f.codec) || !inFamilies(f.families, family))
            continue;
        const int first = firstId(m, f);
        forEachCell(f, [&](const FieldCell &cell) {
            // Only check boxes are cleared here; radios are left for the choose calls below.
            if (m.control(first + cell.index).kind == ControlKind::Check)
                m.setChecked(first + cell.index, false);
        });
    }
    // Chooses each group's default partner, plus NO for every input row, so a radio whose bit is 0
    // ends up on its partner.
    for (const char *name : {"fORVEL", "rbSmsVolk", "rbAutoarm0", "rbBat0", "rbIN4nc"})
        m.choose(m.id(str(name)));
    for (int i = 1; i <= kInputRows; ++i)
        m.choose(m.id(str("InputNO"), i));
}

// A radio is only ever chosen, never cleared, so an off bit leaves whatever resetBoxes or an
// earlier cell chose.
void setBox(EditorModel &m, int id, bool on)
{
    if (m.control(id).kind == ControlKind::Radio) {
        if (on)
            m.choose(id);
    } else {
        m.setChecked(id, on);
    }
}

void readField(EditorModel &m, const ConfigImage &image, const ImageField &f)
{
    const int first = firstId(m, f);
    forEachCell(f, [&](const FieldCell &cell) {
        const int id = first + cell.index;
        const int value = image.byte(cell.offset);
        switch (f.codec) {
        case FieldCodec::Text:
            m.setText(id, image.text(cell.offset, f.width));
            break;
        case FieldCodec::Index:
            // Byte minus f.add, divided by f.scale with truncation; e.g. byte 12, add 2, scale 5
            // gives index 2.
            m.setItemIndex(id, (value - f.add) / f.scale);
            break;
        case FieldCodec::Position:
            m.setPosition(id, value);
            break;
        case FieldCodec::Bit:
            // For bit codecs f.scale holds the bit number, not a divisor.
            setBox(m, id, bitOf(image, cell.offset, f.scale));
            break;
        case FieldCodec::InvertedBit:
            setBox(m, id, !bitOf(image, cell.offset, f.scale));
            break;
        case FieldCodec::ListBit:
            m.setItemIndex(id, bitOf(image, cell.offset, f.scale) ? 1 : 0);
            break;
        case FieldCodec::MaskBit:
        case FieldCodec::InvertedMaskBit: {
            // Rows are packed eight per byte. Row r reads byte maskByteOffset(f.offset, r-1), bit
            // (r-1)%8, so row 10 reads bit 1. The inverted codec flips the result through the !=
            // comparison.
            const bool bit = bitOf(image, maskByteOffset(f.offset, cell.row - 1), (cell.row - 1) % 8);
            setBox(m, id, bit != (f.codec == FieldCodec::InvertedMaskBit));
            break;
        }
        case FieldCodec::Flag:
            setBox(m, id, value & 1);
            break;
        case FieldCodec::RadioByte:
            setBox(m, id, value != 0);
            break;
        case FieldCodec::OutputMode:
            m.setItemIndex(id, outputModeFromByte(value));
            // Runs for each row right after its mode is set, so that row's dependent controls
            // follow the new mode.
            outputModeChanged(m, cell.row);
            break;
        case FieldCodec::DeafTime:
            m.setItemIndex(id, deafTimeFromByte(cell.row, value));
            break;
        case FieldCodec::Temperature:
            m.setText(id, formatTenths(image.signedWord(cell.offset)));
            break;
        case FieldCodec::ActionCode:
            showActionCode(m, id, value);
            break;
        case FieldCodec::Constant:
            if (id >= 0)
                m.setText(id, QString::number(value));
            break;
        }
    });
}

}  // namespace

// The order matters: boxes are reset before the fields are read, and the schedule check runs last,
// on the rows just decoded.
void showImage(EditorModel &m, const ConfigImage &image)
{
    const EditorFamily family = m.family();
    resetBoxes(m, family);
    for (const ImageField &field : imageLayout()) {
        if (inFamilies(field.families, family))
            readField(m, image, field);
    }
    // Whatever the image held, every ReturnAction slot of row 1 is overwritten with the no-action
    // mark and the colour for action 0.
    for (int k = 1; k <= kSlotCount; ++k) {
        const int cell = m.id(str("ReturnAction"), 1, k);
        m.setText(cell, str(kNoActionMark));
        m.setColour(cell, actionColour(0));
    }
    showSchedules(m, image);
    checkSchedules(m);
}

}  // namespace kavdex
