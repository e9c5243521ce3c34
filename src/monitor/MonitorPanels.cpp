/*
 * Builds the monitor window's widgets once and then paints single display items onto them. The
 * build methods register each value widget in a lookup by item name: icons in iconLabels_ and text
 * values in labels_. The gauges and the grid cells are reached through their own members.
 * mirrorItem takes an item name and value from the display model and finds the widget through
 * those lookups, or through the "sg[row,column]" form for grid cells. Items that match no widget
 * are dropped. The two panels and the grid are built side by side, and the family layout later
 * shows only one of them.
 */
#include "base/ScreenFit.h"
#include "monitor/AtStatusTables.h"
#include "monitor/HealthChart.h"
#include "monitor/MonitorWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The monitor window's controls and how the model's items are drawn on them.
namespace kavdex {

namespace {

// Logical size of every input/output icon; its label gets two extra pixels so the picture has a
// small margin.
constexpr int kIconSize = 16;
// Pixel widths of the grid's columns, one entry per column in column order.
constexpr int kGridWidths[kGridColumns] = {240, 220, 460};
// Hint text the model gives when an item has no data; an output with this hint gets the no-data
// picture instead of a relay picture.
const QString kNoData = QStringLiteral("Brak danych");

// The pictures of the icon sets, by the index the model gives.
QString iconFile(const QString &item, const QString &value, const QString &hint)
{
    // Picked with the model's value bounded to 0..2, so "5" shows the last picture and a
    // non-number, which toInt turns into 0, shows the first.
    static const char *const inputState[] = {"input-nodata", "input-alarm", "input-quiet"};
    // Only a value of exactly 1 picks the second picture in this set and in the two below; any
    // other value, including a non-number, picks the first.
    static const char *const arming[] = {"arm-none", "arm-armed"};
    static const char *const mark[] = {"mark-none", "mark-set"};
    static const char *const relay[] = {"relay-closed", "relay-open"};
    const int index = value.toInt();
    // Fallback name; every branch below overwrites it.
    const char *name = "input-nodata";
    // The suffix tests run before the "out" prefix test, so an item ending in ".arm" or ".icon3"
    // gets those sets whatever it starts with.
    if (item.endsWith(QLatin1String(".arm")))
        name = arming[index == 1 ? 1 : 0];
    else if (item.endsWith(QLatin1String(".icon3")))
        name = mark[index == 1 ? 1 : 0];
    else if (item.startsWith(QLatin1String("out")))
        name = hint == kNoData ? "input-nodata" : relay[index == 1 ? 1 : 0];
    else
        name = inputState[qBound(0, index, 2)];
    // The picture is looked up in the Qt resource system under the chosen name.
    return QStringLiteral(":/monitor-icons/%1.svg").arg(QLatin1String(name));
}

}  // namespace

// Creates a value label showing "?" until the model first sends a value. It registers the label in
// labels_ under its object name so mirrorItem can find it. A name used twice keeps only the later
// label in the lookup.
QLabel *MonitorWindow::addLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("?"), parent);
    label->setObjectName(QLatin1String(name));
    labels_.insert(QLatin1String(name), label);
    return label;
}

