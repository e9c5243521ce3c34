#pragma once

#include "config/CommandSheet.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace kavdex {

// "Wysylanie konfiguracji przy pomocy SMS": the command sheet of the current configuration, from
// which the user picks one SMS, edits it if need be and sends it through the connected module.
class SmsManagerWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMessageLimit = 170;

    explicit SmsManagerWindow(QWidget *parent = nullptr);

    // Replaces the list with the rows of a freshly built sheet.
    void setRows(const std::vector<SheetRow> &rows);
    [[nodiscard]] int rowCount() const;

    void rowClicked(int row);
    void rowDoubleClicked(int row);
    void sendClicked();

Q_SIGNALS:
    // The text to send; the modem window takes it from here.
    void sendRequested(const QString &text);
    // The window closed: the port it sent through is to be closed.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void placeMessage(const QString &text);
    void limitTyping();

    std::vector<SheetRow> rows_;
    QTableWidget *grid_ = nullptr;
    QLabel *parameterLabel_ = nullptr;
    QLineEdit *messageEdit_ = nullptr;
};

}  // namespace kavdex
