/*
 * Checks the bound table behind the Control page's number fields. upperBounds maps a field and the
 * state of the three addressing check boxes to two upper bounds, one for typed text and one for
 * the arrows. One data-driven test ticks each box alone and checks that only its own field's
 * bounds move. The other test runs all eight box combinations over every field.
 */
#include "mainwindow/control_fields.h"
#include "test_main.h"

using controlfields::BoundSwitches;
using controlfields::Field;
using controlfields::upperBounds;

// Lets QFETCH carry Field values through the data columns.
Q_DECLARE_METATYPE(Field)

namespace {

// Every Field value, so the loops below can check the fields a switch must leave alone; a field
// left out here would escape both tests.
const Field everyField[] = {
    Field::HFIlevel, Field::Block,    Field::Car,           Field::SourceBlock, Field::DestinationBlock,
    Field::JTmodule, Field::JToutput, Field::JTinstruction, Field::JTparameter, Field::NFmodule,
    Field::NFoutput, Field::GYmodule, Field::GYpin,         Field::GYaspect};

// Bounds is compared member by member because the test needs no equality operator on it.
bool sameBounds(controlfields::Bounds a, controlfields::Bounds b)
{
    return a.typed == b.typed && a.arrows == b.arrows;
}

} // namespace

class TestControlFields : public QObject {
    Q_OBJECT
private slots:
    void boundSwitch_movesOnlyItsOwnField_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<Field>("field");
        QTest::addColumn<qint64>("unticked");
        QTest::addColumn<qint64>("ticked");
        QTest::newRow("JT58 Module select: output") << 0 << Field::JToutput << qint64(511) << qint64(31);
        QTest::newRow("NF58 Module select: device") << 1 << Field::NFoutput << qint64(511) << qint64(63);
        QTest::newRow("GY58 eXtended Address: module") << 2 << Field::GYmodule << qint64(31) << qint64(95);
    }
    void boundSwitch_movesOnlyItsOwnField()
    {
        QFETCH(int, which);
        QFETCH(Field, field);
        QFETCH(qint64, unticked);
        QFETCH(qint64, ticked);
        const BoundSwitches none;
        // Exactly one switch of one is set below: 0 picks the JT58 box, 1 the NF58 box, and any
        // other value the GY58 box.
        BoundSwitches one;
        (which == 0 ? one.jtModuleSelect : which == 1 ? one.nfModuleSelect : one.gyExtendedAddress) = true;

        // Typed text and arrows share the switched bound.
        QCOMPARE(upperBounds(field, none).typed, unticked);
        QCOMPARE(upperBounds(field, none).arrows, unticked);
        QCOMPARE(upperBounds(field, one).typed, ticked);
        QCOMPARE(upperBounds(field, one).arrows, ticked);
        for (Field other : everyField) {
            if (other != field)
                QVERIFY2(sameBounds(upperBounds(other, one), upperBounds(other, none)),
                         qPrintable(QStringLiteral("field %1 moved").arg(int(other))));
        }
    }

    // An arrow press stores the stepped text through the text change, clamped to the typed
    // bound, and again by itself: both must give the same value.
    void arrowBound_neverAboveTypedBound()
    {
        // Bits 0 to 2 of bits fill the three switches, so the loop covers all eight tick
        // combinations.
        for (int bits = 0; bits < 8; ++bits) {
            const BoundSwitches s{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
            for (Field f : everyField) {
                const controlfields::Bounds b = upperBounds(f, s);
                QVERIFY2(b.arrows <= b.typed && b.arrows > 0,
                         qPrintable(QStringLiteral("field %1, switches %2").arg(int(f)).arg(bits)));
            }
        }
    }
};

QNC_TEST_MAIN(TestControlFields)
#include "test_control_fields.moc"
