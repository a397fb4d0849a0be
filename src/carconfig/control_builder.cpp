/*
 * Turns table rows into Qt widgets on the window and then chains their keyboard order. build()
 * looks up each row's parent by name among the controls already built, or uses the tab panel's
 * page or the window. It then makes the widget by kind, names and places it, and records it by
 * name for get() and in creation order for setKeyboardOrder(). A row must therefore come after its
 * parent's row, and the Tabs row must come before any row that stands on a page.
 * setKeyboardOrder() groups the recorded controls and the hosted groups by parent, sorts each
 * group by designed place, and walks from the window down through each container.
 */
#include "carconfig/control_builder.h"

#include "ui/group_rectangle.h"
#include "ui/control.h"
#include "ui/group_frame.h"
#include "ui/tab_panel.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <algorithm>
#include <limits>
#include <map>

namespace carconfig {

// The captions follow the Page enum's numbering, since parentOf maps page n to the panel's page n
// - 1.
QStringList pageCaptions()
{
    return {QStringLiteral("Generic"), QStringLiteral("Battery"),      QStringLiteral("Functions"),
            QStringLiteral("Speed"),   QStringLiteral("Acceleration"), QStringLiteral("PID")};
}

ControlBuilder::ControlBuilder(QWidget *window) : m_window(window) {}

QString ControlBuilder::key(const char *name, int index)
{
    return index < 0 ? QString::fromLatin1(name) : ui::indexedName(name, index);
}

QWidget *ControlBuilder::parentOf(const ControlSpec &row) const
{
    // An unknown parent name yields nullptr from the hash, and build() throws on it.
    if (row.parent)
        return m_byName.value(QString::fromLatin1(row.parent));
    if (row.page > 0)
        return m_tabs ? m_tabs->page(row.page - 1) : nullptr;
    return m_window;
}

QWidget *ControlBuilder::make(const ControlSpec &row, QWidget *parent)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlSpec::Rectangle:
        return new GroupRectangle(parent);
    case ControlSpec::Label: {
        auto *l = new QLabel(text, parent);
        l->setAlignment(row.alignment);
        return l;
    }
    case ControlSpec::CheckBox: {
        auto *c = new QCheckBox(text, parent);
        c->setChecked(row.checked);
        return c;
    }
    case ControlSpec::PushButton: {
        auto *b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        return b;
    }
    case ControlSpec::Slider: {
        auto *s = new QSlider(row.vertical ? Qt::Vertical : Qt::Horizontal, parent);
        s->setRange(row.minimum, row.maximum);
        s->setValue(row.value);
        s->setSingleStep(1);
        // Page Up, Page Down and clicks in the groove move the slider by 20.
        s->setPageStep(20);
        s->setTickPosition(QSlider::NoTicks);
        // Without tracking, which rows get through releaseOnly(), the value changes only when the
        // handle is released.
        s->setTracking(row.liveScroll);
        s->setAutoFillBackground(!row.transparent);
        return s;
    }
    case ControlSpec::GroupBox: {
        auto *g = new GroupFrame(parent);
        g->setFocusPolicy(Qt::NoFocus);
        g->setAutoFillBackground(!row.transparent);
        return g;
    }
    case ControlSpec::TextField: {
        // The configurator's text fields have no length limit: a decoder name read from a file is
        // shown, and saved again, whole.
        auto *e = new QLineEdit(text, parent);
        e->setMaxLength(std::numeric_limits<int>::max());
        return e;
    }
    case ControlSpec::Arrows:
        return new UpDown(parent);
    case ControlSpec::RadioButton: {
        auto *r = new QRadioButton(text, parent);
        r->setChecked(row.checked);
        return r;
    }
    case ControlSpec::Tabs:
        // Kept for parentOf and for swapping in the tab bar during the keyboard walk.
        m_tabs = new TabPanel(pageCaptions(), parent);
        return m_tabs;
    }
    return nullptr;
}

void ControlBuilder::build(const std::vector<ControlSpec> &rows)
{
    for (const ControlSpec &row : rows) {
        QWidget *parent = parentOf(row);
        if (!parent)
            throw std::logic_error(std::string("no parent for ") + key(row.name, row.index).toStdString());
        QWidget *w = make(row, parent);
        w->setObjectName(key(row.name, row.index));
        ui::place(w, row.left, row.top, row.width, row.height);
        if (row.tooltip)
            w->setToolTip(QString::fromUtf8(row.tooltip));
        // A repeated name replaces the earlier entry for get(), while m_built keeps both.
        m_byName.insert(w->objectName(), w);
        m_built.push_back({row, w});
    }
}

void ControlBuilder::setKeyboardOrder(const std::vector<HostedGroup> &hosted) const
{
    // Children per parent: the window (""), the tab panel, each rectangle and group box. An
    // entry is a control of the tables or a hosted group.
    struct Entry {
        int tab;
        const Built *built;
        const HostedGroup *group;
    };
    const QString panel = QStringLiteral("tabGroups");
    std::map<QString, std::vector<Entry>> children;
    for (const Built &b : m_built) {
        // Page controls are filed under "tabGroups", and the walk reaches them through the Tabs
        // control's object name. So the panel's row must carry that name.
        const QString parent = b.row.parent ? QString::fromLatin1(b.row.parent) : (b.row.page > 0 ? panel : QString());
        children[parent].push_back({b.row.tab, &b, nullptr});
    }
    for (const HostedGroup &g : hosted)
        children[panel].push_back({g.tab, nullptr, &g});
    for (auto &[parent, list] : children)
        std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.tab < b.tab; });

    std::vector<QWidget *> chain;
    // A generic lambda cannot name itself, so it recurses by taking itself as its first argument.
    auto visit = [&](auto &&self, const QString &parent) -> void {
        for (const Entry &e : children[parent]) {
            if (e.group) {
                chain.push_back(e.group->group);
                // A hosted group's controls follow it in the order given, with no sorting or
                // descent.
                chain.insert(chain.end(), e.group->controls.begin(), e.group->controls.end());
                continue;
            }
            const Built *b = e.built;
            chain.push_back(b->widget);
            if (b->row.kind == ControlSpec::Tabs)
                chain.back() = m_tabs->tabBar();
            if (b->row.kind == ControlSpec::Tabs || b->row.kind == ControlSpec::Rectangle ||
                b->row.kind == ControlSpec::GroupBox)
                self(self, b->widget->objectName());
        }
    };
    visit(visit, QString());

    std::vector<QWidget *> focusable;
    // Group boxes are NoFocus and labels are by default, so links are made only between controls
    // that can take focus.
    std::copy_if(chain.begin(), chain.end(), std::back_inserter(focusable),
                 [](QWidget *w) { return w->focusPolicy() != Qt::NoFocus; });
    // Consecutive pairs are linked; with fewer than two focusable controls the order is left as Qt
    // made it.
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1], focusable[i]);
}

} // namespace carconfig
