#include "log/window_log.h"

#include "core/log_writer.h"
#include "core/quorel_new_config.h"
#include "link/reach.h"
#include "ui/caption_fit.h"
#include "ui/place.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextCursor>

#include <utility>

windowLog::windowLog(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig Logfile"));
    readLog(this, [this](const QString &text) { AddText(text); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    resize(358, 450);
    setMinimumSize(200, 200);
    setMaximumSize(10000, 10000);

    textLog = new QPlainTextEdit(this);
    textLog->setObjectName(QStringLiteral("textLog"));
    textLog->setGeometry(10, 10, 340, 400);
    textLog->setReadOnly(true);
    textLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    textLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textLog->setUndoRedoEnabled(false);

    btnFreeze = new QPushButton(QStringLiteral("Freeze"), this);
    btnFreeze->setObjectName(QStringLiteral("btnFreeze"));
    btnFreeze->setGeometry(10, 415, 80, 22);
    btnFreeze->setAutoDefault(false);

    btnClearLog = new QPushButton(QStringLiteral("Clear"), this);
    btnClearLog->setObjectName(QStringLiteral("btnClearLog"));
    btnClearLog->setGeometry(270, 415, 80, 22);
    btnClearLog->setAutoDefault(false);

    ui::alsoShows(btnFreeze, {QStringLiteral("Resume")});
    ui::fitCaptions(this);

    // Frames may come in thousands a second: the text takes each line at once, while the view
    // is painted about ten times a second. The first change after a quiet spell shows at once;
    // those within the next 100 ms are painted together when that hold ends.
    m_repaintHold.setSingleShot(true);
    m_repaintHold.setInterval(100);
    connect(&m_repaintHold, &QTimer::timeout, this, [this] {
        if (!textLog->updatesEnabled())
            textLog->setUpdatesEnabled(true); // paints the view as it is now
    });

    connect(btnFreeze, &QPushButton::clicked, this, &windowLog::btnFreeze_Action);
    connect(btnClearLog, &QPushButton::clicked, this, &windowLog::btnClearLog_Action);

    ui::placeBesideMain(this, reach::mainWidget());
}

windowLog::~windowLog()
{
    stopReading(this);
}

void windowLog::AddText(const QString &text)
{
    if (Freeze) {
        textBuffer += text;
        return;
    }
    // One insertion per pass instead of one per line: the text and its layout are touched once
    // however many frames the pass handled.
    m_pending += text;
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &windowLog::flush, Qt::QueuedConnection);
    }
}

void windowLog::flush()
{
    m_flushPosted = false;
    if (m_pending.isEmpty())
        return;
    const QString text = std::exchange(m_pending, QString());
    append(text);
}

void windowLog::append(const QString &text)
{
    // Insert at the end through a cursor of its own: no rebuild of the text, and a selection
    // the user made stays where it is. Follow the end only when the view is already there.
    QScrollBar *bar = textLog->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor end(textLog->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    if (atEnd)
        bar->setValue(bar->maximum());
    repaintAtHumanRate();
}

void windowLog::repaintAtHumanRate()
{
    if (m_repaintHold.isActive())
        textLog->setUpdatesEnabled(false);
    else
        m_repaintHold.start();
}

void windowLog::btnFreeze_Action()
{
    flush(); // what was written before the press shows, what comes after is held
    if (!Freeze) {
        btnFreeze->setText(QStringLiteral("Resume"));
        Freeze = true;
    } else {
        btnFreeze->setText(QStringLiteral("Freeze"));
        Freeze = false;
        append(textBuffer);
        textBuffer.clear();
    }
}

void windowLog::btnClearLog_Action()
{
    m_pending.clear(); // written before the press: cleared with the rest
    textLog->clear();
    textBuffer.clear();
}

void windowLog::closeEvent(QCloseEvent *event)
{
    flush();
    App().LogMessages = false;
    event->accept();
}

void windowLog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The designed geometry holds until the window is first resized; the first show only
    // reports the designed size.
    if (!event->oldSize().isValid())
        return;
    const int w = width();
    const int h = height();
    textLog->resize(w - 20, textLog->height());
    btnClearLog->move(w - 88, btnClearLog->y());
    textLog->resize(textLog->width(), h - 50);
    btnClearLog->move(btnClearLog->x(), h - 35);
    btnFreeze->move(btnFreeze->x(), h - 35);
}
