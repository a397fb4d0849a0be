#pragma once

#include "dispatch/receivers.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RoundedRect;
class UpDown;

// The feedback monitor: 128 cells showing the last known state of feedback inputs, chosen
// from the 2048 addresses by a grouping and a base address. It asks the unit for the state of
// the shown addresses and follows the feedback reports the main window hands it. It keeps the
// state of every address while it is open; closing it forgets everything.
class windowFBmonitor : public QWidget, public FeedbackReceiver {
    Q_OBJECT
public:
    explicit windowFBmonitor(QWidget *parent = nullptr);

    QLineEdit *textBaseAddress;
    std::array<QRadioButton *, 5> radioMod; // "128/128", "16/32", "16/64", "16/128", "32/128"
    QLabel *labelBase;
    UpDown *updownBaseAddress;
    QPushButton *buttonGetStatus;
    QLabel *labelGrouping;
    std::array<QLabel *, 3> labelFeedbackSample;
    std::array<RoundedRect *, 128> rrFeedback;
    std::array<QLabel *, 128> labelFeedback;
    std::array<RoundedRect *, 3> rrFeedbackSample;

    // Last known state of every address: -1 no data, 0 inactive, 1 active.
    std::array<int64_t, 2048> FeedbackStatus;

    void radioMod_Action(int index);
    void updownBaseAddress_Up();
    void updownBaseAddress_Down();
    void buttonGetStatus_Action();
    // Applies grouping and base: fits the base, relabels the cells, recolours them.
    void SetupTable();
    // Recolours every cell from FeedbackStatus.
    void UpdateTable();
    // One report: stores the state and recolours the cell showing the address, if any.
    // An address outside 0..2047 or a state other than 0 or 1 changes nothing.
    void UpdateFeedback(int address, int state) override;

    // The window is asked to close: the main window stops handing it reports. Never refuses.
    bool Event_CancelClose(bool appQuitting);

    // The grouping selected now (index of the radio button).
    int grouping() const;
    // The address cell i shows.
    int cellAddress(int i) const { return m_cellAddress[static_cast<size_t>(i)]; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void bind();
    int64_t base() const;

    // The addresses the cell labels show, written with the labels.
    std::array<int, 128> m_cellAddress{};
};