// Lays out the whole dialog: the banners, then either the panels or the grid, then the buttons and
// the status line. The chart sits to the right of all of these. Every widget that mirrorModel and
// mirrorItem touch is created here, so this must run before anything reads those members.
void MonitorWindow::buildWindow()
{
    // The outer layout is installed on the widget that scrollingContents returns for this dialog,
    // not set directly on the dialog.
    auto *outer = new QHBoxLayout(scrollingContents(*this));
    auto *main = new QVBoxLayout;
    // Shown until data arrives; mirrorModel later drives its visibility, text and background
    // colour.
    waitingBanner_ = new QLabel(QStringLiteral("Oczekiwanie na dane"), this);
    waitingBanner_->setObjectName(QStringLiteral("waitingBanner"));
    waitingBanner_->setAlignment(Qt::AlignCenter);
    waitingBanner_->setAutoFillBackground(true);
    // Hidden at first; mirrorModel shows it when the model reports the device as not configured.
    notConfiguredBanner_ = new QLabel(QStringLiteral(" Urządzenie nie jest skonfigurowane !"), this);
    notConfiguredBanner_->setObjectName(QStringLiteral("notConfiguredBanner"));
    notConfiguredBanner_->hide();
    main->addWidget(waitingBanner_);
    main->addWidget(notConfiguredBanner_);

    // Holds the input/output list and the status panels; applyFamilyLayout shows it or the grid,
    // never both.
    panels_ = new QWidget(this);
    auto *panelsLayout = new QHBoxLayout(panels_);
    panelsLayout->setContentsMargins(0, 0, 0, 0);
    panelsLayout->addWidget(buildInputsAndOutputs());
    panelsLayout->addWidget(buildStatusPanels(), 1);
    main->addWidget(panels_, 1);

    // Every cell gets an empty item up front, because mirrorItem only writes into cells that
    // already have one.
    grid_ = new QTableWidget(kGridRows, kGridColumns, this);
    grid_->setObjectName(QStringLiteral("sg"));
    // Read-only; clicking a cell is handled elsewhere and does not edit it.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    for (int column = 0; column < kGridColumns; ++column) {
        grid_->setColumnWidth(column, kGridWidths[column]);
        for (int row = 0; row < kGridRows; ++row)
            grid_->setItem(row, column, new QTableWidgetItem);
    }
    // The filter catches key presses on the grid for the terminal key sequence.
    grid_->installEventFilter(this);
    grid_->hide();
    main->addWidget(grid_, 1);
    main->addWidget(buildButtons());

    auto *status = new QHBoxLayout;
    receivedLabel_ = new QLabel(QStringLiteral("?"), this);
    receivedLabel_->setObjectName(QStringLiteral("StatusBar1"));
    activityLabel_ = new QLabel(this);
    activityLabel_->setObjectName(QStringLiteral("LabelR"));
    status->addWidget(receivedLabel_);
    status->addWidget(activityLabel_, 1);
    main->addLayout(status);
    // The controls keep their natural width; the chart beside them takes the rest, and its
    // room stays empty while it is hidden, so that showing or hiding it moves none of them.
    outer->addLayout(main, 0);
    // Added after the controls, so it sits at index 1 of the outer layout.
    chart_ = new HealthChart(this);
    chart_->setMinimumWidth(380);
    outer->addWidget(chart_, 1);
    // A stretch at index 2 with factor 0. It takes no room while the chart is shown, and it can be
    // given stretch to fill the chart's place while the chart is hidden.
    outer->addStretch(0);
}

// Builds the input and output list. Each row has its icons, its name and a use counter, and each
// icon and counter is registered under its item name for mirrorItem.
QWidget *MonitorWindow::buildInputsAndOutputs()
{
    auto *box = new QGroupBox(QStringLiteral("Wejścia / wyjścia"), this);
    auto *grid = new QGridLayout(box);
    // Rows as close as the icons allow keep the list of 23 within a laptop screen's height.
    grid->setVerticalSpacing(2);
    // Makes one icon label. It registers the label in iconLabels_ under the item name, which
    // mirrorItem checks before any other lookup.
    const auto icon = [&](const QString &item, int row, int column) {
        auto *label = new QLabel(box);
        label->setObjectName(item);
        label->setFixedSize(kIconSize + 2, kIconSize + 2);
        iconLabels_.insert(item, label);
        grid->addWidget(label, row, column);
    };
    // Input i goes in grid row i, so row 0 stays empty.
    for (int i = 1; i <= kMonitorInputs; ++i) {
        icon(inputItem(i, "state"), i, 0);
        icon(inputItem(i, "arm"), i, 1);
        icon(inputItem(i, "icon3"), i, 2);
        // A fixed name label, not registered, so no model item can change it.
        grid->addWidget(new QLabel(monitorInputName(i), box), i, 3);
        // The counter shows "-" until its item arrives; it is registered in labels_, not as an
        // icon.
        auto *count = new QLabel(QStringLiteral("-"), box);
        labels_.insert(inputItem(i, "count"), count);
        grid->addWidget(count, i, 4);
    }
    for (int o = 1; o <= kMonitorOutputs; ++o) {
        // Output o goes in row kMonitorInputs + 1 + o, so row kMonitorInputs + 1 stays empty as a
        // gap between the two lists.
        const int row = kMonitorInputs + 1 + o;
        grid->addWidget(new QLabel(monitorOutputName(o), box), row, 3);
        // Outputs have only a state icon, in column 0; columns 1 and 2 stay empty on their rows.
        icon(outputItem(o, "state"), row, 0);
        auto *count = new QLabel(QStringLiteral("-"), box);
        labels_.insert(outputItem(o, "count"), count);
        grid->addWidget(count, row, 4);
    }
    return box;
}

