#include "app/quorel_new_config.h"
#include "link/frame.h"
#include "link/serial_connection.h"
#include "log/log_writer.h"
#include "mainwindow/window_main.h"

namespace {

// Sends the next frame when the handling of a reply ends, however it ends: a reply is always
// followed by exactly one frame, or the link would stall.
class FinalSend {
public:
    explicit FinalSend(windowMain &w) : m_w(w) {}
    ~FinalSend() { m_w.SendQuorel(0); }
    FinalSend(const FinalSend &) = delete;
    FinalSend &operator=(const FinalSend &) = delete;

private:
    windowMain &m_w;
};

} // namespace

void windowMain::ProcessMessage(const Queue::QuorelMessage &msg)
{
    FinalSend finalSend(*this);

    if (App().ConnectionStatus == 1)
        m_connection->completeConnection();

    if (msg.Length > 0 && logOpen())
        logText(frame::rxLine(msg));
}
