#include "base/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kavdex {

QSize fittedToScreen(const QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return wanted;
    // The frame (title bar, borders) takes its share of the screen too.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return wanted.boundedTo(screen->availableGeometry().size() - frame.expandedTo(QSize(0, 0)));
}

void resizeWithinScreen(QWidget &window, QSize wanted)
{
    window.resize(fittedToScreen(window, wanted));
}

}  // namespace kavdex
