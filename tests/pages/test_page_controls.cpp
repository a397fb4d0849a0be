/*
 * Checks that the ZK-x, WQ and NF58 pages come out of the main window's construction exactly as
 * the Designed table describes. Each named control is checked for parent, content rectangle,
 * caption, visibility and enabled state, and no page may hold a named control beyond the table.
 * Further tests cover label and field alignment, the starting radio selections, the faces of the
 * ZK-x config buttons, radio exclusivity within each WQ group, the placement and focus of the WQ
 * set/get buttons, and the Tab order that keyboardOrder computes. A fresh MainWindowFixture is
 * built in init for each test function and data row, so tests that change selections leave nothing
 * behind.
 */
#include "main_window_fixture.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "test_main.h"
#include "ui/mark_button.h"
#include "ui/place.h"

#include <QGroupBox>
#include <QRadioButton>
#include <memory>

// Registers windowMain::Page with the meta-type system, which QTest needs for a data column of
// that type.
Q_DECLARE_METATYPE(windowMain::Page)

namespace {

// Every control of the three module pages as the main window's construction leaves it; the WQ
// page's group contents stand at their group's Top + 7 (the switch delays' Bank1 row at + 32,
// their buttons at + 20), and the page is formatted for no module.
struct Designed {
    windowMain::Page page;
    const char *name;
    const char *parent; // "" for the page itself
    // Coordinates are page-relative even for controls inside a group: btnHFI(0) at y 116 is
    // grpHFI's top 109 plus 7.
    QRect rect;
    // Compared with captionOf the control. It is empty for controls without a caption, such as the
    // pop-ups and arrows.
    const char *caption;
    // Judged with isVisibleTo against the page, not by whether the window is on screen.
    bool visible;
    bool enabled;
};

constexpr auto ZK = windowMain::PageZKx;
constexpr auto WQ = windowMain::PageWQ;
constexpr auto NF = windowMain::PageNF58;

// The order within a page is free, since the membership test sorts names. ZK-x config boxes 0, 1,
// 2 and 7 start disabled, and Factory Reset starts hidden and disabled on both module pages.
// btnMS(1) is the one WQ group button whose parent is the page.
const Designed designed[] = {
    {ZK, "chkZKxPermanent", "", {163, 83, 100, 20}, "Permanent", true, true},
    {ZK, "btnZKxConfig(0)", "", {25, 116, 105, 22}, "Set ZKx Config", true, true},
    {ZK, "btnZKxConfig(1)", "", {25, 146, 105, 22}, "Get ZKx Config", true, true},
    {ZK, "Line1", "", {25, 302, 501, 1}, "", true, true},
    {ZK, "btnTM(0)", "", {25, 315, 165, 22}, "Channel 1 Transp. Mode", true, true},
    {ZK, "btnTM(1)", "", {193, 315, 165, 22}, "Channel 0 Transp. Mode", true, true},
    {ZK, "btnTM(2)", "", {360, 315, 165, 22}, "Bootloader Transp. Mode", true, true},
    {ZK, "lblZKtype", "", {450, 81, 69, 20}, "--", true, true},
    {ZK, "chkZKxConfig(6)", "", {163, 254, 360, 20}, "DCC Fixed Decoder Address 3", true, true},
    {ZK, "chkZKxConfig(5)", "", {163, 234, 360, 20}, "NF58 use 64 devices per module", true, true},
    {ZK, "chkZKxConfig(4)", "", {163, 214, 360, 20}, "JT58 Retransmission Option", true, true},
    {ZK, "chkZKxConfig(3)", "", {163, 194, 360, 20}, "JT58 Native Addressing", true, true},
    {ZK,
     "chkZKxConfig(2)",
     "",
     {163, 152, 360, 20},
     "Channel 0 active (disables serial host comm on ZK-E!)",
     true,
     false},
    {ZK, "chkZKxConfig(1)", "", {163, 132, 360, 20}, "Channel 0 speed 38k4", true, false},
    {ZK, "chkZKxConfig(0)", "", {163, 112, 360, 20}, "Channel 1 speed 38k4", true, false},
    {ZK, "chkZKxConfig(7)", "", {163, 172, 360, 20}, "GY58 Extended Addressing", true, false},

    {WQ, "lblWQ", "", {26, 82, 52, 20}, "Module", true, true},
    {WQ, "pumWQ", "", {82, 81, 108, 22}, "", true, true},
    {WQ, "chkWQPermanent", "", {230, 83, 109, 20}, "Permanent", true, true},
    {WQ, "btnWQ_Erase", "", {406, 81, 120, 22}, "Factory Reset", false, false},
    {WQ, "grpHFI", "", {20, 109, 512, 35}, "", false, true},
    {WQ, "grpAL", "", {20, 143, 512, 35}, "", false, true},
    {WQ, "grpSW", "", {20, 177, 512, 58}, "", false, true},
    {WQ, "grpDCS", "", {20, 234, 512, 35}, "", false, true},
    {WQ, "grpPWMM", "", {20, 268, 512, 35}, "", false, true},
    {WQ, "grpOCD", "", {20, 302, 512, 35}, "", false, true},
    {WQ, "grpMS", "", {20, 336, 381, 35}, "", false, true},
    {WQ, "grpPC", "", {20, 370, 512, 35}, "", false, true},
    {WQ, "grpDM", "", {20, 404, 512, 35}, "", false, true},
    {WQ, "grpLC", "", {20, 438, 512, 35}, "", false, true},
    {WQ, "grpAD", "", {20, 472, 512, 35}, "", false, true},
    {WQ, "btnHFI(0)", "grpHFI", {25, 116, 120, 22}, "Set HFI-Level", false, true},
    {WQ, "txtHFI", "grpHFI", {347, 116, 27, 22}, "0", false, true},
    {WQ, "updownHFI", "grpHFI", {377, 116, 13, 23}, "", false, true},
    {WQ, "btnHFI(1)", "grpHFI", {406, 116, 120, 22}, "Get HFI-Level", false, true},
    {WQ, "btnAL(0)", "grpAL", {25, 150, 120, 22}, "Set Alarm Delays", false, true},
    {WQ, "lblAL(0)", "grpAL", {168, 150, 58, 20}, "Off-Delay", false, true},
    {WQ, "txtAL(0)", "grpAL", {231, 150, 27, 22}, "15", false, true},
    {WQ, "updownAL(0)", "grpAL", {260, 150, 13, 23}, "", false, true},
    {WQ, "lblAL(1)", "grpAL", {285, 150, 58, 20}, "On-Delay", false, true},
    {WQ, "txtAL(1)", "grpAL", {347, 150, 27, 22}, "7", false, true},
    {WQ, "updownAL(1)", "grpAL", {377, 150, 13, 23}, "", false, true},
    {WQ, "btnAL(1)", "grpAL", {406, 150, 120, 22}, "Get Alarm Delays", false, true},
    {WQ, "btnSW(0)", "grpSW", {25, 197, 120, 22}, "Set Switch Delays", false, true},
    {WQ, "lblSW(0)", "grpSW", {160, 184, 65, 20}, "Off-Bank0", false, true},
    {WQ, "txtSW(0)", "grpSW", {231, 184, 27, 22}, "7", false, true},
    {WQ, "updownSW(0)", "grpSW", {260, 184, 13, 23}, "", false, true},
    {WQ, "lblSW(2)", "grpSW", {278, 184, 65, 20}, "On-Bank0", false, true},
    {WQ, "txtSW(2)", "grpSW", {347, 184, 27, 22}, "1", false, true},
    {WQ, "updownSW(2)", "grpSW", {377, 184, 13, 23}, "", false, true},
    {WQ, "lblSW(1)", "grpSW", {160, 209, 65, 20}, "Off-Bank1", false, true},
    {WQ, "txtSW(1)", "grpSW", {231, 209, 27, 22}, "7", false, true},
    {WQ, "updownSW(1)", "grpSW", {260, 209, 13, 23}, "", false, true},
    {WQ, "lblSW(3)", "grpSW", {278, 209, 65, 20}, "On-Bank1", false, true},
    {WQ, "txtSW(3)", "grpSW", {347, 209, 27, 22}, "1", false, true},
    {WQ, "updownSW(3)", "grpSW", {377, 209, 13, 23}, "", false, true},
    {WQ, "btnSW(1)", "grpSW", {406, 197, 120, 22}, "Get Switch Delays", false, true},
    {WQ, "btnDCS(0)", "grpDCS", {25, 241, 120, 22}, "Set DCS-Level", false, true},
    {WQ, "txtDCS", "grpDCS", {347, 241, 27, 22}, "0", false, true},
    {WQ, "updownDCS", "grpDCS", {377, 241, 13, 23}, "", false, true},
    {WQ, "btnDCS(1)", "grpDCS", {406, 241, 120, 22}, "Get DCS-Level", false, true},
    {WQ, "btnPWMM(0)", "grpPWMM", {25, 275, 120, 22}, "Set PWM-Mult.", false, true},
    {WQ, "optPWMM(2)", "grpPWMM", {160, 275, 32, 20}, "2", false, true},
    {WQ, "optPWMM(4)", "grpPWMM", {205, 275, 32, 20}, "4", false, true},
    {WQ, "optPWMM(8)", "grpPWMM", {250, 275, 32, 20}, "8", false, true},
    {WQ, "optPWMM(16)", "grpPWMM", {295, 275, 40, 20}, "16", false, true},
    {WQ, "optPWMM(32)", "grpPWMM", {340, 275, 42, 20}, "32", false, true},
    {WQ, "btnPWMM(1)", "grpPWMM", {406, 275, 120, 22}, "Get PWM-Mult.", false, true},
    {WQ, "btnOCD(0)", "grpOCD", {25, 309, 120, 22}, "Set OCD Mode", false, true},
    {WQ, "optOCD(0)", "grpOCD", {160, 309, 68, 20}, "Fast", false, true},
    {WQ, "optOCD(1)", "grpOCD", {240, 309, 79, 20}, "Moderate", false, true},
    {WQ, "optOCD(2)", "grpOCD", {322, 309, 61, 20}, "Slow", false, true},
    {WQ, "btnOCD(1)", "grpOCD", {406, 309, 120, 22}, "Get OCD Mode", false, true},
    {WQ, "btnMS(0)", "grpMS", {25, 343, 120, 22}, "Set MS Mode", false, true},
    {WQ, "optMS(0)", "grpMS", {160, 343, 68, 20}, "Auto", false, true},
    {WQ, "optMS(1)", "grpMS", {240, 343, 79, 20}, "Master", false, true},
    {WQ, "optMS(2)", "grpMS", {322, 343, 61, 20}, "Slave", false, true},
    {WQ, "btnMS(1)", "", {406, 343, 120, 22}, "Get MS Mode", false, true},
    {WQ, "btnPC(0)", "grpPC", {25, 377, 120, 22}, "Set PWR CTL", false, true},
    {WQ, "optPC(0)", "grpPC", {160, 377, 68, 20}, "Single", false, true},
    {WQ, "optPC(1)", "grpPC", {240, 377, 79, 20}, "Double", false, true},
    {WQ, "btnPC(1)", "grpPC", {406, 377, 120, 22}, "Get PWR CTL", false, true},
    {WQ, "btnDM(0)", "grpDM", {25, 411, 120, 22}, "Set Decay Mode", false, true},
    {WQ, "optDM(0)", "grpDM", {160, 411, 68, 20}, "Fast", false, true},
    {WQ, "optDM(1)", "grpDM", {240, 411, 79, 20}, "Slow", false, true},
    {WQ, "btnDM(1)", "grpDM", {406, 411, 120, 22}, "Get Decay Mode", false, true},
    {WQ, "btnLC(0)", "grpLC", {25, 445, 120, 22}, "Set Loop Current", false, true},
    {WQ, "optLC(0)", "grpLC", {160, 445, 68, 20}, "Loop A", false, true},
    {WQ, "optLC(1)", "grpLC", {240, 445, 79, 20}, "Loop B", false, true},
    {WQ, "txtLC", "grpLC", {347, 445, 27, 22}, "50", false, true},
    {WQ, "updownLC", "grpLC", {377, 445, 13, 23}, "", false, true},
    {WQ, "btnLC(1)", "grpLC", {406, 445, 120, 22}, "Get Loop Current", false, true},
    {WQ, "btnAD(0)", "grpAD", {25, 479, 120, 22}, "Set Address", false, true},
    {WQ, "txtAD", "grpAD", {347, 479, 27, 22}, "15", false, true},
    {WQ, "updownAD", "grpAD", {377, 479, 13, 23}, "", false, true},
    {WQ, "btnAD(1)", "grpAD", {406, 479, 120, 22}, "Get Address", false, true},

    {NF, "lblNF", "", {26, 82, 52, 20}, "Module", true, true},
    {NF, "chkNFpermanent", "", {230, 83, 109, 20}, "Permanent", true, true},
    {NF, "pumNF", "", {82, 81, 108, 22}, "", true, true},
    {NF, "textNFsettings", "", {163, 204, 362, 296}, "", false, true},
    {NF, "textNFtime", "", {101, 115, 32, 22}, "9", false, true},
    {NF, "labelNFtime", "", {26, 115, 69, 20}, "Time (/60s)", false, true},
    {NF, "labelNFpower", "", {26, 143, 70, 20}, "Power", false, true},
    {NF, "buttonNFerase", "", {396, 82, 129, 20}, "Factory Reset", false, false},
    {NF, "buttonNFdevicetime", "", {396, 172, 129, 20}, "Set Device Time", false, true},
    {NF, "buttonNFdefaulttime", "", {396, 115, 129, 20}, "Set Default Time", false, true},
    {NF, "buttonNFdevicepower", "", {396, 143, 129, 20}, "Set Device Power", false, true},
    {NF, "buttonNFgetsettings", "", {26, 204, 110, 20}, "Get Settings", false, true},
    {NF, "radioNFpower(1)", "", {101, 143, 50, 20}, "Low", false, true},
    {NF, "radioNFpower(0)", "", {163, 143, 74, 20}, "Normal", false, true},
    {NF, "radioNFpower(2)", "", {237, 143, 62, 20}, "High", false, true},
    {NF, "radioNFpower(3)", "", {294, 143, 90, 20}, "Unlimited", false, true},
    {NF, "updownNFtime", "", {136, 115, 13, 23}, "", false, true},
    {NF, "updownNFdevice", "", {136, 172, 13, 23}, "", false, true},
    {NF, "textNFdevice", "", {101, 172, 32, 22}, "0", false, true},
    {NF, "labelNFdevice", "", {26, 172, 69, 20}, "Device", false, true},
    {NF, "labelNFms", "", {163, 115, 66, 20}, "150 ms", false, true},
    {NF, "butttonNFcleardevice", "", {255, 172, 129, 20}, "Clear Device", false, true},
};

} // namespace

