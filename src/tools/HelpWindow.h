#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kavdex {

// "Pomoc": the text of one help topic.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Empties the text, then shows the topic's lines.
    void prepare(int topic);
    [[nodiscard]] QString text() const;

private:
    QPlainTextEdit *memo_ = nullptr;
};

}  // namespace kavdex
