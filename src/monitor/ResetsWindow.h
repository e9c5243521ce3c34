#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kavdex {

// "Historia resetów urządzenia": why the module restarted, one line per reset report.
class ResetsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ResetsWindow(QWidget *parent = nullptr);
    void setLines(const QStringList &lines);
    [[nodiscard]] QStringList lines() const;

private:
    QPlainTextEdit *memo_ = nullptr;
};

}  // namespace kavdex
