#pragma once

#include <QWidget>

class QChart;
class QLineSeries;
class QValueAxis;

namespace kavdex {

class HealthHistory;

// The GSM level and the supply voltages of the last ten minutes, one line each.
class HealthChart final : public QWidget {
    Q_OBJECT
public:
    explicit HealthChart(QWidget *parent = nullptr);
    // Redraws when the history changed since the last call; nowMs is the chart's right edge.
    void refresh(const HealthHistory &history, qint64 nowMs);

private:
    QChart *chart_ = nullptr;
    QList<QLineSeries *> series_;
    QValueAxis *timeAxis_ = nullptr;
    qint64 shownRevision_ = -1;
};

}  // namespace kavdex
