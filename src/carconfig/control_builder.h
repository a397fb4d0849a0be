#pragma once

#include "carconfig/configurator_layout.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <vector>

class TabPanel;

namespace carconfig {

// A group that its own page builds rather than the tables, standing directly on a page of the
// tab panel: its place in the keyboard order among the controls on the panel's pages, and its
// controls in their designed keyboard order.
struct HostedGroup {
    QWidget *group;
    int tab;
    std::vector<QWidget *> controls;
};

// Builds designed controls from their table rows onto a window, in row order: each control is
// made, named ("name" or "name(index)"), placed in content coordinates inside its parent and
// given its designed settings. No handler is bound here, so no design value runs one.
class ControlBuilder {
public:
    // window: the window whose content area the positions count from.
    explicit ControlBuilder(QWidget *window);

    void build(const std::vector<ControlSpec> &rows);

    // The control of that name and index, of kind T; a missing control or one of another kind
    // is a fault in the tables and throws.
    template <class T> T *get(const char *name, int index = -1) const
    {
        T *w = qobject_cast<T *>(m_byName.value(key(name, index)));
        if (!w)
            throw std::logic_error(std::string("no control ") + key(name, index).toStdString());
        return w;
    }

    // Chains the keyboard order: within each parent by designed place (creation order between
    // equal places), each rectangle or group box followed by its own controls, the tab panel by
    // its tab bar and then the controls on its pages, the hosted groups among them by their
    // places (after the table controls of an equal place).
    void setKeyboardOrder(const std::vector<HostedGroup> &hosted) const;

    static QString key(const char *name, int index);

private:
    QWidget *make(const ControlSpec &row, QWidget *parent);
    QWidget *parentOf(const ControlSpec &row) const;

    QWidget *m_window;
    TabPanel *m_tabs = nullptr;
    QHash<QString, QWidget *> m_byName;
    struct Built {
        ControlSpec row;
        QWidget *widget;
    };
    std::vector<Built> m_built;
};

// Captions of the tab panel's pages.
QStringList pageCaptions();

} // namespace carconfig