// Builds the right-hand column: the power, GSM and device groups, the extra rows appended to those
// groups, the clip label and the event memo.
QWidget *MonitorWindow::buildStatusPanels()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adds a titled group with one caption and value label per row and returns its grid so the
    // caller can append more rows after the last one.
    const auto group = [&](const QString &title,
                           std::initializer_list<std::pair<const char16_t *, const char *>> rows) {
        auto *g = new QGroupBox(title, box);
        auto *form = new QGridLayout(g);
        // Each value stands right after its caption.
        form->setColumnStretch(1, 1);
        int row = 0;
        for (const auto &[caption, name] : rows) {
            form->addWidget(new QLabel(QString::fromUtf16(caption), g), row, 0);
            // The value label is created through addLabel, so the name in each pair is the model
            // item that fills it.
            form->addWidget(addLabel(name, g), row++, 1);
        }
        layout->addWidget(g);
        return form;
    };
    group(QStringLiteral("Zasilanie"), {{u"AC:", "ac"},
                                        {u"AC skuteczne:", "acSkuteczne"},
                                        {u"Akumulator:", "accu"},
                                        {u"Analog 3:", "analog3"},
                                        {u"Analog 4:", "analog4"},
                                        {u"Fendrik RSSI:", "temperature"},
                                        {u"Temperatura 1:", "LabelTLevel1"},
                                        {u"Temperatura 2:", "labelTLevel2"}});
    QGridLayout *gsm = group(QStringLiteral("Telefon GSM"), {{u"SIM:", "sim"},
                                                             {u"Sieć:", "creg"},
                                                             {u"Poziom:", "csq"},
                                                             {u"GPRS:", "gprs"},
                                                             {u"APN:", "apn"},
                                                             {u"Serwer:", "server"}});
    // The signal-level gauge runs from 0 to 31; mirrorItem sets it from the "csqGauge" item.
    csqGauge_ = new QProgressBar(box);
    csqGauge_->setObjectName(QStringLiteral("csqGauge"));
    csqGauge_->setRange(0, 31);
    // rowCount() is the first free row, so the gauge goes under the last GSM row and spans both
    // columns.
    gsm->addWidget(csqGauge_, gsm->rowCount(), 0, 1, 2);
    QGridLayout *module = group(QStringLiteral("Urządzenie"), {{u"Test okresowy:", "testPeriod"},
                                                               {u"Zegar:", "DateTimeLabel"},
                                                               {u"Czas pracy:", "WorkingTimeLabel"},
                                                               {u"Centrala:", "centralkaLabel"},
                                                               {u"Linia:", "LabelLine"},
                                                               {u"Reset liczników:", "fLabelOutputReset"}});
    // This caption is clickable; the event filter underlines it on hover and opens the reset
    // history when it is released.
    resetCaption_ = new QLabel(QStringLiteral("Przyczyna resetu urządzenia:"), box);
    resetCaption_->setObjectName(QStringLiteral("resetCaption"));
    resetCaption_->installEventFilter(this);
    module->addWidget(resetCaption_, module->rowCount(), 0);
    // addWidget on the line above has already grown rowCount(). With six rows, for example, the
    // caption went to row 6 and rowCount() is now 7, so 7 - 1 puts the value on the caption's row.
    module->addWidget(addLabel("labelReset", box), module->rowCount() - 1, 1);
    historyUsage_ = new QProgressBar(box);
    historyUsage_->setObjectName(QStringLiteral("historyUsage"));
    // The event-memory gauge runs from 0 to 199; mirrorItem sets it from the "historyUsage" item.
    historyUsage_->setRange(0, 199);
    module->addWidget(new QLabel(QStringLiteral("Pamięć zdarzeń:"), box), module->rowCount(), 0);
    // Same row arithmetic as for the reset row above.
    module->addWidget(historyUsage_, module->rowCount() - 1, 1);
    QLabel *clip = addLabel("clipNumber", box);
    // Emptied so that mirrorModel keeps it hidden until the model flags it visible or gives it
    // text.
    clip->setText(QString());
    clip->setWordWrap(true);
    layout->addWidget(clip);
    memoHistory_ = new QPlainTextEdit(box);
    memoHistory_->setObjectName(QStringLiteral("MemoHistory"));
    memoHistory_->setReadOnly(true);
    // The memo is read-only, and its key presses go through the event filter for the terminal key
    // sequence.
    memoHistory_->installEventFilter(this);
    layout->addWidget(memoHistory_, 1);
    return box;
}

