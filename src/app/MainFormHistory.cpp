/*
 * Connects the history window to device reads and to histories found in opened files. Its read
 * callback runs an event-buffer session and then passes the image bytes, the communication
 * window's write index and the device info to deviceEventBufferRead.
 */
#include "app/MainForm.h"

#include "link/SerialCommForm.h"
#include "monitor/HistoryExport.h"
#include "monitor/HistoryForm.h"

#include <algorithm>

namespace kavdex {

void TForm1::setHistoryForm(ThistoryForm *history)
{
    historyForm_ = history;
    history->setQebMode(qebMode_);
    history->setReadEventBuffer([this](qsizetype byteCount) -> std::optional<EventBufferRead> {
        // The session asks for the full byteCount; only the view passed on is capped at the image
        // size.
        if (!runLink(LinkAction::ReadEventBuffer, static_cast<int>(byteCount)))
            return std::nullopt;
        const ConfigImage &image = document_.image();
        return deviceEventBufferRead(QByteArrayView(image.data(), std::min<qsizetype>(byteCount, image.size())),
                                     lastEventWriteIndex(), commForm_ ? commForm_->lastDevice() : DeviceInfo{});
    });
}

// Without a communication window the write index is 0.
int TForm1::lastEventWriteIndex() const { return commForm_ ? commForm_->eventWriteIndex() : 0; }

void TForm1::historyButtonClick()
{
    if (!historyForm_)
        return;
    // The port is passed on first because the history window's reads go through the communication
    // window.
    if (commForm_)
        commForm_->setPortName(comPortName_);
    historyForm_->setQebMode(qebMode_);
    historyForm_->exec();
}

void TForm1::showOpenedHistory(const QByteArray &history)
{
    if (!historyForm_)
        return;
    historyForm_->setQebMode(qebMode_);
    historyForm_->showFileHistory(history, lastEventWriteIndex(), document_.configName());
}

}  // namespace kavdex
