#pragma once

// What the main window's reply handling hands unit reports to: an open block-control window
// takes its block's speed reports, the feedback monitor takes every feedback report.
class BlockSpeedReceiver {
public:
    virtual ~BlockSpeedReceiver() = default;
    // code: bits 0 to 5 the speed, bit 6 set for the positive direction.
    virtual void SetAnalogSpeed(int code) = 0;
};

class FeedbackReceiver {
public:
    virtual ~FeedbackReceiver() = default;
    virtual void UpdateFeedback(int address, int state) = 0;
};
