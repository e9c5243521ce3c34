/*
 * Builds the terminal dialog and routes its buttons to the module through the host's callbacks.
 * Widget state feeds the pure helpers in TerminalAlgorithms, and their results go back into
 * widgets or into writes for the port. The log has two halves that must stay in step: logModel_
 * counts lines and enforces the limit, and logMemo_ shows them, so every append and trim touches
 * both. Search state lives in search_ and is reset whenever the needle or the copy memo's text
 * changes. Every host callback may be unset, and an unset callback makes its action do nothing.
 */
#include "monitor/TerminalWindow.h"

#include "base/ScreenFit.h"
#include "base/Cp1250.h"
#include "monitor/MonitorDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace kavdex {

namespace {

// Logged before each send from the command field or the SMS button, so those commands stand out in
// the log.
const QString kCommandHeader = QStringLiteral("========== COMMAND FROM PC ==========");
const QByteArray kCommandModeOn = QByteArrayLiteral("AT+1\r\n");
const QByteArray kCommandModeOff = QByteArrayLiteral("AT+0\r\n");
// Passed as the second member of a write; writes that need no pause carry 0.
constexpr int kCommandPauseMs = 500;
// The Ctrl-Z byte that closes an SMS body.
constexpr char kSmsEnd = 0x1A;

// Buttons that only put their caption into the command edit.
const QStringList &presetCommands()
{
    // Each preset becomes a button whose caption only fills commandEdit_; nothing is sent until
    // the user presses Send.
    static const QStringList presets{
        QStringLiteral("AT+TASK=254"),
        QStringLiteral("AT+CPIN?"),
        QStringLiteral("AT+CREG?"),
        QStringLiteral("AT+CSQ"),
        QStringLiteral("AT+HTTPDATA=20000,20000"),
        QStringLiteral("AT+HTTPACTION=1"),
        QStringLiteral("AT+HTTPREAD=10000"),
        QStringLiteral("AT+HTTPINIT"),
        QStringLiteral("AT+HTTPTERM"),
        QStringLiteral("AT+CMGS=\""),
        QStringLiteral("ATD"),
        QStringLiteral("ATH"),
        QStringLiteral("AT+CHUP"),
        QStringLiteral("AT+HTTPPARA=\"URL\",\"http://update.orvel.pl/Xch/UpD.php\""),
    };
    return presets;
}

const QStringList &searchKeywords()
{
    // Fills keywordList_; a click puts the word into the search field.
    static const QStringList words{
        QStringLiteral("+!E"),  QStringLiteral("+!F"),  QStringLiteral("+!H"),     QStringLiteral("-ACK"),
        QStringLiteral("ATD"),  QStringLiteral("CFUN"), QStringLiteral("CIPOPEN"), QStringLiteral("CIPSEND"),
        QStringLiteral("CLIP"), QStringLiteral("CMGF"), QStringLiteral("CMGR"),    QStringLiteral("CPIN"),
        QStringLiteral("CPSI"), QStringLiteral("-FIN"), QStringLiteral("-NAK"),    QStringLiteral("NETOPEN"),
        QStringLiteral("OK"),   QStringLiteral("ORVH"), QStringLiteral("ORVR"),    QStringLiteral("ORVS"),
    };
    return words;
}

QPushButton *button(const QString &caption, QWidget *parent)
{
    // Inside a QDialog, push buttons default to autoDefault, and Enter in a line edit would then
    // also press one; turning it off lets Enter in commandField_ fire only returnPressed.
    auto *b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *field(const char *name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// No wrapping keeps one text block per visible line, which trimLog's block counting and the
// double-click pick rely on.
QPlainTextEdit *memo(const char *name, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

}  // namespace

// A separate top-level window that stays above others; the memo row gets stretch 1, so it takes
// any extra height.
TerminalWindow::TerminalWindow(QWidget *parent) : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TterminalForm"));
    setWindowTitle(QStringLiteral("ORVEL debug terminal 1.1"));
    auto *layout = new QVBoxLayout(scrollingContents(*this));
    layout->addWidget(buildCommands());
    layout->addWidget(buildMemos(), 1);
    layout->addWidget(buildTools());
    resizeScrollingWindow(*this, QSize(1100, 700));
}

QWidget *TerminalWindow::buildCommands()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    commandField_ = field("commandField", QStringLiteral("AT+"), box);
    smsBodyField_ = field("smsBodyField", QStringLiteral("SMS BODY"), box);
    commandEdit_ = field("commandEdit", QStringLiteral("AT"), box);
    byteField_ = field("byteField", QStringLiteral("0x1A"), box);
    crlfBox_ = new QCheckBox(QStringLiteral("+CRLF"), box);
    crlfBox_->setObjectName(QStringLiteral("cbCRLF"));
    // CRLF is appended by default to what the Send button sends.
    crlfBox_->setChecked(true);
    showAllBox_ = new QCheckBox(QStringLiteral("Pokaż wszystko"), box);
    showAllBox_->setObjectName(QStringLiteral("cbShowAll"));
    showGpsBox_ = new QCheckBox(QStringLiteral("GPS"), box);
    showGpsBox_->setObjectName(QStringLiteral("cbShowGps"));
    showGpsBox_->setChecked(true);

    auto *sendButton = button(QStringLiteral("Wyślij"), box);
    auto *smsButton = button(QStringLiteral("SMS body"), box);
    auto *sendEditButton = button(QStringLiteral("Send"), box);
    auto *byteButton = button(QStringLiteral("Send byte"), box);
    auto *dumpButton = button(QStringLiteral("Dump"), box);
    auto *requestButton = button(QStringLiteral("Request IE"), box);
    auto *nmeaButton = button(QStringLiteral("NMEA CKS"), box);
    // Enter in the command field does the same as its button.
    connect(commandField_, &QLineEdit::returnPressed, this, &TerminalWindow::sendCommandFieldClicked);
    connect(sendButton, &QPushButton::clicked, this, &TerminalWindow::sendCommandFieldClicked);
    connect(smsButton, &QPushButton::clicked, this, &TerminalWindow::sendSmsBodyClicked);
    connect(sendEditButton, &QPushButton::clicked, this, &TerminalWindow::sendCommandEditClicked);
    connect(byteButton, &QPushButton::clicked, this, &TerminalWindow::sendByteClicked);
    // Sends one raw 0x01 byte with no pause.
    connect(dumpButton, &QPushButton::clicked, this, [this] { send({{QByteArray(1, '\x01'), 0}}); });
    connect(requestButton, &QPushButton::clicked, this, [this] { send({{QByteArrayLiteral("AT+NVMGET\r\n"), 0}}); });
    connect(nmeaButton, &QPushButton::clicked, this, &TerminalWindow::nmeaChecksumClicked);

    grid->addWidget(commandField_, 0, 0, 1, 3);
    grid->addWidget(sendButton, 0, 3);
    grid->addWidget(smsBodyField_, 0, 4, 1, 2);
    grid->addWidget(smsButton, 0, 6);
    grid->addWidget(commandEdit_, 1, 0, 1, 3);
    grid->addWidget(sendEditButton, 1, 3);
    grid->addWidget(crlfBox_, 1, 4);
    grid->addWidget(nmeaButton, 1, 5);
    grid->addWidget(byteField_, 2, 0);
    grid->addWidget(byteButton, 2, 1);
    grid->addWidget(dumpButton, 2, 2);
    grid->addWidget(requestButton, 2, 3);
    grid->addWidget(showAllBox_, 2, 4);
    grid->addWidget(showGpsBox_, 2, 5);
    // Presets fill rows from 3 downward, seven to a row, so fourteen presets take rows 3 and 4.
    int column = 0;
    int row = 3;
    for (const QString &preset : presetCommands()) {
        // Captions over 24 characters show their first 22 and an ellipsis, and the tooltip keeps
        // the whole command; a 23-character preset is shown as it is.
        auto *b = button(preset.size() > 24 ? preset.left(22) + QStringLiteral("…") : preset, box);
        b->setToolTip(preset);
        connect(b, &QPushButton::clicked, this, [this, preset] { commandEdit_->setText(preset); });
        grid->addWidget(b, row, column);
        if (++column == 7) {
            column = 0;
            ++row;
        }
    }
    return box;
}

QWidget *TerminalWindow::buildMemos()
{
    auto *box = new QWidget(this);
    auto *layout = new QHBoxLayout(box);
    // Adds a column at stretch 3: the widget on top, then its buttons in one row.
    const auto column = [&](QWidget *top, QList<QPushButton *> buttons) {
        auto *v = new QVBoxLayout;
        v->addWidget(top, 1);
        auto *row = new QHBoxLayout;
        for (QPushButton *b : buttons)
            row->addWidget(b);
        v->addLayout(row);
        layout->addLayout(v, 3);
    };
    logMemo_ = memo("logMemo", box);
    copyMemo_ = memo("copyMemo", box);
    gpsMemo_ = memo("gpsMemo", box);
    // Mouse events reach the viewport and not the QPlainTextEdit itself, so the filter must sit on
    // the viewports for eventFilter to see double-clicks.
    logMemo_->viewport()->installEventFilter(this);
    copyMemo_->viewport()->installEventFilter(this);

    auto *clearLog = button(QStringLiteral("^^^ Wyczyść okno ^^^"), box);
    auto *copyLogToClipboard = button(QStringLiteral("^^^ Kopiuj so schowka ^^^"), box);
    auto *fillCopy = button(QStringLiteral(">>>>>>>> Kopiuj >>>>>>>>"), box);
    auto *clearCopy = button(QStringLiteral("^^^ Wyczyść okno ^^^"), box);
    auto *copyToClipboard = button(QStringLiteral("^^^ Kopiuj do schowka ^^^"), box);
    // Both model and widget are emptied, so later trims count from the same zero.
    connect(clearLog, &QPushButton::clicked, this, [this] {
        logMemo_->clear();
        logModel_.clear();
    });
    connect(copyLogToClipboard, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(logMemo_->toPlainText()); });
    connect(fillCopy, &QPushButton::clicked, this, &TerminalWindow::fillCopyMemoClicked);
    connect(clearCopy, &QPushButton::clicked, copyMemo_, &QPlainTextEdit::clear);
    connect(copyToClipboard, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(copyMemo_->toPlainText()); });
    column(logMemo_, {clearLog, copyLogToClipboard, fillCopy});
    column(copyMemo_, {clearCopy, copyToClipboard});

    auto *right = new QVBoxLayout;
    statusGrid_ = new QTableWidget(kTerminalStatusRows, 1, box);
    statusGrid_->setObjectName(QStringLiteral("statusGrid"));
    statusGrid_->horizontalHeader()->setStretchLastSection(true);
    statusGrid_->horizontalHeader()->hide();
    statusGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statusGrid_->setWordWrap(false);
    // Rows are sized to one line of the font plus 4 pixels.
    statusGrid_->verticalHeader()->setDefaultSectionSize(statusGrid_->fontMetrics().height() + 4);
    // Every cell gets an item up front, so mirror and the double-click handler can use item()
    // without checking for null.
    for (int row = 0; row < kTerminalStatusRows; ++row)
        statusGrid_->setItem(row, 0, new QTableWidgetItem);
    // A double-click copies that status row into the log, in both the model and the widget.
    connect(statusGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        logModel_.add(statusGrid_->item(row, 0)->text());
        logMemo_->appendPlainText(statusGrid_->item(row, 0)->text());
    });
    right->addWidget(statusGrid_, 2);
    right->addWidget(gpsMemo_, 1);
    layout->addLayout(right, 3);
    return box;
}

