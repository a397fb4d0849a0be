#pragma once

#include "carconfig/functions_page.h"
#include "carconfig/window_car_configurator.h"
#include "ui/tab_panel.h"

#include <QWidget>

// The configurator window as the Functions page sees it: its tab panel "tabGroups" and the
// page built on the third page, "Functions".
struct ConfiguratorWindow {
    windowCarConfigurator window;
    TabPanel *tabGroups = window.tabGroups;
    FunctionsPage *functions = window.functionsPage;

    QWidget *page() const { return tabGroups->page(2); }

    // The page's control of that designed name ("checkF4(4)"); nullptr when there is none.
    template <class T = QWidget> T *control(const QString &name) const { return page()->findChild<T *>(name); }
};
