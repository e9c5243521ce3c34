#pragma once

#include "link/Ptl1Protocol.h"
#include "sim/SampleEvents.h"

#include <QByteArray>
#include <QtGlobal>

namespace kavdex {

enum class LoaderDialect {
    Framed,         // '1': a PTL1 command-2 answer in letter-hex
    SemicolonList,  // 'Z'
    SlashList,      // '/'
};

// Who the virtual module says it is.
struct ModuleIdentity {
    LoaderDialect dialect = LoaderDialect::Framed;
    // As the loader reports it, before normalisation: 1200 is shown as 120. The semicolon
    // list carries it in the first four digits of its serial number, the slash list not at all.
    int platformCode = 1200;
    QByteArray serialNumber = "0000012345";  // ten characters
    quint32 productionDate = 1715947200;     // seconds since 1970: May 2024
    quint8 loaderVersion[3] = {10, 2, 7};
    quint8 firmwareVersion[3] = {4, 1, 22};
    char responseTime = '5';
    char firmwarePresent = kFlagYes;
    char configurationPresent = kFlagYes;
    char passwordSet = kFlagNo;
    QByteArray password = "9152";
    char firmwareProtocol = kLoaderFramed;  // or kLoaderSemicolonList: the byte stream, after the loader is left
    // Reported by a byte-stream firmware when the loader is left: where the sample ring of the
    // module's memories takes its next record.
    quint8 eventWriteIndex = kSampleRingWriteIndex;
};

// Switches that make the loader misbehave in the ways the session must survive.
struct LoaderFaults {
    bool noStx = false;                  // no start mark after a reset
    bool silentAfterAsk = false;         // nothing after "R"
    bool shortIdentification = false;    // three characters only
    int badIdentificationChecksums = 0;  // this many framed identifications with a wrong checksum
    bool unknownProtocol = false;        // an unknown protocol character
    bool restartOnLeave = false;         // restarts (STX right after ETX) when the loader is left
    bool noEtx = false;                  // never leaves the loader
};

struct LoaderSettings {
    ModuleIdentity identity;
    LoaderFaults faults;
    int answerDelayMs = 2;  // from a request to the first byte of its answer
};

}  // namespace kavdex
