#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Captions of a fixed-layout window at any desktop font. The designed sizes were made for a
// small, narrow system font; with a larger desktop font a caption would be cut off ("ystem
// Status = Disconnected"). Rather than moving or growing a control, the window's content takes
// a font a little smaller than the desktop's, just small enough for every caption to fit.
namespace ui {

// Captions a control shows at other times than now ("Disconnect" beside "Connect"): the
// fitting makes room for each of them too. Call before fitCaptions.
void alsoShows(QWidget *control, const QStringList &captions);

// One caption that needs more width than its control gives it.
struct CutCaption {
    const QWidget *control = nullptr;
    QString caption;
    int needed = 0;
    int available = 0;
};

// Every caption under root that needs more width than its control has, with the fonts the
// controls have now: texts of labels, push buttons, check boxes, option buttons and group box
// titles, also those of hidden controls and those named by alsoShows.
QList<CutCaption> cutCaptions(const QWidget *root);

// The one step a window with a designed fixed layout takes once it has built its controls:
// keeps every control's designed geometry and steps the font of the window's content area
// down from the desktop's, half a point at a time, until every caption fits.
void fitCaptions(QWidget *window);

} // namespace ui