QWidget *TerminalWindow::buildTools()
{
    auto *box = new QWidget(this);
    auto *layout = new QHBoxLayout(box);
    searchField_ = field("searchField", QString(), box);
    // Key presses here are caught in eventFilter to restart the search.
    searchField_->installEventFilter(this);
    keywordList_ = new QListWidget(box);
    keywordList_->setObjectName(QStringLiteral("keywordList"));
    keywordList_->addItems(searchKeywords());
    keywordList_->setMaximumHeight(60);
    connect(keywordList_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        searchField_->setText(item->text());
        // A new needle starts from the top of the copy memo.
        search_.reset();
    });
    auto *searchButton = button(QStringLiteral("Szukaj"), box);
    auto *topButton = button(QStringLiteral("Wróć na początek"), box);
    connect(searchButton, &QPushButton::clicked, this, &TerminalWindow::searchClicked);
    connect(topButton, &QPushButton::clicked, this, &TerminalWindow::searchFromTopClicked);
    hexInput_ = field("hexInput", QString(), box);
    hexOutput_ = field("hexOutput", QString(), box);
    auto *hexButton = button(QStringLiteral("Text To HEX -->"), box);
    connect(hexButton, &QPushButton::clicked, this, &TerminalWindow::textToHexClicked);
    progressPanel_ = new QLabel(QStringLiteral("WAIT...."), box);
    progressPanel_->setObjectName(QStringLiteral("progressPanel"));
    progressPanel_->hide();
    auto *showMonitor = button(QStringLiteral("SHOW MONITOR"), box);
    auto *closeMonitor = button(QStringLiteral("CLOSE MONITOR"), box);
    auto *close = button(QStringLiteral("CLOSE"), box);
    // Unset host callbacks are skipped.
    connect(showMonitor, &QPushButton::clicked, this, [this] {
        if (host_.showMonitor)
            host_.showMonitor();
    });
    // Asks the host to close the monitor, then hides this window too.
    connect(closeMonitor, &QPushButton::clicked, this, [this] {
        if (host_.closeMonitor)
            host_.closeMonitor();
        hide();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    // Left-to-right order of the bottom tool row.
    for (QWidget *w :
         std::initializer_list<QWidget *>{searchField_, keywordList_, searchButton, topButton, hexInput_, hexButton,
                                          hexOutput_, progressPanel_, showMonitor, closeMonitor, close})
        layout->addWidget(w);
    return box;
}

// A key press in the search field only resets the search and is passed on, so typing still works.
// A double-click on either memo puts the whole line under the pointer into commandEdit_, ready to
// resend, and is consumed so the memo does not also select a word.
bool TerminalWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == searchField_ && event->type() == QEvent::KeyPress)
        search_.reset();
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == logMemo_->viewport() || watched == copyMemo_->viewport())) {
        QPlainTextEdit *source = watched == logMemo_->viewport() ? logMemo_ : copyMemo_;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        commandEdit_->setText(source->cursorForPosition(mouse->position().toPoint()).block().text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The model decides first. When a line would push it past kLimit, the model has already emptied
// itself, the widget is cleared to match, and that line is not shown.
void TerminalWindow::appendLog(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (logModel_.add(line))
            logMemo_->appendPlainText(line);
        else
            logMemo_->clear();
    }
}

// The model returns how many lines it dropped, and the same number of blocks is cut from the top
// of the widget. Example: 50 lines with 40 to keep drops 10, so the cursor selects from the start
// of block 0 to the start of block 10 and removes them.
void TerminalWindow::trimLog()
{
    const int dropped = logModel_.trimTo(logMemoKeepLines(logMemo_->height(), logMemo_->font().pointSize()));
    if (dropped == 0)
        return;
    QTextCursor cursor(logMemo_->document()->firstBlock());
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, dropped);
    cursor.removeSelectedText();
}

