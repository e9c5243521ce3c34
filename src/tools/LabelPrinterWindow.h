#pragma once

#include "base/WorkerThread.h"
#include "tools/LabelPrinter.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;

namespace kavdex {

// The label printer of the service page: the system's printers with a label printer chosen,
// and a test label sent raw to the chosen one.
class LabelPrinterWindow final : public QDialog {
    Q_OBJECT
public:
    struct Printers {
        QStringList names;
        QString defaultName;
    };
    using PrinterSource = std::function<Printers()>;
    using Notice = std::function<void(QWidget *parent, const QString &text)>;

    explicit LabelPrinterWindow(QWidget *parent = nullptr);
    ~LabelPrinterWindow() override;

    // The system's printers unless set (tests give their own).
    void setPrinterSource(PrinterSource source) { printerSource_ = std::move(source); }
    void setLabelFiles(const QStringList &candidates) { labelFiles_ = candidates; }
    void setNotices(Notice error, Notice information);

    // What activation does: fill an empty list, select the default, prefer a label printer.
    void activate();
    [[nodiscard]] QString selectedPrinter() const;
    [[nodiscard]] QString status() const;
    [[nodiscard]] bool printing() const { return worker_ != nullptr; }
    void printClicked();

Q_SIGNALS:
    void printed(bool ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void finishPrint(const LabelPrintResult &result);

    PrinterSource printerSource_;
    QStringList labelFiles_;
    Notice errorBox_;
    Notice informationBox_;
    QListWidget *list_ = nullptr;
    QLabel *status_ = nullptr;
    std::unique_ptr<WorkerThread> worker_;
};

}  // namespace kavdex
