#pragma once

#include "sim/LineFaults.h"
#include "sim/LineTestSignal.h"
#include "sim/LoaderSettings.h"
#include "sim/ModuleLoader.h"
#include "sim/ModuleMemories.h"
#include "sim/ModemSwitches.h"
#include "sim/ModuleTransfers.h"
#include "sim/StatusScript.h"
#include "sim/TransferSwitches.h"

#include <QByteArray>
#include <QByteArrayView>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace kavdex {

// Switches of the virtual module's behaviour.
struct VirtualModuleSettings {
    // From the release of reset until the loader's start mark.
    int bootDelayMs = 50;
    // A loader that hears nothing from the PC this long after its start mark runs the
    // firmware, which reports its status on its own (configured modules only).
    int firmwareStartMs = 1000;
    bool qebStatus = false;  // JSON messages instead of status snapshots
    StatusFault statusFault = StatusFault::None;
    // The TIP-RING test firmware: while the line is open and out of reset the module streams
    // its one-bit samples of a 1 kHz tone instead of answering.
    bool lineTestFirmware = false;
};

// The module's side of the serial line as a state machine: bytes and the reset line go
// in, answers come out, each due at a moment of the caller's clock. Safe to share
// between threads; one port at a time may be attached.
class VirtualModule {
public:
    explicit VirtualModule(VirtualModuleSettings settings = {});

    [[nodiscard]] VirtualModuleSettings settings() const;
    void setSettings(const VirtualModuleSettings &settings);
    // Who the loader says the module is, and the faults it shows.
    [[nodiscard]] LoaderSettings loaderSettings() const;
    void setLoaderSettings(const LoaderSettings &settings);
    // Faults of the line during an operation; setting them starts their count again.
    [[nodiscard]] LineFaults lineFaults() const;
    void setLineFaults(const LineFaults &faults);
    // When the line fault was first played, on the clock of the port that heard it.
    [[nodiscard]] std::optional<qint64> lineFaultStruckMs() const;
    // The line went away under the open port; it is back once that port has been closed.
    [[nodiscard]] bool lineHungUp() const;
    // Faults and pacing of the transfers.
    [[nodiscard]] TransferSwitches transferSwitches() const;
    void setTransferSwitches(const TransferSwitches &switches);
    // The module's memories; the flags of the loader's identity follow them.
    [[nodiscard]] ModuleMemories memories() const;
    void setMemories(const ModuleMemories &memories);

    // The SIM, the network and the errors of the modem behind the modem passage.
    [[nodiscard]] ModemSwitches modemSwitches() const;
    void setModemSwitches(const ModemSwitches &switches);
    // Every SMS the modem sent, oldest first.
    [[nodiscard]] std::vector<SentSms> sentSms() const;
    [[nodiscard]] bool inModemMode() const;
    // Every command the modem received, oldest first.
    [[nodiscard]] std::vector<QByteArray> modemCommands() const;

    // Exclusive use, as a real line gives it: false while another port is attached.
    [[nodiscard]] bool attach(qint64 nowMs = 0);
    void detach();

    // False when the bytes were lost to a line that went away as they were written.
    bool feed(QByteArrayView bytes, qint64 nowMs);
    // The RTS line: while it is asserted the module is held in reset; its release starts the loader.
    void setResetLine(bool asserted, qint64 nowMs);

    // Up to maxBytes of the answers that are due by nowMs.
    [[nodiscard]] QByteArray takeOutput(qint64 nowMs, qsizetype maxBytes);
    [[nodiscard]] bool hasOutput(qint64 nowMs) const;
    // When the next answer byte becomes due, if any is pending.
    [[nodiscard]] std::optional<qint64> nextOutputMs() const;
    // Drops the answers due by nowMs (the PC side's purge); later ones are still to come.
    void discardOutput(qint64 nowMs);

    // How often the module has started its loader (resets, and restarts of its own).
    [[nodiscard]] int restarts() const;
    [[nodiscard]] bool inFirmware() const;
    [[nodiscard]] bool heldInReset() const;
    // The firmware runs and reports its status (see VirtualModuleSettings::firmwareStartMs).
    [[nodiscard]] bool reportingStatus() const;

private:
    struct Pending {
        qint64 dueMs;
        QByteArray bytes;
        bool announcement = false;  // dropped when the program speaks first
    };

    void restart(qint64 nowMs);
    void queue(qint64 dueMs, QByteArray bytes);
    void feedByte(char byte, qint64 nowMs);
    void feedTransfers(char byte, qint64 nowMs);
    void sendAnswer(QByteArray bytes, qint64 nowMs);
    // An answer of the operation, through the line fault when it strikes this answer.
    void sendOperationAnswer(QByteArray bytes, qint64 nowMs);
    [[nodiscard]] bool lineFaultStrikes() const;
    void memoriesFromIdentity();
    void identityFromMemories();
    void followLineTest(bool resetAsserted, qint64 nowMs);
    // When the status output starts or its next line is due, if it runs or will run.
    [[nodiscard]] std::optional<qint64> nextStatusMs() const;
    void queueStatus(qint64 nowMs);
    void feedCommand(char byte, qint64 nowMs);

    mutable std::mutex mutex_;
    VirtualModuleSettings settings_;
    bool attached_ = false;
    bool heldInReset_ = false;
    char previous_ = 0;
    std::deque<Pending> output_;
    LoaderSettings loaderSettings_;
    ModuleLoader loader_;
    TransferSwitches switches_;
    ModuleMemories memories_;
    ModuleTransfers transfers_{memories_, switches_};
    qint64 bytesSinceAnswer_ = 0;
    LineFaults lineFaults_;
    int operationAnswers_ = 0;  // since the last reset
    bool lineFaultPlayed_ = false;
    std::optional<qint64> lineFaultStruckMs_;
    bool stalled_ = false;
    bool hangUpOnWrite_ = false;
    bool hungUp_ = false;
    qint64 lineFreeUs_ = 0;
    qint64 lastByteMs_ = 0;
    bool quietBeforeZ_ = false;
    bool announcePending_ = false;
    qint64 announceDueMs_ = 0;
    LineTestSignal lineTest_;
    // The firmware's own output: starts when the loader stays unspoken to.
    // A module on the bench is already running when the first port opens.
    qint64 firmwareStartsMs_ = 0;
    bool pcSpoke_ = false;
    std::optional<StatusScript> status_;
    qint64 statusStartMs_ = 0;
    QByteArray commandLine_;
};

}  // namespace kavdex