QWidget *MonitorWindow::buildButtons()
{
    // Two rows, the module's commands above the window's own, so that the monitor fits the
    // width of a small laptop screen beside its chart.
    auto *box = new QWidget(this);
    // Two rows stacked in one box.
    auto *rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *deviceRow = new QHBoxLayout;
    auto *windowRow = new QHBoxLayout;
    rows->addLayout(deviceRow);
    rows->addLayout(windowRow);
    // The add lambda captures this pointer by reference. Reassigning it later moves every button
    // added after that point into the second row.
    QHBoxLayout *layout = deviceRow;
    // Makes one button and connects its click to the given member. autoDefault is off so that
    // Enter in the dialog does not press a button.
    const auto add = [&](const QString &caption, const char *name, void (MonitorWindow::*handler)()) {
        auto *b = new QPushButton(caption, box);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        layout->addWidget(b);
        return b;
    };
    add(QStringLiteral("Restart urządzenia"), "restartButton", &MonitorWindow::restartClicked);
    syncButton_ = add(QStringLiteral("Synchronizuj czas"), "syncButton", &MonitorWindow::synchroniseClockClicked);
    selfTestButton_ = add(QStringLiteral("SELF TEST"), "selfTestButton", &MonitorWindow::selfTestClicked);
    tagsButton_ = add(QStringLiteral("Dodaj TAGi"), "tagsButton", &MonitorWindow::addTagsClicked);
    firmwareButton_ = add(QStringLiteral("&Firmware"), "firmwareButton", &MonitorWindow::firmwareClicked);
    sendForAnalysisButton_ =
        add(QStringLiteral("  Wyślij dane do analizy  "), "sendButton", &MonitorWindow::sendForAnalysisClicked);
    // Fills the rest of the device row; ServerUpload's label changes are shown here.
    labelTcpSent_ = new QLabel(box);
    labelTcpSent_->setObjectName(QStringLiteral("LabelTcpSent"));
    layout->addWidget(labelTcpSent_, 1);
    layout = windowRow;
    add(QStringLiteral("Wyczyść okno"), "clearEventsButton", &MonitorWindow::clearEventsClicked);
    add(QStringLiteral("Zapisz log"), "saveLogButton", &MonitorWindow::saveLogClicked);
    rawButton_ = add(QStringLiteral("Zapisz surowe dane"), "saveRawButton", &MonitorWindow::saveRawClicked);
    add(QStringLiteral("Wykres"), "chartButton", &MonitorWindow::toggleChartClicked);
    // Built and connected, but hidden from the start.
    add(QStringLiteral("CRC TEST"), "crcTestButton", &MonitorWindow::crcTestClicked)->hide();
    auto *close = new QPushButton(QStringLiteral("Zamknij"), box);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    // Goes through QDialog::close, so the window's closeEvent teardown runs.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The stretch pushes the close button to the right edge.
    layout->addStretch(1);
    layout->addWidget(close);
    return box;
}

// Paints one display item on its widget, trying the icon labels first, then the two gauges, then
// the grid form, then the text labels. An item that matches none of these is ignored.
void MonitorWindow::mirrorItem(const QString &item, const QString &value)
{
    const QString hint = core_->display().hint(item);
    if (QLabel *icon = iconLabels_.value(item)) {
        // The pixmap is rendered at the label's device pixel ratio so the picture stays sharp on
        // high-density screens.
        const qreal ratio = icon->devicePixelRatioF();
        QPixmap pixmap = QIcon(iconFile(item, value, hint)).pixmap(QSize(kIconSize, kIconSize), ratio);
        icon->setPixmap(pixmap);
        icon->setToolTip(hint);
        return;
    }
    if (item == QLatin1String("csqGauge")) {
        // A non-number gives 0; values outside the range set in buildStatusPanels are left to
        // QProgressBar.
        csqGauge_->setValue(value.toInt());
        csqGauge_->setToolTip(hint);
        return;
    }
    if (item == QLatin1String("historyUsage")) {
        historyUsage_->setValue(value.toInt());
        historyUsage_->setToolTip(hint);
        return;
    }
    if (item.startsWith(QLatin1String("sg["))) {
        // Takes the text between "sg[" and the last character. For "sg[2,1]" (size 7), mid(3, 3)
        // gives "2,1", which is row 2 and column 1. Missing or non-numeric parts become 0.
        const QStringList rowColumn = item.mid(3, item.size() - 4).split(QLatin1Char(','));
        // item() gives null for a cell outside the grid, so such an item is dropped.
        if (QTableWidgetItem *cell = grid_->item(rowColumn.value(0).toInt(), rowColumn.value(1).toInt()))
            cell->setText(value);
        return;
    }
    if (QLabel *label = labels_.value(item)) {
        label->setText(value);
        label->setToolTip(hint);
        // Maps the model's tone to a style sheet; Plain clears any earlier colour.
        static const QHash<MonitorTone, QString> colours{{MonitorTone::Plain, QString()},
                                                         {MonitorTone::Black, QStringLiteral("color: black")},
                                                         {MonitorTone::Red, QStringLiteral("color: red")},
                                                         {MonitorTone::Green, QStringLiteral("color: green")},
                                                         {MonitorTone::Yellow, QStringLiteral("color: #b0a000")},
                                                         {MonitorTone::Lime, QStringLiteral("color: #40c000")}};
        // A tone not in the table gives an empty string and so the default style.
        label->setStyleSheet(colours.value(core_->display().tone(item)));
    }
}

}  // namespace kavdex
