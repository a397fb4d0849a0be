// The program's own processing time per exchange on the link: the reply's data event through
// decoding, dispatch, encoding of the next frame, writing it and restarting the reply timer.
// Run against an in-memory line, with the frame log closed and open; then the median
// turnaround over a pseudo-terminal (last reply byte in -> next frame's first byte out).
// Last, the whole process's CPU time per exchange with a fast unit on a pseudo-terminal and the
// main window shown, event loop and painting included: log closed, then log window shown, then
// log window shown and already holding all the lines it keeps, so that older lines are dropped.
#include "bench_support.h"
#include "core/quorel_new_config.h"
#include "link/quorel_link.h"
#include "link/serial_connection.h"
#include "log/window_log.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "memory_serial_port.h"
#include "pty_pair.h"
#include "scripted_dialogs.h"
#include "simulated_unit.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Answers every frame in place, timing only the program's handling of each reply.
void memoryRun(bool logOpen, int exchanges)
{
    ScriptedDialogs dialogs;
    MemorySerialPort port;
    SimulatedUnit unit; // only used to build reply frames
    windowMain w(&port);
    if (logOpen)
        App()._LogMessages_Action();
    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();

    // The unit's replies to the two toggles: a status reply with data, as during a discovery.
    const Queue::QuorelMessage reply = makeMessage({1, 11, 33, 5, 0, 0});
    const QByteArray answers[2] = {unit.encodeReply(reply, 0), unit.encodeReply(reply, 1)};
    const Queue::QuorelMessage request = makeMessage({1, 11, 33});

    QElapsedTimer clock;
    qint64 total = 0;
    for (int i = 0; i < exchanges; ++i) {
        if (i % 2 == 0)
            w.TXQ.Put(request);
        const QByteArray &answer = answers[w.link().Toggle];
        clock.start();
        port.deliver(answer);
        total += clock.nsecsElapsed();
        if (port.written.size() > 1 << 20) {
            port.written.clear();
            port.writes.clear();
        }
        if (logOpen && i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    const double us = double(total) / 1000.0 / exchanges;
    std::printf("  log %-6s: %7.2f us per exchange, %9.0f exchanges per second of program time\n",
                logOpen ? "open" : "closed", us, 1e6 / us);
    if (logOpen)
        Windows::existingLog()->close();
    w.btnConnect->click();
}

// Reads one frame from the program on the master side; false when none came in time.
bool readFrame(int fd, std::chrono::steady_clock::time_point *firstByte, int *toggle)
{
    unsigned char header = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0)
            return false;
        if (::read(fd, &header, 1) == 1 && !(header & 0x80))
            break;
    }
    *firstByte = std::chrono::steady_clock::now();
    *toggle = (header >> 6) & 1;
    int rest = (header & 7) + 1;
    while (rest > 0) {
        unsigned char b;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0)
            return false;
        if (::read(fd, &b, 1) == 1)
            --rest;
    }
    return true;
}

void ptyRun(int exchanges)
{
    PtyPair pty;
    if (!pty.ok()) {
        std::printf("  no pseudo-terminal here\n");
        return;
    }
    fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) & ~O_NONBLOCK);
    ScriptedDialogs dialogs;
    PtySerialPort port(pty.slaveName);
    windowMain w(&port);
    SimulatedUnit encoder;

    std::vector<double> turnaround;
    std::atomic<bool> done{false};
    std::thread unitSide([&] {
        std::chrono::steady_clock::time_point sentAt{}, firstByte{};
        int toggle = 0;
        for (int i = 0; i <= exchanges; ++i) {
            if (!readFrame(pty.master, &firstByte, &toggle))
                break;
            if (i > 0)
                turnaround.push_back(std::chrono::duration<double, std::micro>(firstByte - sentAt).count());
            const QByteArray reply = encoder.encodeReply({}, toggle);
            (void)!::write(pty.master, reply.constData(), static_cast<size_t>(reply.size()));
            sentAt = std::chrono::steady_clock::now();
        }
        done = true;
    });

    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    unitSide.join();
    if (App().ConnectionStatus == 2)
        w.btnConnect->click();

    if (turnaround.empty()) {
        std::printf("  no exchanges over the pseudo-terminal\n");
        return;
    }
    std::sort(turnaround.begin(), turnaround.end());
    std::printf("  pseudo-terminal: %zu exchanges, median turnaround %.1f us (p90 %.1f us)\n", turnaround.size(),
                turnaround[turnaround.size() / 2], turnaround[turnaround.size() * 9 / 10]);
}

// The program as the user runs it: its windows shown, its own event loop, a unit answering at
// once. Prints the process's CPU time per exchange, less the simulated unit's own thread.
void shownRun(bool logOpen, int exchanges, bool logFull = false)
{
    PtyPair pty;
    if (!pty.ok()) {
        std::printf("  no pseudo-terminal here\n");
        return;
    }
    fcntl(pty.master, F_SETFL, fcntl(pty.master, F_GETFL) & ~O_NONBLOCK);
    ScriptedDialogs dialogs;
    PtySerialPort port(pty.slaveName);
    windowMain w(&port);
    w.show();
    if (logOpen)
        App()._LogMessages_Action();
    if (logFull) {
        QString lines;
        for (qsizetype i = 0; i < windowLog::keptLinesDefault; ++i)
            lines += QStringLiteral("RX: 06 01 0B 21 05 00 00\n");
        Windows::existingLog()->AddText(lines);
        Windows::existingLog()->flush();
    }
    QCoreApplication::processEvents();
    SimulatedUnit encoder;

    QEventLoop loop;
    double unitCpu = 0;
    int answered = 0;
    const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    std::thread unitSide([&] {
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        std::chrono::steady_clock::time_point firstByte{};
        int toggle = 0;
        for (; answered < exchanges; ++answered) {
            if (!readFrame(pty.master, &firstByte, &toggle))
                break;
            const QByteArray reply = encoder.encodeReply(makeMessage({1, 11, 33, 5, 0, 0}), toggle);
            (void)!::write(pty.master, reply.constData(), static_cast<size_t>(reply.size()));
        }
        unitCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();
    loop.exec();
    unitSide.join();
    const double programCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart - unitCpu;
    if (logOpen)
        Windows::existingLog()->flush();
    const qsizetype logLength = logOpen ? Windows::existingLog()->textLog->document()->characterCount() : 0;
    if (App().ConnectionStatus == 2)
        w.btnConnect->click();
    if (logOpen) {
        Windows::existingLog()->close();
        // Gone before the next run, which opens a fresh log window of its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (answered == 0) {
        std::printf("  no exchanges over the pseudo-terminal\n");
        return;
    }
    const char *state = logFull ? "full" : logOpen ? "open" : "closed";
    std::printf("  windows shown, log %-6s: %7.1f us of process CPU time per exchange (%d exchanges%s)\n", state,
                programCpu * 1e6 / answered, answered,
                logOpen ? qPrintable(QStringLiteral(", %1 characters logged").arg(logLength)) : "");
}

} // namespace

int main(int argc, char **argv)
{
    runOffscreenUnlessAsked();
    QuorelNewConfig app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    std::printf("link: the program's own share of an exchange (the shortest exchange takes 2290 us on the wire)\n");
    memoryRun(false, 200000);
    memoryRun(true, 50000);
    ptyRun(2000);
    shownRun(false, 4000);
    shownRun(true, 4000);
    shownRun(true, 4000, true);
    return 0;
}
