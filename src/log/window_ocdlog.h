#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;

// One line of the overcurrent log: "Block 12 Overcurrent Detected" for state 1,
// "... Overcurrent Released" for any other state, with a line end.
QString ocdLogLine(int64_t block, int64_t state);

// The overcurrent log: one line per overcurrent report of a track block, kept until Clear or
// until the window closes. Editable: what the user types stays, new lines go after it.
class windowOCDlog : public QWidget {
    Q_OBJECT
public:
    explicit windowOCDlog(QWidget *parent = nullptr);

    void AddLog(int64_t block, int64_t state);

    QPlainTextEdit *textOCDlog;
    QPushButton *buttonClearLog;

    void buttonClearLog_Action();
};
