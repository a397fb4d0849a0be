#pragma once

#include <cstdint>

// The fourteen number fields of the Control page and the bounds their handlers keep. Every
// lower bound is 0. A typed text is clamped to the typed bound; the arrows step within the
// arrow bound, which never exceeds the typed one. Three bounds follow a check box of the page,
// read at the moment of each event.
namespace controlfields {

enum class Field {
    HFIlevel,
    Block,
    Car,
    SourceBlock,
    DestinationBlock,
    JTmodule,
    JToutput,
    JTinstruction,
    JTparameter,
    NFmodule,
    NFoutput,
    GYmodule,
    GYpin,
    GYaspect,
};
inline constexpr int FieldCount = 14;

// The check boxes that choose a bound: JT58 "Module select", NF58 "Module select" and GY58
// "eXtended Address".
struct BoundSwitches {
    bool jtModuleSelect = false;
    bool nfModuleSelect = false;
    bool gyExtendedAddress = false;
};

struct Bounds {
    int64_t typed;  // upper bound of a typed text
    int64_t arrows; // upper bound of the arrows
};

Bounds upperBounds(Field f, BoundSwitches s);

// Whether the field's arrows store the property themselves after rewriting the text (the JT58,
// NF58 and GY58 fields). The other fields' properties follow the text only through its change.
bool arrowsStore(Field f);

} // namespace controlfields
