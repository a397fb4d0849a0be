/*
 * Checks the WQ page of a freshly built main window with no link: init makes a new
 * MainWindowFixture for every slot and cleanup drops it, so no test sees another test's state.
 * Controls are looked up by object name through the fixture, and shown() judges visibility
 * relative to the page, so most tests never need to show the window. The tests fill the module
 * pop-up with moduleRows themselves and then select rows. They check which groups, Get buttons, MS
 * buttons and the erase button appear, and where the switch-delay banks stand. They also check
 * that the group frames join into single lines and that changing the selection clears marks and
 * green backgrounds but keeps the values.
 */
#include "main_window_fixture.h"
#include "mainwindow/wq_page.h"
#include "test_main.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/place.h"
#include "ui/tab_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <memory>

namespace {

// Every group box on the page; a group that a row does not list must be hidden.
const QStringList allGroups{"grpHFI", "grpAL", "grpSW", "grpDCS", "grpPWMM", "grpOCD",
                            "grpMS",  "grpPC", "grpDM", "grpLC",  "grpAD"};

// Every row form the status discovery writes into the module pop-up.
const QStringList moduleRows{"WQxx (ALL)", "WQ71 (ALL)", "WQ-P (ALL)", "XIRE (ALL)", "WQ-P (0)",
                             "WQ-P (12)",  "WQ71 (1.0)", "WQ71 (1.1)", "XIRE (2)"};

// The Get button inside a group: btnXX(1) for grpXX.
QString getButtonOf(const QString &group)
{
    // For example "grpAL" → mid(3) gives "AL" → "btnAL(1)".
    return QStringLiteral("btn%1(1)").arg(group.mid(3));
}

} // namespace

