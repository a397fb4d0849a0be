#pragma once

#include <QString>

// Everything modal or machine-wide the program asks of the desktop: message boxes, the
// caution confirmation, file dialogs, the beep and the width of the first screen.
// Tests install a scripted double so that nothing waits on a modal loop.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void messageBox(const QString &text) = 0;
    // A caution dialog with "Continue" and Cancel; true when left with "Continue".
    virtual bool confirmCaution(const QString &message) = 0;
    // File dialogs filtered on ".json" files; an empty result when cancelled.
    virtual QString openFile(const QString &title, const QString &suggestedName) = 0;
    virtual QString saveFile(const QString &title, const QString &suggestedName) = 0;
    virtual void beep() = 0;
    virtual int firstScreenWidth() = 0;
};

// The dialogs in use: the desktop's unless a test installed its own.
Dialogs &dialogs();
// Installs d (not owned) in place of the desktop dialogs; nullptr restores them.
void setDialogs(Dialogs *d);
