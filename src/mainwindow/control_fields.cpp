#include "mainwindow/control_fields.h"

namespace controlfields {

Bounds upperBounds(Field f, BoundSwitches s)
{
    switch (f) {
    case Field::HFIlevel:
        return {15, 15};
    case Field::Block:
    case Field::SourceBlock:
    case Field::DestinationBlock:
        return {255, 255};
    case Field::Car:
        return {4095, 4095};
    case Field::JTmodule:
        return {31, 31};
    case Field::JToutput: {
        // With a module chosen, the output counts within that module.
        const int64_t max = s.jtModuleSelect ? 31 : 511;
        return {max, max};
    }
    case Field::JTinstruction:
        return {63, 63};
    case Field::JTparameter:
        // A parameter may be typed up to 127; the arrows cover the usual 0..63.
        return {127, 63};
    case Field::NFmodule:
        return {15, 15};
    case Field::NFoutput: {
        const int64_t max = s.nfModuleSelect ? 63 : 511;
        return {max, max};
    }
    case Field::GYmodule: {
        // Extended addressing reaches 96 output controllers instead of 32.
        const int64_t max = s.gyExtendedAddress ? 95 : 31;
        return {max, max};
    }
    case Field::GYpin:
        return {127, 127};
    case Field::GYaspect:
        return {11, 11};
    }
    return {0, 0};
}

bool arrowsStore(Field f)
{
    switch (f) {
    case Field::HFIlevel:
    case Field::Block:
    case Field::Car:
    case Field::SourceBlock:
    case Field::DestinationBlock:
        return false;
    default:
        return true;
    }
}

} // namespace controlfields