// Works in both directions: the check boxes are written into the feed for the monitor to read, and
// status rows and GPS text come back from it. Only cells and GPS text that differ are set, so
// unchanged ones are not reset. The feed's log lines are taken and left empty, so each batch is
// appended once.
void TerminalWindow::mirror(TerminalFeed &feed)
{
    feed.showAll = showAllBox_->isChecked();
    feed.showGps = showGpsBox_->isChecked();
    for (int row = 0; row < kTerminalStatusRows; ++row) {
        QTableWidgetItem *item = statusGrid_->item(row, 0);
        if (item->text() != feed.statusRows[static_cast<size_t>(row)])
            item->setText(feed.statusRows[static_cast<size_t>(row)]);
    }
    const QString gps = feed.gpsMemo.join(QLatin1Char('\n'));
    if (gpsMemo_->toPlainText() != gps)
        gpsMemo_->setPlainText(gps);
    appendLog(std::exchange(feed.logLines, {}));
}

bool TerminalWindow::showAll() const
{
    return showAllBox_->isChecked();
}

bool TerminalWindow::showGps() const
{
    return showGpsBox_->isChecked();
}

// Does nothing when the host gives no send callback.
void TerminalWindow::send(std::vector<MonitorLink::Write> writes)
{
    if (host_.send)
        host_.send(std::move(writes));
}

