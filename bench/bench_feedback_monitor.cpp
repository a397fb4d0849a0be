// The time per feedback report with the feedback monitor open: a burst of 2048 reports, each
// arriving as the unit's reply on an in-memory line, through decoding, dispatch and the
// monitor's update; then the repaint they cause. Prints how many cells and how many whole
// windows were repainted: a report repaints at most its own cell, never the whole window.
#include "bench_support.h"
#include "core/quorel_new_config.h"
#include "feedback/window_fbmonitor.h"
#include "link/quorel_link.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"
#include "simulated_feedback.h"
#include "simulated_unit.h"
#include "ui/rounded_rect.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPushButton>
#include <cstdio>
#include <functional>

namespace {

// Counts paint events of the monitor's cells, and of the monitor window itself: those behind
// a cell's rounded corners, and those of its whole area.
struct PaintCounter : QObject {
    QWidget *window = nullptr;
    int cells = 0;
    int behindCells = 0;
    int wholeWindow = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            if (o == window) {
                const QRect r = static_cast<QPaintEvent *>(e)->region().boundingRect();
                if (r.contains(window->rect()))
                    ++wholeWindow;
                else
                    ++behindCells;
            } else if (qobject_cast<RoundedRect *>(o)) {
                ++cells;
            }
        }
        return false;
    }
};

void run(const char *title, const std::function<QPoint(int)> &reportOf, bool paintEach, bool print = true)
{
    constexpr int Reports = 2048;
    ScriptedDialogs dialogs;
    MemorySerialPort port;
    SimulatedUnit unit; // only used to build reply frames
    windowMain w(&port);
    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();
    App()._FBmonitor_Action();
    windowFBmonitor *monitor = Windows::existingFbMonitor();
    QCoreApplication::processEvents();

    PaintCounter paints;
    paints.window = monitor;
    qApp->installEventFilter(&paints);

    QElapsedTimer clock;
    qint64 handling = 0;
    qint64 painting = 0;
    for (int i = 0; i < Reports; ++i) {
        const QPoint r = reportOf(i);
        const QByteArray frame = unit.encodeReply(SimulatedFeedback::report(r.x(), r.y()), w.link().Toggle);
        clock.start();
        port.deliver(frame);
        handling += clock.nsecsElapsed();
        if (paintEach) {
            clock.start();
            QCoreApplication::processEvents();
            painting += clock.nsecsElapsed();
        }
    }
    clock.start();
    QCoreApplication::processEvents();
    painting += clock.nsecsElapsed();
    qApp->removeEventFilter(&paints);

    if (print) {
        std::printf("%s\n", title);
        std::printf("  dispatch and update: %7.2f us per report\n", double(handling) / 1000.0 / Reports);
        std::printf("  repainting:          %7.2f us per report\n", double(painting) / 1000.0 / Reports);
        std::printf("  cell repaints: %d, window repaints behind cells: %d, whole-window repaints: %d\n",
                    paints.cells, paints.behindCells, paints.wholeWindow);
    }
    monitor->close();
    w.btnConnect->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    runOffscreenUnlessAsked();
    QuorelNewConfig app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    std::printf("feedback monitor open, 2048 reports in a burst\n");
    run("warm-up", [](int i) { return QPoint(i, 1); }, false, false);
    // Every address once: 128 of them are on screen.
    run("every address once, painted once after the burst", [](int i) { return QPoint(i, 1); }, false);
    // Only shown addresses, each changing its state: every report recolours a cell.
    const auto shown = [](int i) { return QPoint(i % 128, (i / 128) % 2 == 0 ? 1 : 0); };
    run("shown addresses only, painted once after the burst", shown, false);
    run("shown addresses only, painted after every report", shown, true);
    return 0;
}
