#pragma once

#include "link/queue.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class UpDown;

// Drives one KVD car decoder: speed on 15 or 30 steps with the acceleration that goes with
// each speed message, "Stop" and "E-Stop", eight function outputs, and the release of the
// decoder. One window per decoder number, kept in windowMain::CarControlWindow; every
// command is one message in the main window's transmit queue, and the window reads no reply.
// Closing it releases the decoder and empties its registry entry.
class windowCarControl : public QWidget {
    Q_OBJECT
public:
    explicit windowCarControl(QWidget *parent = nullptr);

    int64_t Decoder = 0;
    bool Estop = false;    // true only while "E-Stop" brings the slider to 0
    bool Suppress = false; // true only while "30 Steps" rescales the slider

    QLabel *labelDecoder;
    QSlider *sliderKVDspeed;
    QLineEdit *textAcceleration;
    UpDown *updownAcceleration;
    QLabel *labelAcceleration;
    std::array<QPushButton *, 2> buttonStop;  // 0 "Stop", 1 "E-Stop"
    std::array<QCheckBox *, 8> checkFunction; // "Light", "Brake", "Left", "Right", "F1".."F4"
    QCheckBox *check30steps;
    QPushButton *buttonRemoveCar;

    void sliderKVDspeed_ValueChanged();
    void textAcceleration_TextChange();
    void updownAcceleration_Down();
    void updownAcceleration_Up();
    void buttonStop_Action(int index);
    void checkFunction_Action(int index);
    void check30steps_Action();
    void buttonRemoveCar_Action();
    // Runs as the window is about to close (appQuitting: the whole program ends); returns
    // whether to refuse the close (never).
    bool Event_CancelClose(bool appQuitting);
    void SetDecoder(int64_t n);
    void RemoveCarControl();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void bindEvents();
    // Queues the message once the connection is confirmed.
    void queue(const Queue::QuorelMessage &msg);
};