void TerminalWindow::logHeader()
{
    appendLog({kCommandHeader});
}

// The mode-on write goes first with its pause, then the header is logged, then the command follows
// with CRLF, encoded in Windows-1250.
void TerminalWindow::sendCommandFieldClicked()
{
    if (commandField_->text().isEmpty())
        return;
    send({{kCommandModeOn, kCommandPauseMs}});
    logHeader();
    send({{toCp1250(commandField_->text()) + "\r\n", 0}});
}

// The body goes out with Ctrl-Z after it, then the mode-off string, each with the pause.
void TerminalWindow::sendSmsBodyClicked()
{
    if (commandField_->text().isEmpty())
        return;
    send({{kCommandModeOn, kCommandPauseMs}});
    logHeader();
    send({{toCp1250(smsBodyField_->text()) + kSmsEnd, kCommandPauseMs}, {kCommandModeOff, kCommandPauseMs}});
}

// The text goes to the monitor's own log through logLine, not into this window's log memo, and it
// is sent with CRLF only when the box is checked.
void TerminalWindow::sendCommandEditClicked()
{
    const QString text = commandEdit_->text();
    if (host_.logLine)
        host_.logLine(text);
    send({{toCp1250(text) + (crlfBox_->isChecked() ? QByteArrayLiteral("\r\n") : QByteArray()), 0}});
}

