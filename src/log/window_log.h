#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The frame log: the text that the link and the main window write while it is open, of which
// it keeps the newest lines. "Freeze" holds new text back until "Resume"; "Clear" empties the
// display.
class windowLog : public QWidget {
    Q_OBJECT
public:
    // Lines kept: plenty to read back through a long trouble, while a noisy line left logging
    // for days stays near 60 MB (a line costs the view about 600 bytes). The older lines go a
    // hundredth of that number at a time, so up to a hundredth more may show.
    static constexpr qsizetype keptLinesDefault = 100000;

    // The new window takes the text the link and the main window write to the log.
    explicit windowLog(QWidget *parent = nullptr, qsizetype keptLines = keptLinesDefault);
    ~windowLog() override;

    // Appends text as it is; the writer ends its lines itself. Lines written within one pass
    // of the event loop go into the text together at the end of that pass. Past the lines it
    // keeps, the oldest are dropped, from the view as from the text held while frozen.
    void AddText(const QString &text);
    // Puts the lines still waiting for the end of the pass into the text now. Whatever reads
    // the text calls it first; Freeze, Resume, Clear and closing do so themselves.
    void flush();

    bool Freeze = false;
    QString textBuffer;

    QPlainTextEdit *textLog;
    QPushButton *btnFreeze;
    QPushButton *btnClearLog;

    void btnFreeze_Action();
    void btnClearLog_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void append(const QString &text);
    // Drops the oldest lines beyond those kept; returns how many went.
    int dropOldest();
    void repaintAtHumanRate();

    const qsizetype m_keptLines;
    qsizetype m_heldLineEnds = 0; // in textBuffer

    // Lines written since the last flush, shown at the end of this pass of the event loop.
    QString m_pending;
    qsizetype m_pendingLineEnds = 0;
    bool m_flushPosted = false;

    // While it runs, changes of the text wait for its end to be painted.
    QTimer m_repaintHold;
};
