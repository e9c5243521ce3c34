/*
 * Sizes windows to fit the screen they are on, and wraps a window's controls in a scroll area that
 * resizeScrollingWindow later finds by its object name.
 */
#include "base/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace kavdex {

QSize fittedToScreen(const QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return wanted;
    // The frame (title bar, borders) takes its share of the screen too.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    // With 1920x1040 available, a 16x39 frame and 2000x900 wanted, the result is 1904x900; a frame
    // not yet known counts as zero.
    return wanted.boundedTo(screen->availableGeometry().size() - frame.expandedTo(QSize(0, 0)));
}

void resizeWithinScreen(QWidget &window, QSize wanted)
{
    window.resize(fittedToScreen(window, wanted));
}

namespace {
const char *const kScrollingArea = "scrollingArea";
}  // namespace

QWidget *scrollingContents(QWidget &window)
{
    auto *frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(&window);
    area->setObjectName(QLatin1String(kScrollingArea));
    area->setFrameShape(QFrame::NoFrame);
    // The contents stretch with the area and scroll only when their size hint exceeds it.
    area->setWidgetResizable(true);
    auto *contents = new QWidget(area);
    area->setWidget(contents);
    frame->addWidget(area);
    return contents;
}

void resizeScrollingWindow(QWidget &window, QSize least)
{
    const auto *area = window.findChild<QScrollArea *>(QLatin1String(kScrollingArea), Qt::FindDirectChildrenOnly);
    // The contents' size hint is what the controls ask for, and the window takes the larger of it
    // and least in each dimension.
    const QSize wanted = area != nullptr && area->widget() != nullptr ? area->widget()->sizeHint() : QSize();
    resizeWithinScreen(window, least.expandedTo(wanted));
}

}  // namespace kavdex