class TestWQPage : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    QWidget *wqPage() const { return f->page(windowMain::PageWQ); }
    QWidget *control(const QString &name) const { return f->control(windowMain::PageWQ, name); }
    bool shown(const QString &name) const
    {
        QWidget *w = control(name);
        // isVisibleTo the page ignores whether the window itself is shown; a name that finds no
        // control counts as not shown.
        return w && w->isVisibleTo(wqPage());
    }
    // Selects a row by its text; an empty text selects none.
    void select(const QString &row)
    {
        QComboBox *pum = f->window.wq().pumWQ;
        // A text that is not in the pop-up also gives -1 from findText, so it clears the selection
        // as well.
        pum->setCurrentIndex(row.isEmpty() ? -1 : pum->findText(row));
    }

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    // Right after construction, only the direct children chkWQPermanent, lblWQ and pumWQ are
    // visible, the pop-up is empty with nothing selected, the erase button is disabled and the
    // default background is white.
    void afterConstruction_onlyTheModuleRowIsShown()
    {
        QStringList visible;
        for (QWidget *w : wqPage()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisibleTo(wqPage()))
                visible << w->objectName();
        }
        visible.sort();
        QCOMPARE(visible, QStringList({"chkWQPermanent", "lblWQ", "pumWQ"}));
        QVERIFY(!control("btnWQ_Erase")->isEnabled());
        QCOMPARE(f->window.wq().pumWQ->count(), 0);
        QCOMPARE(f->window.wq().pumWQ->currentIndex(), -1);
        QCOMPARE(f->window.DefaultBackground, QColor(QRgb(0xFFFFFF)));
    }

    // Each row gives controls and the top their content rectangle must have on the page.
    void afterConstruction_groupContentsStandControlOffsetBelowTheirGroup_data()
    {
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<int>("top");
        QTest::newRow("HFI") << QStringList{"btnHFI(0)", "btnHFI(1)", "txtHFI", "updownHFI"} << 116;
        QTest::newRow("AL") << QStringList{"btnAL(0)", "btnAL(1)", "txtAL(0)",    "txtAL(1)",
                                           "lblAL(0)", "lblAL(1)", "updownAL(0)", "updownAL(1)"}
                            << 150;
        QTest::newRow("SW first row") << QStringList{"txtSW(0)", "txtSW(2)",    "lblSW(0)",
                                                     "lblSW(2)", "updownSW(0)", "updownSW(2)"}
                                      << 184;
        QTest::newRow("SW buttons") << QStringList{"btnSW(0)", "btnSW(1)"} << 197;
        QTest::newRow("SW second row") << QStringList{"txtSW(1)", "txtSW(3)",    "lblSW(1)",
                                                      "lblSW(3)", "updownSW(1)", "updownSW(3)"}
                                       << 209;
        QTest::newRow("DCS") << QStringList{"btnDCS(0)", "btnDCS(1)", "txtDCS", "updownDCS"} << 241;
        QTest::newRow("PWMM") << QStringList{"btnPWMM(0)", "btnPWMM(1)",  "optPWMM(2)", "optPWMM(4)",
                                             "optPWMM(8)", "optPWMM(16)", "optPWMM(32)"}
                              << 275;
        QTest::newRow("OCD") << QStringList{"btnOCD(0)", "btnOCD(1)", "optOCD(0)", "optOCD(1)", "optOCD(2)"} << 309;
        QTest::newRow("MS") << QStringList{"btnMS(0)", "btnMS(1)", "optMS(0)", "optMS(1)", "optMS(2)"} << 343;
        QTest::newRow("PC") << QStringList{"btnPC(0)", "btnPC(1)", "optPC(0)", "optPC(1)"} << 377;
        QTest::newRow("DM") << QStringList{"btnDM(0)", "btnDM(1)", "optDM(0)", "optDM(1)"} << 411;
        QTest::newRow("LC") << QStringList{"btnLC(0)", "btnLC(1)", "optLC(0)", "optLC(1)", "txtLC", "updownLC"} << 445;
        QTest::newRow("AD") << QStringList{"btnAD(0)", "btnAD(1)", "txtAD", "updownAD"} << 479;
        // The group boxes and the module row stay where they were designed.
        QTest::newRow("grpMS") << QStringList{"grpMS"} << 336;
        QTest::newRow("grpAD") << QStringList{"grpAD"} << 472;
        QTest::newRow("module row") << QStringList{"pumWQ", "btnWQ_Erase"} << 81;
    }
    void afterConstruction_groupContentsStandControlOffsetBelowTheirGroup()
    {
        QFETCH(QStringList, controls);
        QFETCH(int, top);
        for (const QString &name : controls) {
            QWidget *w = control(name);
            // A control that does not exist fails here with its name instead of crashing in the
            // next line.
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(ui::contentRect(w).top(), top);
        }
    }

    void selectedRow_formatsGroupsButtonsAndBanks_data()
    {
        // An empty row selects nothing, and an empty msGet means btnMS(1) must be hidden.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("groups"); // shown; every other group is hidden
        QTest::addColumn<bool>("twoBanks");
        QTest::addColumn<bool>("getButtons");
        QTest::addColumn<bool>("setMS");
        QTest::addColumn<QString>("msGet"); // caption of btnMS(1); empty: hidden
        QTest::addColumn<bool>("erase");

        // With no row selected, nothing is shown and there is no erase button.
        QTest::newRow("none") << QString() << QStringList{} << false << false << false << QString() << false;
        QTest::newRow("WQ-P module") << "WQ-P (0)" << QStringList{"grpSW", "grpAL",  "grpDCS", "grpHFI",
                                                                  "grpMS", "grpOCD", "grpPC",  "grpPWMM"}
                                     << true << true << true << "Get MS Mode" << true;
        QTest::newRow("WQ-P module 12") << "WQ-P (12)" << QStringList{"grpSW", "grpAL",  "grpDCS", "grpHFI",
                                                                      "grpMS", "grpOCD", "grpPC",  "grpPWMM"}
                                        << true << true << true << "Get MS Mode" << true;
        QTest::newRow("WQ71 first half") << "WQ71 (1.0)" << QStringList{"grpSW",  "grpAL", "grpDCS", "grpDM",
                                                                        "grpHFI", "grpMS", "grpOCD", "grpPWMM"}
                                         << false << true << false << "Get MS Mode" << true;
        // Both halves of a WQ71 must show exactly the same things.
        QTest::newRow("WQ71 second half")
            << "WQ71 (1.1)" << QStringList{"grpSW", "grpAL", "grpDCS", "grpDM", "grpHFI", "grpMS", "grpOCD", "grpPWMM"}
            << false << true << false << "Get MS Mode" << true;
        QTest::newRow("XIRE module") << "XIRE (2)" << QStringList{"grpSW", "grpAD", "grpLC"} << true << true << false
                                     << QString() << true;
        // grpMS is not listed here, yet btnMS(1) must show with the caption "Check MS".
        QTest::newRow("WQxx (ALL)") << "WQxx (ALL)"
                                    << QStringList{"grpSW", "grpAL", "grpDCS", "grpHFI", "grpOCD", "grpPWMM"} << true
                                    << false << false << "Check MS" << true;
        QTest::newRow("WQ71 (ALL)") << "WQ71 (ALL)"
                                    << QStringList{"grpSW", "grpAL", "grpDCS", "grpDM", "grpHFI", "grpOCD", "grpPWMM"}
                                    << false << false << false << QString() << true;
        QTest::newRow("WQ-P (ALL)") << "WQ-P (ALL)" << QStringList{"grpSW", "grpAL",  "grpDCS", "grpHFI",
                                                                   "grpMS", "grpOCD", "grpPC",  "grpPWMM"}
                                    << true << false << true << QString() << true;
        QTest::newRow("XIRE (ALL)") << "XIRE (ALL)" << QStringList{"grpSW", "grpLC"} << true << false << false
                                    << QString() << true;
    }
    void selectedRow_formatsGroupsButtonsAndBanks()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, groups);
        QFETCH(bool, twoBanks);
        QFETCH(bool, getButtons);
        QFETCH(bool, setMS);
        QFETCH(QString, msGet);
        QFETCH(bool, erase);

        // Filling the pop-up selects its first row; pass through rows that show other things
        // first, so that what the target row shows is its own doing.
        f->window.wq().pumWQ->addItems(moduleRows);
        for (const QString &prior : {QStringLiteral("XIRE (2)"), QStringLiteral("WQxx (ALL)")}) {
            // A prior row equal to the target is skipped, so that selecting the target is always a
            // real index change; setCurrentIndex with the current index does nothing.
            if (prior != row)
                select(prior);
        }
        select(row);

        for (const QString &g : allGroups)
            QVERIFY2(shown(g) == groups.contains(g), qPrintable(g));
        for (const QString &g : groups) {
            // grpMS is skipped because its Get button btnMS(1) follows msGet, which is checked
            // below.
            if (g != QLatin1String("grpMS"))
                QVERIFY2(shown(getButtonOf(g)) == getButtons, qPrintable(getButtonOf(g)));
        }
        QCOMPARE(shown("btnMS(0)"), setMS);
        QCOMPARE(shown("btnMS(1)"), !msGet.isEmpty());
        if (!msGet.isEmpty())
            QCOMPARE(captionOf(control("btnMS(1)")), msGet);
        QCOMPARE(shown("btnWQ_Erase"), erase);

        // Switch delays: Bank0 at the group's Top + 7 above Bank1, or alone 15 pixels lower.
        const int bank0Top = twoBanks ? 184 : 199;
        for (const char *name : {"lblSW(0)", "txtSW(0)", "updownSW(0)", "lblSW(2)", "txtSW(2)", "updownSW(2)"})
            QCOMPARE(ui::contentRect(control(name)).top(), bank0Top);
        for (const char *name : {"lblSW(1)", "txtSW(1)", "updownSW(1)", "lblSW(3)", "txtSW(3)", "updownSW(3)"}) {
            // isHidden is used rather than shown, because for the "none" row the whole group is
            // hidden; Bank1 must be hidden by itself exactly when there is one bank, and it keeps
            // its place at 209.
            QCOMPARE(control(name)->isHidden(), !twoBanks);
            QCOMPARE(ui::contentRect(control(name)).top(), 209);
        }
        for (const char *name : {"btnSW(0)", "btnSW(1)"})
            QCOMPARE(ui::contentRect(control(name)).top(), 197);
        // No group box ever moves.
        QCOMPARE(ui::contentRect(control("grpSW")), QRect(20, 177, 512, 58));
        QCOMPARE(ui::contentRect(control("grpAD")), QRect(20, 472, 512, 35));
    }

    void shownGroups_stackedFramesShareOneLine()
    {
        // A WQ-P module shows the eight groups from HFI down to PC without a gap.
        f->window.wq().pumWQ->addItems(moduleRows);
        select("WQ-P (0)");
        // Here the page has to be really painted, so it is made current and the window is shown
        // before grab.
        f->window.tabMain->setCurrentIndex(windowMain::PageWQ);
        f->window.show();
        const QImage content = f->window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Column 10 lies left of the groups, which start at x 20.
        const QRgb ground = content.pixel(10, 300); // the page beside the groups

        // The share of a row's pixels between two columns that differ from the page's ground.
        auto inked = [&](int y, int left, int right) {
            int n = 0;
            for (int x = left; x < right; ++x)
                n += content.pixel(x, y) != ground;
            return double(n) / (right - left);
        };
        // Each group's top row is one line with the bottom row of the group above; the rows just
        // inside the frame are not. Columns 146..159 lie between the Set buttons and the values.
        for (const char *name : {"grpHFI", "grpAL", "grpSW", "grpDCS", "grpPWMM", "grpOCD", "grpMS", "grpPC"}) {
            const QRect r = ui::contentRect(control(name));
            // The top line has to be drawn across more than 90% of the frame, 3 pixels in from
            // each end. The rows just inside the top and bottom must show no ink between the
            // buttons and the values, which fails if two neighbouring frames draw two lines
            // instead of one.
            QVERIFY2(inked(r.top(), r.left() + 3, r.right() - 3) > 0.9, name);
            QVERIFY2(inked(r.top() + 1, 146, 160) == 0.0, name);
            QVERIFY2(inked(r.bottom() - 1, 146, 160) == 0.0, name);
        }
        // The last group, PC, must close with a drawn bottom line across columns 23..528.
        QVERIFY(inked(ui::contentRect(control("grpPC")).bottom(), 23, 529) > 0.9);
    }

    void changingTheSelection_clearsEveryMarkAndKeepsTheValues()
    {
        WQPage &wq = f->window.wq();
        wq.pumWQ->addItems(moduleRows);
        select("WQ-P (0)");
        // Every Get button (pair[1]) gets a green mark the size of the button, and every number
        // field gets a green background, so the test can see whether the new selection clears
        // them.
        for (const WQPage::SetGet &pair : wq.setGetPairs())
            pair[1]->setMark(GetGreenBackground(pair[1]->width(), pair[1]->height()));
        for (QLineEdit *field : wq.numberFields())
            ui::setBackground(field, QColor(QRgb(0x00FF00)));
        wq.txtAL[1]->setText("99");

        select("WQ71 (1.1)");

        for (const WQPage::SetGet &pair : wq.setGetPairs())
            QVERIFY2(!pair[1]->hasMark(), qPrintable(pair[1]->objectName()));
        for (QLineEdit *field : wq.numberFields())
            QCOMPARE(ui::background(field), QColor(QRgb(0xFFFFFF)));
        QCOMPARE(wq.txtAL[1]->text(), QStringLiteral("99"));
        // txtAD was never edited here, so it must still hold the value it had after construction.
        QCOMPARE(wq.txtAD->text(), QStringLiteral("15"));
    }

    void selectingNoRow_clearsTheMarksAndHidesEverything()
    {
        WQPage &wq = f->window.wq();
        wq.pumWQ->addItems(moduleRows);
        select("XIRE (2)");
        wq.btnAD[1]->setMark(GetGreenBackground(120, 22));
        ui::setBackground(wq.txtLC, QColor(QRgb(0x00FF00)));

        // QComboBox::clear leaves the current index at -1, so emptying the pop-up must act like
        // selecting no row.
        wq.pumWQ->clear();

        QVERIFY(!wq.btnAD[1]->hasMark());
        QCOMPARE(ui::background(wq.txtLC), QColor(QRgb(0xFFFFFF)));
        for (const QString &g : allGroups)
            QVERIFY2(!shown(g), qPrintable(g));
        QVERIFY(!shown("btnWQ_Erase"));
    }
};

QNC_TEST_MAIN(TestWQPage)
#include "test_wq_page.moc"
