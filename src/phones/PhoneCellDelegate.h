#pragma once

#include <QStyledItemDelegate>

namespace kavdex {

// The grid's cells: finds painted yellow and refused rows red, and an editor that takes only
// what the column accepts and hands every keystroke to the model at once, so that the check
// on key release sees what is being typed.
class PhoneCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit PhoneCellDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

Q_SIGNALS:
    void keyReleased();

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace kavdex
