#include "app/windows.h"
#include "carconfig/window_car_configurator.h"
#include "mainwindow/window_main.h"

// "Open KVD Configurator": the configurator of the decoder in the Control page's field, made on
// first use and kept in the registry; an open one is only brought forward, with its settings.
void windowMain::buttonOpenCarConfigurator_Action()
{
    const int64_t n = Car;
    if (n < 0 || n >= int64_t(CarConfiguratorWindow.size()) - 1)
        return;
    QPointer<QWidget> &entry = CarConfiguratorWindow[size_t(n)];
    if (!entry) {
        auto *w = new windowCarConfigurator();
        entry = w;
        w->SetDecoder(n);
    }
    Windows::show(entry);
}
