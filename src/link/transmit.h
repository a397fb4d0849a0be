#pragma once

#include "link/queue.h"

#include <vector>

// Puts messages for the unit into txq, the main window's transmit queue, when connected;
// otherwise tells the user "You are not connected to Quorel" once and queues nothing. Without
// a queue (no main window) nothing is queued either. Returns whether the messages were queued.
bool queueIfConnected(Queue *txq, const Queue::QuorelMessage &msg);
bool queueIfConnected(Queue *txq, const std::vector<Queue::QuorelMessage> &msgs);
