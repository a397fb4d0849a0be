#include "mainwindow/window_msreport.h"

#include "link/reach.h"
#include "ui/place.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextCursor>

windowMSreport::windowMSreport(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig Master/Slave Report"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    resize(420, 450);
    setMinimumSize(200, 200);
    setMaximumSize(10000, 10000);

    txtResult = new QPlainTextEdit(this);
    txtResult->setObjectName(QStringLiteral("txtResult"));
    ui::place(txtResult, 10, 10, 400, 430);
    // Placing fixes the designed size; the window's resizing sets it from here on.
    txtResult->setMinimumSize(0, 0);
    txtResult->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    txtResult->setReadOnly(true);
    txtResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtResult->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QPalette colours = txtResult->palette();
    colours.setColor(QPalette::Base, QColor(QRgb(0xFFFFFF)));
    colours.setColor(QPalette::Text, QColor(QRgb(0x000000)));
    // The selection shows only while the area has the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(QRgb(0xFFFFFF)));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(QRgb(0x000000)));
    txtResult->setPalette(colours);

    ui::placeBesideMain(this, reach::mainWidget());
}

void windowMSreport::AddText(const QString &text)
{
    // At the very end, on the last line: appendPlainText would begin a new paragraph.
    QTextCursor end(txtResult->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

void windowMSreport::Clear()
{
    txtResult->clear();
}

void windowMSreport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The size the window is built with keeps the designed text area; every change of the
    // window's size after that sets the area from the window.
    if (!event->oldSize().isValid())
        return;
    txtResult->resize(width() - 20, height() - 25);
}
