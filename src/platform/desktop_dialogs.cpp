/*
 * Implements the Dialogs interface with Qt's modal message boxes and file dialogs, and keeps one
 * desktop instance as the fallback. dialogs() returns whatever setDialogs last installed, or the
 * desktop instance while nothing is installed, so passing nullptr restores it.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

const QString jsonFilter = QStringLiteral("JSON (*.json)");

class DesktopDialogs : public Dialogs {
public:
    void messageBox(const QString &text) override
    {
        QMessageBox box;
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    bool confirmCaution(const QString &message) override
    {
        QMessageBox box;
        box.setIcon(QMessageBox::Warning);
        box.setText(message);
        QPushButton *proceed = box.addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(proceed);
        box.exec();
        // Only "Continue" yields true; Cancel, Escape or closing the box returns false.
        return box.clickedButton() == proceed;
    }

    QString openFile(const QString &title, const QString &suggestedName) override
    {
        return QFileDialog::getOpenFileName(nullptr, title, suggestedName, jsonFilter);
    }

    QString saveFile(const QString &title, const QString &suggestedName) override
    {
        // A name typed without an extension gets ".json" from the dialog itself, so the dialog
        // asks before it replaces an existing file of that name.
        QFileDialog dialog(nullptr, title, QString(), jsonFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("json"));
        dialog.selectFile(suggestedName);
        // value(0) yields an empty string if the accepted dialog reports no file, matching the
        // cancelled result.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    void beep() override { QApplication::beep(); }

    int firstScreenWidth() override
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        // With no screen reported, the width is 0 rather than a crash on first().
        return screens.isEmpty() ? 0 : screens.first()->geometry().width();
    }
};

DesktopDialogs desktop;
// Not owned; the caller keeps the installed object alive while it stays installed.
Dialogs *installed = nullptr;

} // namespace

Dialogs &dialogs()
{
    return installed ? *installed : desktop;
}

void setDialogs(Dialogs *d)
{
    installed = d;
}
