#include "fuzz/FuzzSupport.h"
#include "monitor/EventBufferLayout.h"
#include "monitor/HistoryModel.h"

// The event history from an arbitrary event buffer and write index: input byte 0 picks the
// layout (odd: QEB), bytes 1..4 the write index, the rest is the buffer from position 0.
// Every cell the input reaches is read, then the grid is put in date order.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::InputReader input(kavdex::fuzz::bytesOf(data, size));
    const bool qeb = (input.byte() & 1) != 0;
    const int writeIndex = static_cast<int>(static_cast<quint32>(input.word()) << 16 | input.word());
    kavdex::HistoryModel model;
    model.setLayout(qeb ? kavdex::HistoryLayout::Qeb : kavdex::HistoryLayout::Standard);
    model.showFileHistory(input.rest(), writeIndex, QStringLiteral("fuzz"));
    // The QEB grid has 24575 rows; past the input's blocks they are all erased memory.
    const int rows =
        qeb ? qMin(model.gridRowCount(), static_cast<int>(input.rest().size() / kavdex::kEventRecord16Size) + 2)
            : model.gridRowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model.gridColumnCount(); ++column)
            (void)model.cell(row, column);
    }
    // The newest row is looked for through all 24575 QEB rows, a date read each: under the
    // sanitizers that costs a tenth of a second per input, so it is asked of the standard ring
    // only; the history tests ask it of the QEB grid.
    if (!qeb)
        (void)model.newestGridRow();
    (void)model.cell(model.gridRowCount() - 1, 1);
    return 0;
}
