// The Control page's buttons that open a control window for the number in their field: one
// window per number, kept in the main window's registries. Opening sends nothing.
#include "app/window_registry.h"
#include "control/window_car_control.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"

#include <QPushButton>

void ControlPage::bindOpeners()
{
    connect(buttonOpenCarControl, &QPushButton::clicked, this, &ControlPage::buttonOpenCarControl_Action);
}

void ControlPage::buttonOpenCarControl_Action()
{
    registry::open(m_main.CarControlWindow, m_main.Car, &windowCarControl::SetDecoder);
}
