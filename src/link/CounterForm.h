#pragma once

#include "link/TransferJob.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace kavdex {

class TSerialCommForm;

// "Liczniki wejsc": the five input counters as read from the module, to be edited and written back.
class TFormCounter final : public QDialog {
    Q_OBJECT
public:
    explicit TFormCounter(TSerialCommForm &comm, QWidget *parent = nullptr);

    // The main window's counters button: reads the counters and, when the session succeeds,
    // shows them.
    void ReadAndShow();
    void showCounters(const std::array<QString, kCounterCount> &values);
    [[nodiscard]] std::array<QString, kCounterCount> counters() const;

private:
    void SaveButtonClick();

    TSerialCommForm &comm_;
    std::array<QLineEdit *, kCounterCount> EditCounter{};
};

}  // namespace kavdex
