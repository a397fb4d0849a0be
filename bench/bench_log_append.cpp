// Appends 100,000 frame lines to the frame log and prints the time per append for the first
// and the last thousand: appending must not grow with the length of the log.
#include "core/quorel_new_config.h"
#include "link/frame.h"
#include "log/window_log.h"

#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuorelNewConfig app(argc, argv);
    windowLog log;
    log.show();
    QCoreApplication::processEvents();

    const QString line = frame::txLine(makeMessage({1, 11, 33, 5, 0, 0}));
    constexpr int total = 100000;
    constexpr int block = 1000;
    double firstBlock = 0;
    double lastBlock = 0;
    QElapsedTimer clock;
    for (int i = 0; i < total; i += block) {
        clock.start();
        for (int k = 0; k < block; ++k) {
            log.AddText(line);
            log.flush(); // each line into the text on its own, as a pass that handled one frame
        }
        const double us = double(clock.nsecsElapsed()) / 1000.0 / block;
        if (i == 0)
            firstBlock = us;
        if (i + block >= total)
            lastBlock = us;
        QCoreApplication::processEvents(); // let the view catch up as the event loop would
    }
    std::printf("frame log: %d lines appended\n", total);
    std::printf("  first thousand: %8.2f us per append\n", firstBlock);
    std::printf("  last thousand:  %8.2f us per append\n", lastBlock);
    std::printf("  ratio last/first: %.2f\n", lastBlock / firstBlock);
    return 0;
}
