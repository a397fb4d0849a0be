// The buttons that open a window for the number in their Control page field: a block-control
// window per block, a car-control window and a configurator per decoder. Each window is made
// on first use and kept in the main window's registry until it closes; an open one is only
// shown again, with all its state. Opening sends nothing.
#include "carconfig/window_car_configurator.h"
#include "control/block_window.h"
#include "control/window_car_control.h"
#include "core/window_registry.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"

#include <QPushButton>

void windowMain::buttonOpenBlockControl_Action()
{
    registry::open(BlockControlWindow, Block, &windowBlockControl::SetBlock);
}

void windowMain::buttonOpenCarConfigurator_Action()
{
    registry::open(CarConfiguratorWindow, Car, &windowCarConfigurator::SetDecoder);
}

void ControlPage::bindOpeners()
{
    connect(buttonOpenCarControl, &QPushButton::clicked, this, &ControlPage::buttonOpenCarControl_Action);
}

void ControlPage::buttonOpenCarControl_Action()
{
    registry::open(m_main.CarControlWindow, m_main.Car, &windowCarControl::SetDecoder);
}