// Example: "$1a" logs "Byte sent: 0x1A" and sends the single byte 26.
void TerminalWindow::sendByteClicked()
{
    const quint8 byte = byteFieldValue(byteField_->text());
    appendLog({byteSentText(byte)});
    send({{QByteArray(1, static_cast<char>(byte)), 0}});
}

// Replaces the edit's text with the checksum, not appending it.
void TerminalWindow::nmeaChecksumClicked()
{
    commandEdit_->setText(nmeaChecksum(commandEdit_->text()));
}

void TerminalWindow::textToHexClicked()
{
    hexOutput_->setText(textToHex(hexInput_->text()));
}

// Focus moves to the copy memo so the selection is visible. Plain-text offsets serve directly as
// document positions. A miss selects nothing and sends the next search back to the top.
void TerminalWindow::searchClicked()
{
    if (searchField_->text().isEmpty())
        return;
    copyMemo_->setFocus();
    const std::optional<TerminalSearch::Hit> hit = search_.find(copyMemo_->toPlainText(), searchField_->text());
    if (!hit)
        return;
    QTextCursor cursor(copyMemo_->document());
    cursor.setPosition(static_cast<int>(hit->start));
    cursor.setPosition(static_cast<int>(hit->start + hit->length), QTextCursor::KeepAnchor);
    copyMemo_->setTextCursor(cursor);
}

// Resets the search and moves the copy memo's cursor to the start.
void TerminalWindow::searchFromTopClicked()
{
    search_.reset();
    copyMemo_->moveCursor(QTextCursor::Start);
}

// The copy memo's text is replaced, so any saved search position would be stale and is reset
// first. Without a logCopy callback the memo is emptied.
void TerminalWindow::fillCopyMemoClicked()
{
    search_.reset();
    const QStringList lines = host_.logCopy ? host_.logCopy() : QStringList();
    copyMemo_->setPlainText(lines.join(QLatin1Char('\n')));
    progressPanel_->hide();
}

}  // namespace kavdex
