/*
 * Only ConnectionStatus 2 counts as connected; connecting and transparent mode also raise the
 * warning.
 */
#include "core/confirm_connection.h"

#include "core/quorel_new_config.h"
#include "platform/dialogs.h"

bool ConfirmConnectionStatus()
{
    if (App().ConnectionStatus == 2)
        return true;
    dialogs().messageBox(QStringLiteral("You are not connected to Quorel"));
    return false;
}
