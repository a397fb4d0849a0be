// The frame log's memory on a noisy line: with the log window shown, 300,000 exchanges through
// the link, each writing a TX and an RX line and ending its pass of the event loop, as replies
// read from the port do. Prints the process's resident memory every 50,000 lines: it must level
// off once the log holds as many lines as it keeps.
#include "bench_support.h"
#include "core/quorel_new_config.h"
#include "link/quorel_link.h"
#include "log/window_log.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"
#include "simulated_unit.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>

namespace {

// The process's resident memory in MB, from /proc/self/status.
double residentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double cpuMicroseconds()
{
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) * 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    runOffscreenUnlessAsked();
    QuorelNewConfig app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ScriptedDialogs dialogs;
    MemorySerialPort port;
    SimulatedUnit unit; // only used to build reply frames
    windowMain w(&port);
    w.show();
    App()._LogMessages_Action();
    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();
    QCoreApplication::processEvents();

    // A status request and its reply with data: a TX and an RX line per exchange.
    const Queue::QuorelMessage reply = makeMessage({1, 11, 33, 5, 0, 0});
    const QByteArray answers[2] = {unit.encodeReply(reply, 0), unit.encodeReply(reply, 1)};
    const Queue::QuorelMessage request = makeMessage({1, 11, 33});

    constexpr int exchanges = 300000;
    constexpr int report = 25000; // 50,000 lines
    std::printf("frame log memory, log window shown, a TX and an RX line per exchange\n");
    std::printf("  %8s %12s %14s %18s\n", "lines", "lines held", "resident MB", "CPU us per line");
    std::printf("  %8d %12s %14.1f\n", 0, "", residentMB());
    double start = cpuMicroseconds();
    for (int i = 1; i <= exchanges; ++i) {
        w.TXQ.Put(request);
        port.deliver(answers[w.link().Toggle]);
        QCoreApplication::processEvents(); // the end of the pass: the log takes its lines
        if (port.written.size() > 1 << 20) {
            port.written.clear();
            port.writes.clear();
        }
        if (i % report == 0) {
            const double usPerLine = (cpuMicroseconds() - start) / (2 * report);
            windowLog *log = Windows::existingLog();
            log->flush();
            std::printf("  %8d %12d %14.1f %18.2f\n", 2 * i, log->textLog->document()->blockCount() - 1, residentMB(),
                        usPerLine);
            std::fflush(stdout);
            start = cpuMicroseconds();
        }
    }
    Windows::existingLog()->close();
    w.btnConnect->click();
    return 0;
}
