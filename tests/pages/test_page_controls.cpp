#include "main_window_fixture.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "test_main.h"
#include "ui/mark_button.h"
#include "ui/place.h"

#include <QGroupBox>
#include <QRadioButton>
#include <memory>

Q_DECLARE_METATYPE(windowMain::Page)

class TestPageControls : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    // The page's controls that the tab key reaches, in keyboard order.
    QStringList keyboardOrder(QWidget *page) const
    {
        QStringList order;
        QWidget *start = page;
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                order << w->objectName();
        }
        return order;
    }

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void control_standsAtItsDesignedPlaceWithItsCaption_data()
    {
        QTest::addColumn<windowMain::Page>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        auto row = [](windowMain::Page page, const char *name, QRect rect, const char *caption, bool visible = true,
                      bool enabled = true) {
            QTest::newRow(name) << page << QString::fromLatin1(name) << rect << QString::fromUtf8(caption) << visible
                                << enabled;
        };
        const auto ZK = windowMain::PageZKx;
        row(ZK, "chkZKxPermanent", {163, 83, 100, 20}, "Permanent");
        row(ZK, "btnZKxConfig(0)", {25, 116, 105, 22}, "Set ZKx Config");
        row(ZK, "btnZKxConfig(1)", {25, 146, 105, 22}, "Get ZKx Config");
        row(ZK, "Line1", {25, 302, 501, 1}, "");
        row(ZK, "btnTM(0)", {25, 315, 165, 22}, "Channel 1 Transp. Mode");
        row(ZK, "btnTM(1)", {193, 315, 165, 22}, "Channel 0 Transp. Mode");
        row(ZK, "btnTM(2)", {360, 315, 165, 22}, "Bootloader Transp. Mode");
        row(ZK, "lblZKtype", {450, 81, 69, 20}, "--");
        row(ZK, "chkZKxConfig(0)", {163, 112, 360, 20}, "Channel 1 speed 38k4", true, false);
        row(ZK, "chkZKxConfig(2)", {163, 152, 360, 20}, "Channel 0 active (disables serial host comm on ZK-E!)", true,
            false);
        row(ZK, "chkZKxConfig(7)", {163, 172, 360, 20}, "GY58 Extended Addressing", true, false);
        row(ZK, "chkZKxConfig(3)", {163, 194, 360, 20}, "JT58 Native Addressing");
        row(ZK, "chkZKxConfig(5)", {163, 234, 360, 20}, "NF58 use 64 devices per module");
        row(ZK, "chkZKxConfig(6)", {163, 254, 360, 20}, "DCC Fixed Decoder Address 3");

        // The WQ page as construction leaves it: formatted for no module, contents aligned.
        const auto WQ = windowMain::PageWQ;
        row(WQ, "lblWQ", {26, 82, 52, 20}, "Module");
        row(WQ, "pumWQ", {82, 81, 108, 22}, "");
        row(WQ, "chkWQPermanent", {230, 83, 109, 20}, "Permanent");
        row(WQ, "btnWQ_Erase", {406, 81, 120, 22}, "Factory Reset", false, false);
        row(WQ, "grpSW", {20, 177, 512, 58}, "", false);
        row(WQ, "grpMS", {20, 336, 381, 35}, "", false);
        row(WQ, "btnHFI(0)", {25, 116, 120, 22}, "Set HFI-Level", false);
        row(WQ, "txtHFI", {347, 116, 27, 22}, "0", false);
        row(WQ, "lblAL(0)", {168, 150, 58, 20}, "Off-Delay", false);
        row(WQ, "updownAL(1)", {377, 150, 13, 23}, "", false);
        row(WQ, "txtAL(0)", {231, 150, 27, 22}, "15", false);
        row(WQ, "lblSW(3)", {278, 209, 65, 20}, "On-Bank1", false);
        row(WQ, "txtSW(1)", {231, 209, 27, 22}, "7", false);
        row(WQ, "txtSW(2)", {347, 184, 27, 22}, "1", false);
        row(WQ, "btnSW(1)", {406, 197, 120, 22}, "Get Switch Delays", false);
        row(WQ, "optPWMM(2)", {160, 275, 32, 20}, "2", false);
        row(WQ, "optPWMM(16)", {295, 275, 40, 20}, "16", false);
        row(WQ, "optPWMM(32)", {340, 275, 42, 20}, "32", false);
        row(WQ, "optOCD(1)", {240, 309, 79, 20}, "Moderate", false);
        row(WQ, "optMS(2)", {322, 343, 61, 20}, "Slave", false);
        row(WQ, "btnMS(1)", {406, 343, 120, 22}, "Get MS Mode", false);
        row(WQ, "btnPC(1)", {406, 377, 120, 22}, "Get PWR CTL", false);
        row(WQ, "btnDM(0)", {25, 411, 120, 22}, "Set Decay Mode", false);
        row(WQ, "optLC(1)", {240, 445, 79, 20}, "Loop B", false);
        row(WQ, "txtLC", {347, 445, 27, 22}, "50", false);
        row(WQ, "btnAD(1)", {406, 479, 120, 22}, "Get Address", false);
        row(WQ, "txtAD", {347, 479, 27, 22}, "15", false);

        const auto NF = windowMain::PageNF58;
        row(NF, "lblNF", {26, 82, 52, 20}, "Module");
        row(NF, "chkNFpermanent", {230, 83, 109, 20}, "Permanent");
        row(NF, "pumNF", {82, 81, 108, 22}, "");
        row(NF, "textNFsettings", {163, 204, 362, 296}, "", false);
        row(NF, "textNFtime", {101, 115, 32, 22}, "9", false);
        row(NF, "labelNFtime", {26, 115, 69, 20}, "Time (/60s)", false);
        row(NF, "buttonNFerase", {396, 82, 129, 20}, "Factory Reset", false, false);
        row(NF, "buttonNFgetsettings", {26, 204, 110, 20}, "Get Settings", false);
        row(NF, "radioNFpower(1)", {101, 143, 50, 20}, "Low", false);
        row(NF, "radioNFpower(0)", {163, 143, 74, 20}, "Normal", false);
        row(NF, "radioNFpower(3)", {294, 143, 90, 20}, "Unlimited", false);
        row(NF, "updownNFdevice", {136, 172, 13, 23}, "", false);
        row(NF, "textNFdevice", {101, 172, 32, 22}, "0", false);
        row(NF, "labelNFms", {163, 115, 66, 20}, "150 ms", false);
        row(NF, "butttonNFcleardevice", {255, 172, 129, 20}, "Clear Device", false);
    }
    void control_standsAtItsDesignedPlaceWithItsCaption()
    {
        QFETCH(windowMain::Page, page);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QWidget *w = f->control(page, name);
        QVERIFY(w);
        QCOMPARE(ui::contentRect(w), rect);
        QCOMPARE(captionOf(w), caption);
        QCOMPARE(w->isVisibleTo(f->page(page)), visible);
        QCOMPARE(w->isEnabled(), enabled);
    }

    void choices_startWithTheirDesignedSelection()
    {
        const WQPage &wq = f->window.wq();
        QCOMPARE(wq.optPWMM.size(), 5u);
        for (int multiplier : {2, 4, 8, 16, 32}) {
            QVERIFY(wq.optPWMM.count(multiplier));
            QCOMPARE(wq.optPWMM.at(multiplier)->text(), QString::number(multiplier));
        }
        QStringList selected;
        for (QRadioButton *r : f->page(windowMain::PageWQ)->findChildren<QRadioButton *>()) {
            if (r->isChecked())
                selected << r->objectName();
        }
        for (QRadioButton *r : f->page(windowMain::PageNF58)->findChildren<QRadioButton *>()) {
            if (r->isChecked())
                selected << r->objectName();
        }
        selected.sort();
        QCOMPARE(selected, QStringList({"optDM(0)", "optLC(0)", "optMS(0)", "optOCD(0)", "optPC(0)", "optPWMM(2)",
                                        "radioNFpower(0)"}));
    }

    void setZKxConfig_hasALightGreyFaceOfItsOwn_getHasTheDefault()
    {
        const ZKxPage &zkx = f->window.zkx();
        QCOMPARE(zkx.btnZKxConfig[0]->palette().color(QPalette::Button), QColor(QRgb(0xE0E0E0)));
        QCOMPARE(zkx.btnZKxConfig[1]->palette().color(QPalette::Button),
                 f->page(windowMain::PageZKx)->palette().color(QPalette::Button));
        QVERIFY(!zkx.btnZKxConfig[1]->hasMark());
    }

    void choosingAnOption_deselectsOnlyWithinItsOwnGroup()
    {
        WQPage &wq = f->window.wq();
        wq.optOCD[2]->setChecked(true);
        wq.optPWMM.at(16)->setChecked(true);
        QVERIFY(!wq.optOCD[0]->isChecked());
        QVERIFY(!wq.optPWMM.at(2)->isChecked());
        for (QRadioButton *other : {wq.optMS[0], wq.optPC[0], wq.optDM[0], wq.optLC[0]})
            QVERIFY2(other->isChecked(), qPrintable(other->objectName()));
    }

    void setGetPairs_areMarkButtons_getOnTheRightOfItsGroupExceptMS()
    {
        const WQPage &wq = f->window.wq();
        for (const WQPage::SetGet &pair : wq.setGetPairs()) {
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
        QCOMPARE(keyboardOrder(f->page(page)), order);
    }
};

QNC_TEST_MAIN(TestPageControls)
#include "test_page_controls.moc"
