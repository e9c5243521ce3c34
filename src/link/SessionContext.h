#pragma once

#include "link/DeviceInfo.h"
#include "link/LinkAction.h"
#include "link/Ptl1Frame.h"
#include "link/SessionLog.h"

#include <QByteArray>

namespace kavdex {

class LinkPrimitives;
class SessionView;
struct TransferJob;

inline constexpr char kStoppedByUserText[] = "Przerwano przez użytkownika";

// The device password before the user gives one.
inline constexpr char kDefaultDevicePassword[] = "9152";
inline constexpr int kDevicePasswordSize = 4;

// What one attempt of a session knows, shared by its steps and by the operation it runs.
struct SessionContext {
    SessionContext(LinkPrimitives &primitives, SessionLog &sessionLog, SessionView &sessionView)
        : link(primitives), log(sessionLog), view(sessionView)
    {
    }

    LinkPrimitives &link;
    SessionLog &log;
    SessionView &view;
    LinkAction action = LinkAction::AskFirmware;
    Ptl1Decoder decoder;  // the last decoded answer, read by every report
    DeviceInfo device;
    QByteArray password = kDefaultDevicePassword;
    QByteArray identification;
    quint8 tokenCounter = 0;
    quint8 requestToken = 0;  // token of the last request sent
    bool stop = false;
    bool firmwareUploaded = false;
    TransferJob *job = nullptr;  // the buffers and values of the transfer, from the starting window

    [[nodiscard]] ErrorLineContext errorContext() const;
    void info(const QString &label, const QString &value) { log.DisplayInfo(label, value); }
    void error(const QString &message) { log.DisplayError(message, errorContext()); }
    // The one line of a stop by the user. The half-received answer it cut short is
    // noise to the user, so its raw bytes are shown only with the debug echo on.
    void stoppedByUser();
    // Wraps and sends a request (bytes 0..n-2), remembering its token for the reports.
    void sendRequest(QByteArrayView frameWithoutCrc);
    // Decodes the frame at the end of the text received by the primitives.
    void decodeReceived(bool forceLetterHex = false);
};

}  // namespace kavdex
