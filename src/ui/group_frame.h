#pragma once

#include <QGroupBox>

// A group box without caption whose frame is the outline of its whole rectangle. The platform
// style draws an untitled group box's frame a few pixels below its top, as if room were kept
// for a caption; stacked boxes that start one pixel above the bottom edge of the box before
// them then show separate frames with gaps, instead of one shared line between them.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
