#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The frame log: a growing text that the link and the main window write while it is open.
// "Freeze" holds new text back until "Resume"; "Clear" empties the display.
class windowLog : public QWidget {
    Q_OBJECT
public:
    // The new window takes the text the link and the main window write to the log.
    explicit windowLog(QWidget *parent = nullptr);
    ~windowLog() override;

    // Appends text as it is; the writer ends its lines itself. Lines written within one pass
    // of the event loop go into the text together at the end of that pass.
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
    void repaintAtHumanRate();

    // Lines written since the last flush, shown at the end of this pass of the event loop.
    QString m_pending;
    bool m_flushPosted = false;

    // While it runs, changes of the text wait for its end to be painted.
    QTimer m_repaintHold;
};
