/*
 * Both functions read App().LogMessages, which closing the log window clears.
 */
#include "log/log_writer.h"

#include "app/quorel_new_config.h"
#include "app/windows.h"
#include "log/window_log.h"

bool logOpen()
{
    return App().LogMessages;
}

void logText(const QString &text)
{
    if (App().LogMessages)
        Windows::log()->AddText(text);
}
