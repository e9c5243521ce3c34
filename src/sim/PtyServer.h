#pragma once

#include <QString>

#include <atomic>

namespace kavdex {

class TickClock;
class VirtualModule;

// Serves a virtual module on a pseudo-terminal, so that any program that opens the
// terminal's path as a serial port talks to the module.
class PtyServer {
public:
    PtyServer(VirtualModule &module, TickClock &clock);
    ~PtyServer();
    PtyServer(const PtyServer &) = delete;
    PtyServer &operator=(const PtyServer &) = delete;

    // Creates the terminal in raw mode; false with a message when the system refuses.
    [[nodiscard]] bool open(QString *error);
    [[nodiscard]] QString path() const { return path_; }

    // Relays bytes both ways until stop becomes true.
    void serve(const std::atomic<bool> &stop);
    // One round: waits at most maxWaitMs for bytes from the program, feeds them to the
    // module and sends whatever answers are due. When the module's line fault hangs the line
    // up, the terminal is closed under the program and a new one is opened (path() may change).
    void step(int maxWaitMs);

private:
    void sendDue();
    void hangUp();

    VirtualModule &module_;
    TickClock &clock_;
    int master_ = -1;
    // Held open so that the master side keeps working while no program has the port open.
    int slave_ = -1;
    bool attached_ = false;
    QString path_;
};

}  // namespace kavdex
