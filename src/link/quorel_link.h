#pragma once

#include "link/queue.h"

#include <QObject>
#include <QTimer>
#include <functional>

class SerialPort;

// The framed link to the interface unit: one frame out, one reply back. SendQuorel writes a
// frame and starts the one-shot reply timer; Quorel_DataReceived takes at most one reply
// frame per data event and hands a good one to the message handler, which ends by sending
// the next frame. The reply time-out (repeat or give up) belongs to the connection.
class QuorelLink : public QObject {
    Q_OBJECT
public:
    enum SendMode { Next = 0, Repeat = 1, Probe = 2 };

    QuorelLink(SerialPort &port, Queue &txq, std::function<bool()> stopTicked, QObject *parent = nullptr);

    // Called for every good reply frame, with the reply timer already off.
    void setMessageHandler(std::function<void(const Queue::QuorelMessage &)> handler);

    void SendQuorel(int64_t mode);
    void Quorel_DataReceived();

    // While held, data events take nothing from the port: the link is answering a reply or
    // is giving up behind a modal box, and a reply decoded meanwhile would start a second
    // exchange. Whatever arrived then is discarded by the next frame sent.
    class Hold {
    public:
        explicit Hold(QuorelLink &link) : m_link(link) { ++m_link.m_holds; }
        ~Hold() { --m_link.m_holds; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        QuorelLink &m_link;
    };

    int64_t Toggle = 1;
    int64_t Retries = 0;
    Queue::QuorelMessage OutMessageBuffer;
    int64_t SystemFault = 0;
    int64_t SystemHold = 0;

    QTimer tmrReceiveTimeout;

private:
    SerialPort &m_port;
    Queue &m_txq;
    std::function<bool()> m_stopTicked;
    std::function<void(const Queue::QuorelMessage &)> m_handler;
    int m_holds = 0;
};
