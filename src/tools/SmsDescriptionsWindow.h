#pragma once

#include <QDialog>

class QTableWidget;

namespace kavdex {

// "Opisy SMSów": the fixed control commands with their comments, for reading.
class SmsDescriptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SmsDescriptionsWindow(QWidget *parent = nullptr);

    [[nodiscard]] QTableWidget *table() const { return table_; }

private:
    QTableWidget *table_ = nullptr;
};

}  // namespace kavdex
