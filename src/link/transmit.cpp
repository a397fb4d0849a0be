/*
 * Checks the connection before the queue, then puts one message or each message of a list into txq
 * in order; either check failing queues nothing and returns false.
 */
#include "link/transmit.h"

#include "core/confirm_connection.h"

bool queueIfConnected(Queue *txq, const Queue::QuorelMessage &msg)
{
    if (!ConfirmConnectionStatus() || !txq)
        return false;
    txq->Put(msg);
    return true;
}

bool queueIfConnected(Queue *txq, const std::vector<Queue::QuorelMessage> &msgs)
{
    if (!ConfirmConnectionStatus() || !txq)
        return false;
    for (const Queue::QuorelMessage &msg : msgs)
        txq->Put(msg);
    return true;
}
