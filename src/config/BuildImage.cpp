/*
 * Writes the editor model's values into the configuration image. buildImage clears the image,
 * stamps the date and the configuration name, walks the image layout writing each field of the
 * model's family by its codec, then checks and writes the schedules, and finally copies the
 * input-1 ranges. For family Darso, the unsupported options are first forced off in the model
 * itself, so the editor shows what was written.
 */
#include "config/BuildImage.h"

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

// Family 3 modules have none of these functions.
void forceDarsoValues(EditorModel &m)
{
    for (const char *name : {"fUSE_GPRS", "fUSE_ZONE", "fDGG16Z_SMS_OFF", "fANALOG_INPUT_3_ENABLE",
                             "fANALOG_INPUT_4_ENABLE", "fLEDS_OFF", "fGSM_OFF", "CheckBoxCzujka2", "CheckBoxCzujka5"})
        m.setChecked(m.id(str(name)), false);
    m.choose(m.id(str("fDGG16Z")));
    // Each output goes back to mode 0 and outputModeChanged runs, so whatever depends on the mode
    // is updated in the model too.
    for (int j = 1; j <= kOutputCount; ++j) {
        m.setItemIndex(m.id(str("OutputMode"), j), 0);
        outputModeChanged(m, j);
    }
}

void setBit(ConfigImage &image, int offset, int bit, bool on)
{
    // Only sets bits; because clearConfig zeroed the image first, fields that share a byte combine
    // by OR.
    if (on)
        image.setByte(offset, image.byte(offset) | (1 << bit));
}

void writeField(EditorModel &m, ConfigImage &image, const ImageField &f)
{
    // Fields without a control use -1 as the base id. A grid starts at element 1 in each dimension
    // it has, and each cell's id is that first id plus the cell's index.
    const int first = f.control ? m.id(str(f.control), f.rows > 0 ? 1 : 0, f.cols > 0 ? 1 : 0) : -1;
    forEachCell(f, [&](const FieldCell &cell) {
        const int id = first + cell.index;
        switch (f.codec) {
        case FieldCodec::Text:
            image.setText(cell.offset, f.width, m.text(id));
            break;
        case FieldCodec::Index:
            // For example, item index 2 with scale 5 and add 1 stores 11.
            image.setByte(cell.offset, m.itemIndex(id) * f.scale + f.add);
            break;
        case FieldCodec::Position:
            image.setByte(cell.offset, m.position(id));
            break;
        case FieldCodec::Bit:
            setBit(image, cell.offset, f.scale, m.checked(id));
            break;
        case FieldCodec::InvertedBit:
            setBit(image, cell.offset, f.scale, !m.checked(id));
            break;
        case FieldCodec::ListBit:
            setBit(image, cell.offset, f.scale, m.itemIndex(id) == 1);
            break;
        case FieldCodec::MaskBit:
        case FieldCodec::InvertedMaskBit: {
            // The checkbox state, inverted for the inverted kind: a checked box gives true for
            // MaskBit and false for InvertedMaskBit.
            const bool on = m.checked(id) != (f.codec == FieldCodec::InvertedMaskBit);
            // Rows are 1-based: row 10 sets bit 1 of the mask byte that maskByteOffset gives for
            // index 9.
            setBit(image, maskByteOffset(f.offset, cell.row - 1), (cell.row - 1) % 8, on);
            break;
        }
        case FieldCodec::Flag:
        case FieldCodec::RadioByte:
            image.setByte(cell.offset, m.checked(id) ? 1 : 0);
            break;
        case FieldCodec::OutputMode:
            image.setByte(cell.offset, outputModeToByte(m.itemIndex(id)));
            break;
        case FieldCodec::DeafTime:
            image.setByte(cell.offset, deafTimeToByte(cell.row, m.itemIndex(id)));
            break;
        case FieldCodec::Temperature: {
            const int tenths = temperatureTenths(m.text(id));
            // The edit is rewritten with the value actually stored, so the editor and the image
            // agree.
            m.setText(id, formatTenths(tenths));
            image.setWord(cell.offset, tenths);
            break;
        }
        case FieldCodec::ActionCode:
            image.setByte(cell.offset, actionCodeOf(m, id));
            break;
        case FieldCodec::Constant:
            // Constant fields store scale itself and ignore the model.
            image.setByte(cell.offset, f.scale);
            break;
        }
    });
}

}  // namespace

QString dateStamp(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

void buildImage(EditorModel &m, ConfigImage &image, const QDateTime &now)
{
    const EditorFamily family = m.family();
    if (m.family() == EditorFamily::Darso)
        forceDarsoValues(m);
    // Cleared first, so the OR-only bit writes start from zero.
    image.clearConfig();
    image.setText(kDateStampOffset, kDateStampWidth, dateStamp(now));
    image.setText(kConfigNameOffset, kConfigNameWidth, m.configName());
    for (const ImageField &field : imageLayout()) {
        if (inFamilies(field.families, family))
            writeField(m, image, field);
    }
    // Schedules are checked before they are written, and the check logs rows to the model's log.
    checkSchedules(m);
    writeSchedules(m, image);
    // Runs last, so the source bytes being copied already hold their final values.
    for (const ImageCopyRange &copy : kInput1ReturnCopies)
        image.setBytes(copy.to, QByteArrayView(image.data() + copy.from, copy.length));
}

}  // namespace kavdex
