#include "log/window_ocdlog.h"

#include "link/reach.h"
#include "ui/caption_fit.h"
#include "ui/place.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

QString ocdLogLine(int64_t block, int64_t state)
{
    return QStringLiteral("Block ") + QString::number(block) +
           (state == 1 ? QStringLiteral(" Overcurrent Detected") : QStringLiteral(" Overcurrent Released")) +
           QLatin1Char('\n');
}

windowOCDlog::windowOCDlog(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig OCD Log"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    resize(300, 450);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Reports bring the log up while the user may be typing elsewhere: showing it, the first
    // time too, leaves the keyboard focus where it is. The Window menu activates it itself.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // Both controls keep their place and size whatever size the window is given.
    textOCDlog = new QPlainTextEdit(this);
    textOCDlog->setObjectName(QStringLiteral("textOCDlog"));
    ui::place(textOCDlog, 10, 10, 280, 400);
    textOCDlog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textOCDlog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textOCDlog->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    buttonClearLog = new QPushButton(QStringLiteral("Clear"), this);
    buttonClearLog->setObjectName(QStringLiteral("buttonClearLog"));
    ui::place(buttonClearLog, 210, 418, 80, 20);
    buttonClearLog->setAutoDefault(false);

    ui::fitCaptions(this);

    connect(buttonClearLog, &QPushButton::clicked, this, &windowOCDlog::buttonClearLog_Action);

    ui::placeBesideMain(this, reach::mainWidget());
}

void windowOCDlog::AddLog(int64_t block, int64_t state)
{
    // At the very end of the text, through a cursor of its own: the user's cursor and
    // selection stay where they are. A view that shows the end keeps showing it, so the
    // newest report is in sight; one the user scrolled back stays where it is.
    QScrollBar *bar = textOCDlog->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor end(textOCDlog->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ocdLogLine(block, state));
    if (atEnd)
        bar->setValue(bar->maximum());
}

void windowOCDlog::buttonClearLog_Action()
{
    textOCDlog->clear();
}
