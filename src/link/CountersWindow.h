#pragma once

#include "link/TransferJob.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace kavdex {

class CommunicationWindow;

// "Liczniki wejsc": the five input counters as read from the module, to be edited and written back.
class CountersWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CountersWindow(CommunicationWindow &comm, QWidget *parent = nullptr);

    // The main window's counters button: reads the counters and, when the session succeeds,
    // shows them.
    void readAndShow();
    void showCounters(const std::array<QString, kCounterCount> &values);
    [[nodiscard]] std::array<QString, kCounterCount> counters() const;

private:
    void saveClicked();

    CommunicationWindow &comm_;
    std::array<QLineEdit *, kCounterCount> EditCounter{};
    QLabel *errorLabel_ = nullptr;
};

}  // namespace kavdex
