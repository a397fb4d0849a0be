// One status discovery of the largest system (32 WQ71 with both halves, 16 NF58, 96 GYX):
// the frames exchanged and the program's own processing time, replies answered in place.
#include "bench_support.h"
#include "core/quorel_new_config.h"
#include "link/quorel_link.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"
#include "simulated_system.h"
#include "simulated_unit.h"
#include "status/window_status.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>

namespace {
// The message of the frame the program wrote last.
Queue::QuorelMessage lastRequest(const QByteArray &frame, int *toggle)
{
    const uint8_t header = static_cast<uint8_t>(frame.at(0));
    *toggle = (header >> 6) & 1;
    Queue::QuorelMessage m;
    m.Length = header & 7;
    for (int i = 0; i < m.Length; ++i)
        m.Data(i, static_cast<uint8_t>(frame.at(1 + i)) & 0x7F);
    return m;
}
} // namespace

int main(int argc, char **argv)
{
    runOffscreenUnlessAsked();
    QuorelNewConfig app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ScriptedDialogs dialogs;

    SimulatedSystem system;
    system.protocolVersion = 3210;
    system.systemType = 2;
    system.configuration = 0x80;
    for (int i = 0; i < 32; ++i) {
        system.wq[i] = {1, 1, 2100};
        system.wqSecond[i] = {1, 0, 2100};
    }
    for (int i = 0; i < 16; ++i)
        system.nf[i] = {1, 0, 1200};
    for (int i = 0; i < 96; ++i)
        system.gyx[i] = {1, 0, 1300};
    SimulatedUnit encoder;

    MemorySerialPort port;
    windowMain w(&port);
    w.pumDevices->setCurrentIndex(0);
    w.btnConnect->click();

    auto answer = [&](QElapsedTimer &clock, qint64 &own, int &requests, int &polls) {
        int toggle = 0;
        const Queue::QuorelMessage request = lastRequest(port.writes.last(), &toggle);
        (request.Length > 0 ? requests : polls) += 1;
        const QByteArray reply = encoder.encodeReply(system.respond(request), toggle);
        clock.start();
        port.deliver(reply);
        own += clock.nsecsElapsed();
    };

    QElapsedTimer clock;
    qint64 own = 0;
    int requests = 0;
    int polls = 0;
    answer(clock, own, requests, polls); // the probe: connected
    requests = polls = 0;
    own = 0;

    clock.start();
    w.btnStatus->click();
    own += clock.nsecsElapsed();
    bool started = false;
    int frames = 0;
    while (frames < 10000) {
        answer(clock, own, requests, polls);
        ++frames;
        if (w.GetSystemStatusState != 0)
            started = true;
        if (started && w.GetSystemStatusState == 0)
            break;
    }

    std::printf("discovery of 32 WQ71 (both halves), 16 NF58, 96 GYX:\n");
    std::printf("  frames exchanged: %d (%d requests, %d empty polls)\n", frames, requests, polls);
    std::printf("  minimum the protocol needs: %d requests (4 system, 64 WQ halves, 16 NF58, 96 GYX)\n",
                4 + 64 + 16 + 96);
    std::printf("  program's own processing time: %.2f ms in all, %.1f us per exchange\n", own / 1e6,
                own / 1e3 / frames);
    std::printf("  status window shown: %s\n", Windows::existingStatus() && Windows::existingStatus()->isVisible() ? "yes" : "no");
    return 0;
}
