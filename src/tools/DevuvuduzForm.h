#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kavdex {

// The object list of the Devuvuduz lookup: pasted by the user, one object per
// line; the serial field that starts a lookup is on the service page.
class TFormDevuvuduz : public QDialog {
    Q_OBJECT
public:
    explicit TFormDevuvuduz(QWidget *parent = nullptr);

    [[nodiscard]] QStringList objectList() const;
    void setObjectList(const QStringList &lines);

private:
    QPlainTextEdit *list_ = nullptr;
};

}  // namespace kavdex
