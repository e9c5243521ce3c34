#include "fuzz/targets/MonitorParserFuzz.h"
#include "monitor/JsonStatusParser.h"

// The JSON messages of QEB modules, one parser for the whole input (the memory dump is
// assembled across messages).
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::MonitorRun run(true);
    kavdex::JsonStatusParser parser;
    run.eachLine(kavdex::fuzz::bytesOf(data, size), [&](const QString &line) { parser.parse(run.core, line); });
    (void)parser.gpsPosition();
    return 0;
}
