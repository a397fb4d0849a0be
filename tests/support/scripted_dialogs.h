#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <functional>
#include <QStringList>

// Dialogs answered from a script: message boxes are recorded, confirmations and file dialogs
// take their answers from queues. Installed for its lifetime.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { setDialogs(this); }
    ~ScriptedDialogs() override { setDialogs(nullptr); }

    void messageBox(const QString &text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    bool confirmCaution(const QString &message) override
    {
        confirmations << message;
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    QString openFile(const QString &title, const QString &suggestedName) override
    {
        fileDialogs << title + QLatin1Char('|') + suggestedName;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
    QString saveFile(const QString &title, const QString &suggestedName) override
    {
        return openFile(title, suggestedName);
    }
    void beep() override { ++beeps; }
    int firstScreenWidth() override { return screenWidth; }

    QStringList messages;
    QStringList confirmations;
    QStringList fileDialogs;
    QList<bool> confirmAnswers;   // default answer: "Continue"
    QStringList fileAnswers;      // default answer: cancelled
    int beeps = 0;
    int screenWidth = 1920;
    // Runs while a message box is "open", as the user's reading time would.
    std::function<void(const QString &)> onMessage;
};
