#pragma once

#include <QByteArray>

namespace kavdex {

struct ModuleMemories;
struct TransferSwitches;

// The module's side of the byte-stream exchanges: the loader's checked firmware upload ("B",
// two characters per byte, "EE"), and the firmware's memory commands, password clearing and
// the counter service it announces with an ETX when the program stays silent after the loader.
class ByteStreamPeer {
public:
    ByteStreamPeer(ModuleMemories &memories, TransferSwitches &switches);

    // A reset: every exchange in progress is forgotten.
    void reset();
    // The firmware announced its counter service.
    void announceService() { state_ = State::Service; }
    [[nodiscard]] bool uploading() const { return state_ == State::LoaderUpload; }
    [[nodiscard]] bool midExchange() const { return state_ != State::Idle && state_ != State::Service; }
    [[nodiscard]] bool serviceOpen() const { return state_ == State::Service || state_ == State::CounterWrite; }
    // One byte from the PC; returns the module's answer (often nothing).
    [[nodiscard]] QByteArray feed(char byte, bool inLoader);

    // Silence after leaving the loader before the firmware announces it.
    static constexpr int kServiceAnnounceMs = 300;

private:
    enum class State { Idle, Password, Data, Service, CounterWrite, LoaderUpload };

    [[nodiscard]] QByteArray loaderByte(char byte);
    [[nodiscard]] QByteArray firmwareByte(char byte);
    [[nodiscard]] QByteArray serviceByte(char byte);
    [[nodiscard]] QByteArray dataByte(char byte);

    ModuleMemories &memories_;
    TransferSwitches &switches_;
    State state_ = State::Idle;
    quint8 command_ = 0;
    QByteArray collected_;
    qint64 position_ = 0;  // bytes of the data phase so far
    QByteArray staged_;
    int highDigit_ = -1;
    int endMarks_ = 0;
};

}  // namespace kavdex
