#pragma once

#include "link/CommunicationWindow.h"

#include <QObject>
#include <QPushButton>
#include <QTimer>

namespace kavdex {

// Presses the communication window's "&Zamknij" as soon as its session has ended: the window
// stays open after a session until the user closes it.
class SessionCloser : public QObject {
public:
    explicit SessionCloser(CommunicationWindow &comm) : comm_(comm)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            auto *close = comm_.findChild<QPushButton *>(QStringLiteral("CloseButton"));
            if (comm_.isVisible() && close && close->isEnabled())
                close->click();
        });
        timer_.start();
    }

private:
    CommunicationWindow &comm_;
    QTimer timer_;
};

}  // namespace kavdex
