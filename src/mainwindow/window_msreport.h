#pragma once

#include <QWidget>

class QPlainTextEdit;

// The master/slave report: one read-only text area that Check MS writes its report into.
// The text area keeps its top-left corner and follows the window's size.
class windowMSreport : public QWidget {
    Q_OBJECT
public:
    explicit windowMSreport(QWidget *parent = nullptr);

    // Appends the text as it is, with no line end of its own.
    void AddText(const QString &text);
    void Clear();

    QPlainTextEdit *txtResult;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