class TestPageControls : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    // The page's controls that the tab key reaches, in keyboard order.
    QStringList keyboardOrder(QWidget *page) const
    {
        QStringList order;
        QWidget *start = page;
        // Walks the focus chain from the page round to itself. The chain spans the whole window,
        // so widgets outside the page are skipped through isAncestorOf.
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            // Widgets with a focus proxy pass their focus on and are left out. Widgets without
            // Qt::TabFocus in their policy are never reached by Tab. Visibility and enabled state
            // are not checked.
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                order << w->objectName();
        }
        return order;
    }

private slots:
    // QtTest calls init before each test function and data row, so every row sees the window as
    // construction leaves it.
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void control_standsAtItsDesignedPlaceWithItsCaption_data()
    {
        QTest::addColumn<windowMain::Page>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent"); // empty: the page itself
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        // One data row per table entry, named after the control, so a failure names the control
        // that moved or changed.
        for (const Designed &d : designed)
            QTest::newRow(d.name) << d.page << QString::fromLatin1(d.name) << QString::fromLatin1(d.parent) << d.rect
                                  << QString::fromUtf8(d.caption) << d.visible << d.enabled;
    }
    void control_standsAtItsDesignedPlaceWithItsCaption()
    {
        QFETCH(windowMain::Page, page);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        // Looks the control up by page and object name. QVERIFY returns at once on null, so the
        // checks below never dereference a missing control.
        QWidget *w = f->control(page, name);
        QVERIFY(w);
        // An empty parent means a direct child of the page. Otherwise only the parent's object
        // name is compared, which names the group box the control must sit in.
        if (parent.isEmpty())
            QCOMPARE(w->parentWidget(), f->page(page));
        else
            QCOMPARE(w->parentWidget()->objectName(), parent);
        // The comparison is exact, so a one-pixel move or size change fails the row.
        QCOMPARE(ui::contentRect(w), rect);
        QCOMPARE(captionOf(w), caption);
        // Controls that appear only once a module is selected must compare false here, while the
        // always-shown ones compare true.
        QCOMPARE(w->isVisibleTo(f->page(page)), visible);
        QCOMPARE(w->isEnabled(), enabled);
    }

    // Each page holds its designed controls and no other named ones: no missing or misspelt
    // name, no index outside an array's designed indexes.
    void page_holdsExactlyItsDesignedControls_data()
    {
        QTest::addColumn<windowMain::Page>("page");
        QTest::newRow("ZK-x") << windowMain::PageZKx;
        QTest::newRow("WQxx/XIRE-s") << windowMain::PageWQ;
        QTest::newRow("NF58") << windowMain::PageNF58;
    }
    void page_holdsExactlyItsDesignedControls()
    {
        QFETCH(windowMain::Page, page);
        QStringList expected;
        for (const Designed &d : designed) {
            if (d.page == page)
                expected << QString::fromLatin1(d.name);
        }
        QStringList actual;
        // findChildren searches recursively, so controls inside group boxes count too. Objects
        // named with the qt_ prefix are Qt's internal children, and unnamed widgets have no
        // designed entry to match.
        for (const QWidget *w : f->page(page)->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                actual << name;
        }
        // Both lists are sorted so creation order does not matter. Membership and duplicates still
        // do: a name present twice on the page must be listed twice.
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    void textAndLabels_areAlignedAsDesigned_data()
    {
        QTest::addColumn<windowMain::Page>("page");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("alignment"); // horizontal
        QTest::newRow("ZK-x type") << windowMain::PageZKx << QStringList{"lblZKtype"} << int(Qt::AlignRight);
        QTest::newRow("WQ module label") << windowMain::PageWQ << QStringList{"lblWQ"} << int(Qt::AlignLeft);
        QTest::newRow("WQ delay labels") << windowMain::PageWQ << QStringList{"lblAL(0)", "lblAL(1)", "lblSW(0)",
                                                                              "lblSW(1)", "lblSW(2)", "lblSW(3)"}
                                         << int(Qt::AlignRight);
        QTest::newRow("WQ fields") << windowMain::PageWQ
                                   << QStringList{"txtHFI",   "txtAL(0)", "txtAL(1)", "txtSW(0)", "txtSW(1)",
                                                  "txtSW(2)", "txtSW(3)", "txtDCS",   "txtLC",    "txtAD"}
                                   << int(Qt::AlignRight);
        QTest::newRow("NF58 field labels")
            << windowMain::PageNF58 << QStringList{"labelNFtime", "labelNFpower", "labelNFdevice"}
            << int(Qt::AlignRight);
        QTest::newRow("NF58 other labels")
            << windowMain::PageNF58 << QStringList{"lblNF", "labelNFms"} << int(Qt::AlignLeft);
        // The NF58 fields are centred, while the WQ fields are right-aligned.
        QTest::newRow("NF58 fields") << windowMain::PageNF58 << QStringList{"textNFtime", "textNFdevice"}
                                     << int(Qt::AlignHCenter);
    }
    void textAndLabels_areAlignedAsDesigned()
    {
        QFETCH(windowMain::Page, page);
        QFETCH(QStringList, names);
        QFETCH(int, alignment);
        for (const QString &name : names) {
            QWidget *w = f->control(page, name);
            QVERIFY2(w, qPrintable(name));
            Qt::Alignment actual;
            // Only labels and line edits carry an alignment here. Any other type fails the row
            // with the control's name.
            if (auto *l = qobject_cast<QLabel *>(w))
                actual = l->alignment();
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                actual = e->alignment();
            else
                QFAIL(qPrintable(name + QStringLiteral(" is neither a label nor a text field")));
            // Vertical flags are masked off, so only the horizontal flag is compared with the
            // row's single value.
            QCOMPARE(int(actual & Qt::AlignHorizontal_Mask), alignment);
        }
    }

    void choices_startWithTheirDesignedSelection()
    {
        const WQPage &wq = f->window.wq();
        // optPWMM is keyed by multiplier, not by position. Each of 2, 4, 8, 16 and 32 must be a
        // key, and its button's caption must be that number.
        QCOMPARE(wq.optPWMM.size(), 5u);
        for (int multiplier : {2, 4, 8, 16, 32}) {
            QVERIFY(wq.optPWMM.count(multiplier));
            QCOMPARE(wq.optPWMM.at(multiplier)->text(), QString::number(multiplier));
        }
        QStringList selected;
        // Collects the checked radios of both pages by object name.
        for (QRadioButton *r : f->page(windowMain::PageWQ)->findChildren<QRadioButton *>()) {
            if (r->isChecked())
                selected << r->objectName();
        }
        for (QRadioButton *r : f->page(windowMain::PageNF58)->findChildren<QRadioButton *>()) {
            if (r->isChecked())
                selected << r->objectName();
        }
        selected.sort();
        // Exactly one radio per WQ group and one NF58 power radio may be checked: the 0 choice of
        // each group, optPWMM(2), and Normal for NF58.
        QCOMPARE(selected, QStringList({"optDM(0)", "optLC(0)", "optMS(0)", "optOCD(0)", "optPC(0)", "optPWMM(2)",
                                        "radioNFpower(0)"}));
    }

    void setZKxConfig_hasALightGreyFaceOfItsOwn_getHasTheDefault()
    {
        const ZKxPage &zkx = f->window.zkx();
        // The set button's button colour is the fixed E0E0E0, while the get button's colour equals
        // whatever the page's palette gives.
        QCOMPARE(zkx.btnZKxConfig[0]->palette().color(QPalette::Button), QColor(QRgb(0xE0E0E0)));
        QCOMPARE(zkx.btnZKxConfig[1]->palette().color(QPalette::Button),
                 f->page(windowMain::PageZKx)->palette().color(QPalette::Button));
        // The get button also shows no mark.
        QVERIFY(!zkx.btnZKxConfig[1]->hasMark());
    }

    void choosingAnOption_deselectsOnlyWithinItsOwnGroup()
    {
        WQPage &wq = f->window.wq();
        // Qt's auto-exclusive radio buttons act among siblings of one parent widget. Because each
        // choice sits in its own group box, checking OCD(2) and PWMM(16) unchecks only the first
        // choice of those two groups.
        wq.optOCD[2]->setChecked(true);
        wq.optPWMM.at(16)->setChecked(true);
        QVERIFY(!wq.optOCD[0]->isChecked());
        QVERIFY(!wq.optPWMM.at(2)->isChecked());
        // The other groups keep their starting choice 0.
        for (QRadioButton *other : {wq.optMS[0], wq.optPC[0], wq.optDM[0], wq.optLC[0]})
            QVERIFY2(other->isChecked(), qPrintable(other->objectName()));
    }

    void setGetPairs_areMarkButtons_getOnTheRightOfItsGroupExceptMS()
    {
        const WQPage &wq = f->window.wq();
        for (const WQPage::SetGet &pair : wq.setGetPairs()) {
            // Every set button stands at left edge 25 and every get button at 406, matching the
            // table's rectangles.
            QCOMPARE(ui::contentRect(pair[0]).left(), 25);
            QCOMPARE(ui::contentRect(pair[1]).left(), 406);
            QVERIFY(!pair[1]->hasMark());
            // Both in their group box, except btnMS(1), which stands on the page beside its group.
            QWidget *group = pair[0]->parentWidget();
            QVERIFY(qobject_cast<QGroupBox *>(group));
            QCOMPARE(pair[1]->parentWidget(), pair == wq.btnMS ? f->page(windowMain::PageWQ) : group);
        }
        // The alarm- and switch-delay buttons stay out of the keyboard order; the others take it.
        for (MarkButton *b : {wq.btnAL[0], wq.btnAL[1], wq.btnSW[0], wq.btnSW[1]})
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // A sample of the other buttons, including btnMS(1) outside its group, must accept Tab
        // focus.
        for (MarkButton *b : {wq.btnHFI[0], wq.btnMS[1], wq.btnAD[1]})
            QVERIFY(b->focusPolicy() & Qt::TabFocus);
    }

    void keyboardOrder_followsTheDesign_data()
    {
        QTest::addColumn<windowMain::Page>("page");
        QTest::addColumn<QStringList>("order");
        // The bevel buttons and labels of the ZK-x page never take the focus.
        QTest::newRow("ZK-x") << windowMain::PageZKx
                              << QStringList{"chkZKxPermanent", "btnTM(0)",        "btnTM(1)",
                                             "btnTM(2)",        "chkZKxConfig(6)", "chkZKxConfig(5)",
                                             "chkZKxConfig(4)", "chkZKxConfig(3)", "chkZKxConfig(2)",
                                             "chkZKxConfig(1)", "chkZKxConfig(0)", "chkZKxConfig(7)"};
        // Labels, the ms label and the arrow controls are absent. The read-out and the disabled
        // Factory Reset are included, because keyboardOrder ignores visibility and enabled state.
        QTest::newRow("NF58") << windowMain::PageNF58 << QStringList{"chkNFpermanent",      "pumNF",
                                                                     "textNFsettings",      "textNFtime",
                                                                     "buttonNFerase",       "buttonNFdevicetime",
                                                                     "buttonNFdefaulttime", "buttonNFdevicepower",
                                                                     "buttonNFgetsettings", "radioNFpower(1)",
                                                                     "radioNFpower(0)",     "radioNFpower(2)",
                                                                     "radioNFpower(3)",     "textNFdevice",
                                                                     "butttonNFcleardevice"};
    }
    void keyboardOrder_followsTheDesign()
    {
        QFETCH(windowMain::Page, page);
        QFETCH(QStringList, order);
        // The walk is made right after construction, before any module is selected, so the
        // expected order holds for the page as first built.
        QCOMPARE(keyboardOrder(f->page(page)), order);
    }
};

QNC_TEST_MAIN(TestPageControls)
#include "test_page_controls.moc"
