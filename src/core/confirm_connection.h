#pragma once

// True while connected; otherwise tells the user "You are not connected to Quorel" and
// gives false. Every action that queues a message for the unit asks it first.
bool ConfirmConnectionStatus();
