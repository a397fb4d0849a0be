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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

// Adds text to a store of text not yet shown, counting its line ends. Once it holds twice the
// lines the log keeps, the oldest go, down to that number: the view would drop them anyway,
// and cutting only now and then keeps the cost of a line small.
void holdNewest(QString &store, qsizetype &lineEnds, const QString &text, qsizetype kept)
{
    store += text;
    lineEnds += text.count(QLatin1Char('\n'));
    if (lineEnds <= 2 * kept)
        return;
    qsizetype cut = 0;
    for (qsizetype drop = lineEnds - kept; drop > 0; --drop)
        cut = store.indexOf(QLatin1Char('\n'), cut) + 1;
    store.remove(0, cut);
    lineEnds = kept;
}

} // namespace

windowLog::windowLog(QWidget *parent, qsizetype keptLines) : QWidget(parent, Qt::Window), m_keptLines(keptLines)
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
        holdNewest(textBuffer, m_heldLineEnds, text, m_keptLines);
        return;
    }
    // One insertion per pass instead of one per line: the text and its layout are touched once
    // however many frames the pass handled.
    holdNewest(m_pending, m_pendingLineEnds, text, m_keptLines);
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
    m_pendingLineEnds = 0;
    append(text);
}

void windowLog::append(const QString &text)
{
    // Insert at the end through a cursor of its own: no rebuild of the text, and a selection
    // the user made stays where it is. Follow the end only when the view is already there; a
    // view scrolled back keeps its lines in place while the oldest above them are dropped.
    QScrollBar *bar = textLog->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor end(textLog->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    const int dropped = dropOldest();
    if (atEnd)
        bar->setValue(bar->maximum());
    else if (dropped > 0)
        bar->setValue(bar->value() - dropped);
    repaintAtHumanRate();
}

int windowLog::dropOldest()
{
    // Lines beyond those kept go once they are more than a hundredth of them, all in one edit:
    // an edit costs about as much as an append whatever it removes, so dropping line by line
    // would add a third to every line. The last block is the line being written, empty after
    // a line end.
    QTextDocument *doc = textLog->document();
    const int excess = doc->blockCount() - 1 - int(m_keptLines);
    if (excess <= m_keptLines / 100)
        return 0;
    QTextCursor oldest(doc);
    oldest.setPosition(doc->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
    return excess;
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
        m_heldLineEnds = 0;
    }
}

void windowLog::btnClearLog_Action()
{
    m_pending.clear(); // written before the press: cleared with the rest
    m_pendingLineEnds = 0;
    textLog->clear();
    textBuffer.clear();
    m_heldLineEnds = 0;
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
