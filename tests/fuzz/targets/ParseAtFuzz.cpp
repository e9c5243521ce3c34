#include "fuzz/targets/MonitorParserFuzz.h"
#include "monitor/AtStatusParser.h"

// The AT-style status lines of the standard families, one parser for the whole input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kavdex::fuzz::setUpQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kavdex::fuzz::MonitorRun run(false);
    kavdex::AtStatusParser parser;
    run.eachLine(kavdex::fuzz::bytesOf(data, size), [&](const QString &line) { parser.parse(run.core, line); });
    return 0;
}
