#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kavdex {

// "Pomoc": the text of one help topic.
class TFormHelp : public QDialog {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget *parent = nullptr);

    // Empties the text, then shows the topic's lines.
    void prepare(int topic);
    [[nodiscard]] QString text() const;

private:
    QPlainTextEdit *memo_ = nullptr;
};

}  // namespace kavdex
