// Appends 150,000 frame lines to the frame log and prints the thread's CPU time per append over
// the first ten thousand, the ten thousand that fill the log to the 100,000 lines it keeps, and
// the last ten thousand, past that number, while the oldest lines are dropped: appending must
// not grow with the length of the log, nor once the log drops lines.
#include "bench_support.h"
#include "core/quorel_new_config.h"
#include "link/frame.h"
#include "log/window_log.h"

#include <cstdio>

namespace {

double cpuMicroseconds()
{
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID) * 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    runOffscreenUnlessAsked();
    QuorelNewConfig app(argc, argv);
    windowLog log;
    log.show();
    QCoreApplication::processEvents();

    const QString line = frame::txLine(makeMessage({1, 11, 33, 5, 0, 0}));
    constexpr int total = 150000;
    constexpr int full = 100000;
    constexpr int range = 10000;
    constexpr int block = 1000;
    double first = 0;
    double filling = 0;
    double last = 0;
    for (int i = 0; i < total; i += block) {
        const double start = cpuMicroseconds();
        for (int k = 0; k < block; ++k) {
            log.AddText(line);
            log.flush(); // each line into the text on its own, as a pass that handled one frame
        }
        const double us = cpuMicroseconds() - start;
        if (i < range)
            first += us;
        else if (i >= full - range && i < full)
            filling += us;
        else if (i >= total - range)
            last += us;
        QCoreApplication::processEvents(); // let the view catch up as the event loop would
    }
    std::printf("frame log: %d lines appended, CPU time per append\n", total);
    std::printf("  first %d:               %8.2f us\n", range, first / range);
    std::printf("  up to %d lines:        %8.2f us\n", full, filling / range);
    std::printf("  last %d (log full):     %8.2f us\n", range, last / range);
    std::printf("  ratio last/first: %.2f\n", last / first);
    return 0;
}
