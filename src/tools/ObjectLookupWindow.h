#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace kavdex {

// The object list of the Devuvuduz lookup: pasted by the user, one object per
// line; the serial field that starts a lookup is on the service page.
class ObjectLookupWindow : public QDialog {
    Q_OBJECT
public:
    explicit ObjectLookupWindow(QWidget *parent = nullptr);

    [[nodiscard]] QStringList objectList() const;
    void setObjectList(const QStringList &lines);

private:
    QPlainTextEdit *list_ = nullptr;
};

}  // namespace kavdex
