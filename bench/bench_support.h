#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <time.h>

// CPU time used so far, in seconds, by the process (CLOCK_PROCESS_CPUTIME_ID) or by the calling
// thread (CLOCK_THREAD_CPUTIME_ID).
inline double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Benchmarks run headless unless a platform is asked for (QT_QPA_PLATFORM=xcb under Xvfb).
inline void runOffscreenUnlessAsked()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
