#pragma once

#include "phones/PhonePrompts.h"
#include "phones/PhoneTableModel.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QTableView;

namespace kavdex {

class PhoneImportWindow;

enum class PhoneTransfer { Read, Write };
// Runs the phone-base read or write of the module through the communication window; true on
// success. The image it moves is the one given to setPhoneBase.
using PhoneBaseLink = std::function<bool(PhoneTransfer transfer)>;

// "Dodatkowe 4000 numerów telefonów / pilotów / tagów sterujących": the 4000-row table with
// search, live check, the phone list file, CSV export, import, and the module's phone base.
class PhoneBaseWindow final : public QDialog {
    Q_OBJECT

public:
    explicit PhoneBaseWindow(QWidget *parent = nullptr);

    // The program's phone-base image: shown on every showing, written before a device write.
    void setPhoneBase(QByteArray *image) { image_ = image; }
    void setLink(PhoneBaseLink link) { link_ = std::move(link); }
    void setImportWindow(PhoneImportWindow *import) { importWindow_ = import; }
    void setPrompts(PhonePrompts prompts) { prompts_ = std::move(prompts); }

    [[nodiscard]] PhoneTableModel &model() { return model_; }
    [[nodiscard]] QTableView *grid() const { return grid_; }

    void readFromDeviceClicked();
    void writeToDeviceClicked();
    void loadFileClicked();
    void saveFileClicked();
    void clearTableClicked();
    void importClicked();
    void exportCsvClicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshSummary();
    void selectRow(int row);
    // "PROSZĘ CZEKAC..." shown while a file is chosen and moved.
    void setWaiting(bool waiting);
    void reportCheck();

    PhoneTableModel model_;
    PhonePrompts prompts_ = standardPhonePrompts();
    PhoneBaseLink link_;
    QByteArray *image_ = nullptr;
    PhoneImportWindow *importWindow_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *search_ = nullptr;
    QLineEdit *welcome_ = nullptr;
    QLineEdit *goodbye_ = nullptr;
    QLabel *occupied_ = nullptr;
    QLabel *found_ = nullptr;
    QLabel *wait_ = nullptr;
};

}  // namespace kavdex
