/*
 * Draws one line per HealthHistory series against a time axis in minutes before now (-10..0) and
 * one shared level axis from 0 to 31. The widget owns the chart through its view and keeps the
 * series in the order of the Series enum, so refresh fills series_[s] from values[s]. refresh
 * compares the history's revision with the last one drawn, so calling it on every tick does
 * nothing until a sample is added or the history is cleared.
 */
#include "monitor/HealthChart.h"

#include "monitor/HealthHistory.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace kavdex {

namespace {

// Same order as HealthHistory::Series; the constructor appends the series in this order, so the
// index of a name is its series number.
constexpr const char16_t *kSeriesNames[HealthHistory::SeriesCount] = {u"GSM (csq)", u"AC [V]", u"Akum. [V]",
                                                                      u"Analog 3 [V]", u"Analog 4 [V]"};
constexpr double kMaxCsq = 31;
constexpr double kMsPerMinute = 60000.0;

}  // namespace

HealthChart::HealthChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("healthChart"));
    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Ostatnie 10 minut"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    timeAxis_ = new QValueAxis;
    timeAxis_->setRange(-10, 0);
    timeAxis_->setTitleText(QStringLiteral("min"));
    timeAxis_->setLabelFormat(QStringLiteral("%d"));
    auto *levelAxis = new QValueAxis;
    // The level axis is fixed to the csq maximum, and voltages share it, so a value above 31 lies
    // beyond the top of the plot.
    levelAxis->setRange(0, kMaxCsq);
    levelAxis->setTitleText(QStringLiteral("csq / V"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(levelAxis, Qt::AlignLeft);
    for (const char16_t *name : kSeriesNames) {
        auto *series = new QLineSeries;
        series->setName(QString::fromUtf16(name));
        chart_->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(levelAxis);
        series_ += series;
    }
    auto *view = new QChartView(chart_, this);
    view->setRenderHint(QPainter::Antialiasing);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void HealthChart::refresh(const HealthHistory &history, qint64 nowMs)
{
    // The time axis is fixed at -10..0, so a refresh with the same revision but a later nowMs does
    // not move the existing points.
    if (history.revision() == shownRevision_)
        return;
    shownRevision_ = history.revision();
    for (int s = 0; s < HealthHistory::SeriesCount; ++s) {
        QList<QPointF> points;
        for (const HealthHistory::Sample &sample : history.samples()) {
            const double value = sample.values[static_cast<size_t>(s)];
            // A field that did not read leaves no point, so the line runs straight from the sample
            // before it to the sample after it.
            if (!std::isnan(value))
                points += QPointF((sample.atMs - nowMs) / kMsPerMinute, value);
        }
        series_[s]->replace(points);
    }
}

}  // namespace kavdex
