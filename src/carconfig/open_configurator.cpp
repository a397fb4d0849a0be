#include "app/window_registry.h"
#include "carconfig/window_car_configurator.h"
#include "mainwindow/window_main.h"

// "Open KVD Configurator": the configurator of the decoder in the Control page's field, made on
// first use and kept in the registry; an open one is only brought forward, with its settings.
void windowMain::buttonOpenCarConfigurator_Action()
{
    registry::open(CarConfiguratorWindow, Car, &windowCarConfigurator::SetDecoder);
}
