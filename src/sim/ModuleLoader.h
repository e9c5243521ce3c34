#pragma once

#include "sim/LoaderSettings.h"

#include <QByteArray>

namespace kavdex {

// The virtual module's loader and the framed side of its firmware: what it answers to the
// bytes the PC sends after a restart. Not thread-safe; VirtualModule serialises the calls.
class ModuleLoader {
public:
    // The module restarts into its loader; returns what it sends at the end of its boot.
    [[nodiscard]] QByteArray restart(const LoaderSettings &settings);
    // One byte from the PC; returns the module's answer, if this byte completes a request.
    [[nodiscard]] QByteArray feed(char byte, const LoaderSettings &settings);
    // Forgets how many faulty answers were already given.
    void resetFaultCounters() { badChecksumsSent_ = 0; }

    [[nodiscard]] int restarts() const { return restarts_; }
    [[nodiscard]] bool inFirmware() const { return state_ == State::Firmware; }

    // The identification text the loader sends after "R", in its dialect.
    [[nodiscard]] static QByteArray identificationText(const ModuleIdentity &identity);

private:
    enum class State { Off, Loader, Firmware };

    [[nodiscard]] QByteArray identify(const LoaderSettings &settings);
    [[nodiscard]] QByteArray leaveLoader(const LoaderSettings &settings);
    [[nodiscard]] QByteArray answerFrame(const QByteArray &wire, const LoaderSettings &settings);

    State state_ = State::Off;
    QByteArray frame_;
    bool inFrame_ = false;
    bool loggedIn_ = false;
    int badChecksumsSent_ = 0;
    int restarts_ = 0;
};

}  // namespace kavdex
