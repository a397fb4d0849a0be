#pragma once

#include "control/block_window.h"
#include "link/queue.h"
#include "message_text.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <QToolButton>

// Drives a block-control window as a user would, step by step, from short texts:
//   block N         the window is bound to block N
//   accel T, kick T, address T   the text T is typed into that field (T may be empty)
//   slider N, dslider N          the analogue or DCC speed slider is moved to N
//   forward, light, dforward, long, 126, more, f N   that box is clicked
//   stop, estop, dstop, destop   that button is pressed
//   kickstart, clear             "Set Kickstart", "Clear Block"
//   report C        the unit reports speed code C for the window's block
namespace blockscript {

inline void step(windowBlockControl &w, const QString &line)
{
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    const QString arg = line.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("block"))
        w.SetBlock(arg.toLongLong());
    else if (verb == QLatin1String("accel"))
        w.textAcceleration->setText(arg);
    else if (verb == QLatin1String("kick"))
        w.textKickstart->setText(arg);
    else if (verb == QLatin1String("address"))
        w.textDCCdecoder->setText(arg);
    else if (verb == QLatin1String("slider"))
        w.sliderAnalogSpeed->setValue(arg.toInt());
    else if (verb == QLatin1String("dslider"))
        w.sliderDCCspeed->setValue(arg.toInt());
    else if (verb == QLatin1String("forward"))
        w.checkPositive->click();
    else if (verb == QLatin1String("light"))
        w.checkLight->click();
    else if (verb == QLatin1String("dforward"))
        w.checkForward->click();
    else if (verb == QLatin1String("long"))
        w.checkLongDCCaddress->click();
    else if (verb == QLatin1String("126"))
        w.check126speedsteps->click();
    else if (verb == QLatin1String("more"))
        w.checkMore->click();
    else if (verb == QLatin1String("f"))
        w.checkFunction[size_t(arg.toInt())]->click();
    else if (verb == QLatin1String("stop"))
        w.buttonStop[0]->click();
    else if (verb == QLatin1String("estop"))
        w.buttonStop[1]->click();
    else if (verb == QLatin1String("dstop"))
        w.buttonDCCstop[0]->click();
    else if (verb == QLatin1String("destop"))
        w.buttonDCCstop[1]->click();
    else if (verb == QLatin1String("kickstart"))
        w.buttonKickstart->click();
    else if (verb == QLatin1String("clear"))
        w.buttonClearBlock->click();
    else if (verb == QLatin1String("report"))
        w.SetAnalogSpeed(arg.toInt(nullptr, 0));
    else
        QTest::qFail(qPrintable(QStringLiteral("unknown step: ") + line), __FILE__, __LINE__);
}

inline void run(windowBlockControl &w, const QStringList &steps)
{
    for (const QString &s : steps)
        step(w, s);
}

} // namespace blockscript
