#include "fuzz/FuzzSupport.h"
#include "link/GsmAnswer.h"

#include <QList>

// The modem's answer to one command: the first input line is the command sent, the following
// complete lines are what came back (each keeps its line feed), the tail is the text after
// the last line feed.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArrayView bytes = kavdex::fuzz::bytesOf(data, size);
    qsizetype end = bytes.indexOf('\n');
    const QByteArrayView command = end < 0 ? bytes : bytes.first(end);
    bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    QList<QByteArray> lines;
    while ((end = bytes.indexOf('\n')) >= 0) {
        lines.append(bytes.first(end + 1).toByteArray() + '\n');
        bytes = bytes.sliced(end + 1);
    }
    const kavdex::GsmReply reply = kavdex::classifyGsmAnswer(lines, bytes, command);
    if (kavdex::gsmAnswerName(reply.answer).isEmpty())
        __builtin_trap();
    return 0;
}
