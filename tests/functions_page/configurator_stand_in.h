#pragma once

#include "carconfig/functions_page.h"
#include "ui/control.h"
#include "ui/tab_panel.h"

#include <QWidget>

// The configurator's frame as the Functions page sees it: a 578 × 548 content area holding the
// tab panel "tabGroups" at (10, 67), 558 × 474, with its six pages; the page is built on the
// third, "Functions".
struct ConfiguratorStandIn {
    QWidget window;
    TabPanel *tabGroups;
    FunctionsPage *functions;

    ConfiguratorStandIn()
    {
        window.setFixedSize(578, 548);
        ui::markContentRoot(&window);
        tabGroups = new TabPanel({QStringLiteral("Generic"), QStringLiteral("Battery"), QStringLiteral("Functions"),
                                  QStringLiteral("Speed"), QStringLiteral("Acceleration"), QStringLiteral("PID")},
                                 &window);
        tabGroups->setObjectName(QStringLiteral("tabGroups"));
        ui::place(tabGroups, 10, 67, 558, 474);
        functions = new FunctionsPage(tabGroups->page(2));
    }

    QWidget *page() const { return tabGroups->page(2); }

    // The page's control of that designed name ("checkF4(4)"); nullptr when there is none.
    template <class T = QWidget> T *control(const QString &name) const { return page()->findChild<T *>(name); }
};
