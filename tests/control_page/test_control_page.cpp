/*
 * Drives the real main window on its Control page and checks the page as the user meets it. It
 * covers each control's place, caption, visibility and colour, the starting values of the
 * properties behind the number fields, and the keyboard order. It also checks how typing, leaving
 * a field and pressing its arrows store a clamped value. ControlWindow opens the window on the
 * page and looks controls up by object name. fields() ties each field's name to its arrows' name
 * and to a getter for the windowMain member it keeps, so tests read what was stored by field name
 * alone. Tests that type call active() first, because keystrokes reach only a focused field.
 */
#include "../pages/main_window_fixture.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/tab_panel.h"
#include "ui/text_colour.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace {

// Each number field: its arrows and the property it keeps.
struct FieldInfo {
    // Object name of the UpDown beside the field, looked up with control<UpDown>.
    QString arrows;
    // Reads the windowMain member the field keeps, widened to qint64 so every field compares the
    // same way.
    std::function<qint64(const windowMain &)> property;
};
// Built once on the first call and shared by all tests; as a QMap it iterates in key order, so
// loops over it visit fields alphabetically by name, not in page order.
const QMap<QString, FieldInfo> &fields()
{
    static const QMap<QString, FieldInfo> map{
        {"textHFIlevel", {"updownHFIlevel", [](const windowMain &w) { return qint64(w.HFIlevel); }}},
        {"textBlock", {"updownBlock", [](const windowMain &w) { return qint64(w.Block); }}},
        {"textCar", {"updownCar", [](const windowMain &w) { return qint64(w.Car); }}},
        {"textSourceBlock", {"updownSource", [](const windowMain &w) { return qint64(w.SourceBlock); }}},
        {"textDestinationBlock", {"updownDestination", [](const windowMain &w) { return qint64(w.DestinationBlock); }}},
        {"textJTmodule", {"updownJTmodule", [](const windowMain &w) { return qint64(w.JTmodule); }}},
        {"textJToutput", {"updownJToutput", [](const windowMain &w) { return qint64(w.JToutput); }}},
        {"textJTinstruction", {"updownJTinstruction", [](const windowMain &w) { return qint64(w.JTinstruction); }}},
        {"textJTparameter", {"updownJTparameter", [](const windowMain &w) { return qint64(w.JTparameter); }}},
        {"textNFmodule", {"updownNFmodule", [](const windowMain &w) { return qint64(w.NFmodule); }}},
        {"textNFoutput", {"updownNFoutput", [](const windowMain &w) { return qint64(w.NFoutput); }}},
        {"textGYmodule", {"updownGYmodule", [](const windowMain &w) { return qint64(w.GYmodule); }}},
        {"textGYpin", {"updownGYpin", [](const windowMain &w) { return qint64(w.GYpin); }}},
        {"textGYaspect", {"updownGYaspect", [](const windowMain &w) { return qint64(w.GYaspect); }}},
    };
    return map;
}

// The main window on its Control page, shown and active so that fields take the focus.
struct ControlWindow : MainWindowFixture {

    ControlWindow()
    {
        window.tabMain->setCurrentIndex(windowMain::PageControl);
        window.show();
        window.activateWindow();
    }
    // Waits until the window is active; only then can a field take the focus and so receive key
    // clicks.
    bool active() { return QTest::qWaitForWindowActive(&window); }
    ControlPage &page() { return window.controlPage(); }
    QWidget *pageWidget() { return window.page(windowMain::PageControl); }
    // Finds only direct children of the page widget, so a control nested inside another widget on
    // the page yields null.
    template <class T = QWidget> T *control(const QString &name)
    {
        return pageWidget()->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    }
    // The name must be a key of fields(): for any other name value() gives an empty std::function,
    // and calling it throws std::bad_function_call.
    qint64 property(const QString &field) { return fields().value(field).property(window); }
};

// Types the text into the field as a user would, replacing what it holds.
void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // With everything selected, the typed text replaces the old content instead of being inserted
    // into it.
    field->selectAll();
    // keyClicks sends nothing for an empty string, so an empty text is typed as one Backspace that
    // deletes the selection.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace

class TestControlPage : public QObject {
    Q_OBJECT
private slots:
    void layout_everyControlAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("align"); // horizontal alignment of labels and fields
        // R and C are the alignments expected of labels and fields; N (0) marks buttons, check
        // boxes and arrows, whose alignment the test does not compare.
        const int R = Qt::AlignRight, C = Qt::AlignHCenter, N = 0;
        // Each row's tag is the control's object name, which the test also uses to find the
        // control.
        auto row = [](const char *name, int l, int t, int w, int h, const char *caption, bool visible, int align) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << QString::fromLatin1(caption)
                                << visible << align;
        };
        row("labelControlStatus", 331, 78, 193, 20, "System Status = Disconnected", true, R);
        row("labelHFI", 23, 90, 82, 20, "HFI Level", true, R);
        row("textHFIlevel", 120, 90, 27, 22, "0", true, R);
        row("updownHFIlevel", 148, 90, 13, 23, "", true, N);
        row("buttonHFIlevel", 173, 90, 95, 20, "Set HFI level", true, N);
        row("labelBlock", 18, 122, 90, 20, "Block", true, R);
        row("textBlock", 115, 122, 48, 22, "0", true, R);
        row("updownBlock", 167, 122, 13, 23, "", true, N);
        row("buttonOpenBlockControl", 190, 122, 160, 20, "Open Block Control", true, N);
        row("labelCar", 18, 150, 90, 20, "KVD Decoder", true, R);
        row("textCar", 115, 150, 48, 22, "1", true, R);
        row("updownCar", 167, 150, 13, 23, "", true, N);
        row("buttonOpenCarControl", 190, 150, 160, 20, "Open KVD Control", true, N);
        row("buttonOpenCarConfigurator", 358, 150, 160, 20, "Open KVD Configurator", true, N);
        row("buttonFeedbackMonitor", 190, 176, 160, 22, "Open Feedback Monitor", true, N);
        row("labelSourceBlock", 23, 218, 82, 20, "Source Block", true, R);
        row("textSourceBlock", 113, 218, 32, 22, "0", true, R);
        row("updownSource", 148, 220, 13, 23, "", true, N);
        row("buttonLink(0)", 173, 220, 95, 20, "Link Blocks", true, N);
        row("buttonLink(1)", 273, 220, 95, 20, "Link Inverted", true, N);
        row("labelDestinationBlock", 23, 250, 82, 20, "Target Block", true, R);
        row("textDestinationBlock", 113, 250, 32, 22, "0", true, R);
        row("updownDestination", 148, 250, 13, 23, "", true, N);
        row("buttonUnlink(0)", 173, 250, 95, 20, "Unlink Down", true, N);
        row("buttonUnlink(1)", 273, 250, 95, 20, "Unlink Up", true, N);
        row("checkClearUnlinked", 373, 252, 157, 20, "Clear unlinked blocks", true, N);

        row("labelJT58", 44, 297, 117, 20, "JT58 Control", true, C);
        // The JT58 and NF58 module rows start hidden on the page, while the GY58 module row is
        // visible.
        row("LabelJTmodule", 44, 326, 64, 20, "Module", false, R);
        row("textJTmodule", 113, 326, 32, 22, "0", false, R);
        row("updownJTmodule", 148, 326, 13, 23, "", false, N);
        row("labelJToutput", 44, 356, 64, 20, "Output", true, R);
        row("textJToutput", 113, 356, 32, 22, "0", true, R);
        row("updownJToutput", 148, 356, 13, 23, "", true, N);
        row("labelJTinstruction", 44, 386, 64, 20, "Instruction", true, R);
        row("textJTinstruction", 113, 386, 32, 22, "0", true, R);
        row("updownJTinstruction", 148, 386, 13, 23, "", true, N);
        row("labelJTparameter", 44, 418, 64, 20, "Parameter", true, R);
        row("textJTparameter", 113, 416, 32, 22, "0", true, R);
        row("updownJTparameter", 148, 416, 13, 23, "", true, N);
        row("buttonJT58send", 44, 450, 117, 20, "Send Command", true, N);
        row("checkJTmoduleselect", 44, 480, 117, 20, "Module select", true, N);

        row("labelNF58", 205, 296, 117, 20, "NF58 Control", true, C);
        row("LabelNFmodule", 206, 325, 64, 20, "Module", false, R);
        row("textNFmodule", 276, 325, 32, 22, "0", false, R);
        row("updownNFmodule", 311, 325, 13, 23, "", false, N);
        row("labelNFoutput", 206, 355, 64, 20, "Device", true, R);
        row("textNFoutput", 276, 355, 32, 22, "0", true, R);
        row("updownNFoutput", 311, 355, 13, 23, "", true, N);
        row("buttonNF58send(0)", 211, 417, 113, 20, "Send Straight", true, N);
        row("buttonNF58send(1)", 211, 449, 113, 20, "Send Thrown", true, N);
        row("checkNFmoduleselect", 211, 479, 117, 20, "Module select", true, N);

        row("labelGY58", 364, 296, 117, 20, "GY58 Control", true, C);
        row("labelGYModule", 358, 325, 64, 20, "Module", true, R);
        row("textGYmodule", 431, 325, 32, 22, "0", true, R);
        row("updownGYmodule", 466, 325, 13, 23, "", true, N);
        row("labelGYPin", 358, 355, 64, 20, "Pin", true, R);
        row("textGYpin", 431, 355, 32, 22, "0", true, R);
        row("updownGYpin", 466, 355, 13, 23, "", true, N);
        row("labelGYaspect", 358, 385, 64, 20, "Aspect", true, R);
        row("textGYaspect", 431, 385, 32, 22, "0", true, R);
        row("updownGYaspect", 466, 385, 13, 23, "", true, N);
        row("buttonGY58send", 364, 449, 115, 20, "Set Aspect", true, N);
        row("checkGYextendedaddress", 364, 479, 132, 20, "eXtended Address", true, N);
    }
    void layout_everyControlAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(int, align);
        ControlWindow cw;
        QWidget *c = cw.control(name);
        QVERIFY2(c, "no such control on the Control page");
        // ui::contentRect of the control must equal the designed rectangle exactly.
        QTEST(ui::contentRect(c), "rect");
        QTEST(c->isVisibleTo(cw.pageWidget()), "visible");
        QVERIFY(c->isEnabled());
        if (auto *l = qobject_cast<QLabel *>(c)) {
            QTEST(l->text(), "caption");
            QCOMPARE(int(l->alignment() & Qt::AlignHorizontal_Mask), align);
            // Labels must draw black text.
            QCOMPARE(ui::textColour(l), QRgb(0x000000));
        } else if (auto *t = qobject_cast<QLineEdit *>(c)) {
            QTEST(t->text(), "caption");
            QCOMPARE(int(t->alignment() & Qt::AlignHorizontal_Mask), align);
            QVERIFY(!t->isReadOnly());
            // Only the RGB part of the base colour is compared: the mask drops the alpha byte that
            // rgb() carries.
            QCOMPARE(t->palette().color(QPalette::Base).rgb() & 0xFFFFFF, QRgb(0xFFFFFF));
        } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            QTEST(b->text(), "caption");
            QVERIFY(!b->isChecked());
            // Buttons and check boxes must take the focus, which is why they appear in the
            // keyboard order test.
            QVERIFY(b->focusPolicy() != Qt::NoFocus);
        } else {
            // Anything that is neither label, field nor button must be a field's arrows, and these
            // never take the focus.
            QVERIFY(qobject_cast<UpDown *>(c));
            QCOMPARE(c->focusPolicy(), Qt::NoFocus);
        }
    }

    // The properties start at the values their fields show, so a command sent before any
    // field is touched uses what the page displays.
    void properties_startAtTheirFieldsDesignTexts()
    {
        ControlWindow cw;
        // Every field's text must read as the number its property holds, e.g. textCar shows "1"
        // while Car is 1.
        for (auto it = fields().cbegin(); it != fields().cend(); ++it) {
            auto *text = cw.control<QLineEdit>(it.key());
            QVERIFY2(text, qPrintable(it.key()));
            QCOMPARE(QString::number(cw.property(it.key())), text->text());
        }
        // Car is the one property that starts at 1 rather than 0; checking the value itself
        // catches text and property drifting together.
        QCOMPARE(cw.property(QStringLiteral("textCar")), 1);
    }

    void labelControlStatus_isTheMainWindowsStateLine()
    {
        ControlWindow cw;
        // The page's status label must be the very widget the window keeps as labelControlStatus,
        // so whatever the window writes there shows on this page.
        QCOMPARE(cw.window.labelControlStatus, cw.control<QLabel>(QStringLiteral("labelControlStatus")));
    }

    void keyboardOrder_runsAsDesignedOverThePage()
    {
        ControlWindow cw;
        const QStringList designed{"buttonOpenBlockControl",
                                   "textBlock",
                                   "textCar",
                                   "buttonOpenCarControl",
                                   "textHFIlevel",
                                   "buttonHFIlevel",
                                   "textDestinationBlock",
                                   "textSourceBlock",
                                   "textGYaspect",
                                   "textNFmodule",
                                   "textGYmodule",
                                   "buttonLink(0)",
                                   "buttonUnlink(0)",
                                   "checkClearUnlinked",
                                   "textJTinstruction",
                                   "textNFoutput",
                                   "textGYpin",
                                   "textJToutput",
                                   "buttonJT58send",
                                   "buttonNF58send(0)",
                                   "buttonGY58send",
                                   "textJTmodule",
                                   "textJTparameter",
                                   "buttonNF58send(1)",
                                   "checkJTmoduleselect",
                                   "checkNFmoduleselect",
                                   "checkGYextendedaddress",
                                   "buttonFeedbackMonitor",
                                   "buttonLink(1)",
                                   "buttonUnlink(1)",
                                   "buttonOpenCarConfigurator"};
        // The walk starts at the first designed control; the focus chain is circular, so the loop
        // ends when it comes back to it.
        QWidget *first = cw.control(designed.first());
        QStringList chain;
        QWidget *w = first;
        do {
            // Only the page's own focusable controls count: the arrows have NoFocus, and widgets
            // elsewhere in the window share the chain but are skipped.
            if (w->parentWidget() == cw.pageWidget() && w->focusPolicy() != Qt::NoFocus)
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        // The designed order does not follow position on the page: textBlock comes before
        // textHFIlevel, though it sits below it.
        QCOMPARE(chain, designed);
    }

    void numberField_keepsItsProperty_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("ticked"); // the check box that is ticked, if any
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        auto row = [](const QString &name, const QString &field, const char *ticked, const QString &typed,
                      qint64 stored, const char *up, const char *down) {
            QTest::newRow(qPrintable(name)) << field << QString::fromLatin1(ticked) << typed << stored
                                            << QString::fromLatin1(up) << QString::fromLatin1(down);
        };
        // Each field inside its bounds and far above them: typed bound, then arrow bound.
        struct Bound {
            const char *field;
            qint64 typed;
            const char *arrows;
        };
        // The arrow bound is text because it is compared with the field's text; only
        // textJTparameter has an arrow bound (63) below its typed bound (127).
        const Bound bounds[] = {
            {"textHFIlevel", 15, "15"},
            {"textBlock", 255, "255"},
            {"textCar", 4095, "4095"},
            {"textSourceBlock", 255, "255"},
            {"textDestinationBlock", 255, "255"},
            {"textJTmodule", 31, "31"},
            {"textJToutput", 511, "511"},
            {"textJTinstruction", 63, "63"},
            {"textJTparameter", 127, "63"},
            {"textNFmodule", 15, "15"},
            {"textNFoutput", 511, "511"},
            {"textGYmodule", 31, "31"},
            {"textGYpin", 127, "127"},
            {"textGYaspect", 11, "11"},
        };
        for (const Bound &b : bounds) {
            const QString f = QString::fromLatin1(b.field);
            // 5 lies inside every field's bounds, so it is stored as typed and the arrows give 6
            // and 4.
            row(f + ": inside", f, "", QStringLiteral("5"), 5, "6", "4");
            // 100000 stores the typed bound, and both arrows give the arrow bound, since a step up
            // or down from 100000 still lands above it.
            row(f + ": above the bound", f, "", QStringLiteral("100000"), b.typed, b.arrows, b.arrows);
        }
        // An empty field stores 0, and the down arrow stays at 0, so 0 acts as the lower bound.
        row("Block: empty", "textBlock", "", "", 0, "1", "0");
        row("Block: leading zeros", "textBlock", "", "007", 7, "8", "6");
        row("KVD decoder: letters", "textCar", "", "abc", 0, "1", "0");
        row("KVD decoder: 0 accepted", "textCar", "", "0", 0, "1", "0");
        row("KVD decoder: at the bound", "textCar", "", "4095", 4095, "4095", "4094");
        // A fraction stores its whole part: 7.9 stores 7, and the arrows step from 7.
        row("HFI level: fraction cut", "textHFIlevel", "", "7.9", 7, "8", "6");
        row("HFI level: negative", "textHFIlevel", "", "-5", 0, "0", "0");
        row("Source block: zero", "textSourceBlock", "", "0", 0, "1", "0");
        // Typing and the arrows disagree here: the typed text stores 0, yet both arrows give the
        // bound 11.
        row("Aspect: number then letters", "textGYaspect", "", "12abc", 0, "11", "11");
        // Exponent notation is read as a number: 1e2 stores 100.
        row("Pin: exponent", "textGYpin", "", "1e2", 100, "101", "99");
        // Typing may exceed the arrow bound: 100 is under the typed bound 127 and is stored, while
        // either arrow clamps to 63.
        row("JT58 parameter: typed above its arrows", "textJTparameter", "", "100", 100, "63", "63");
        row("NF58 module: 16", "textNFmodule", "", "16", 15, "15", "15");
        // A number too large for 64 bits stores 0 rather than the bound, and both arrows then give
        // 0.
        row("Target block: beyond 64 bits", "textDestinationBlock", "", "99999999999999999999999", 0, "0", "0");
        row("JT58 output: beyond 64 bits, negative", "textJToutput", "", "-99999999999999999999999", 0, "0", "0");
        // With a box ticked, the switched bounds apply: JT58 output 31, NF58 device 63 and GY58
        // module 95.
        row("JT58 output, module select: 100", "textJToutput", "jt", "100", 31, "31", "31");
        row("JT58 output, module select: inside", "textJToutput", "jt", "20", 20, "21", "19");
        row("NF58 device, module select: 100", "textNFoutput", "nf", "100", 63, "63", "63");
        row("GY58 module, extended: 90", "textGYmodule", "gy", "90", 90, "91", "89");
        row("GY58 module, extended: above", "textGYmodule", "gy", "100", 95, "95", "95");
    }
    void numberField_keepsItsProperty()
    {
        QFETCH(QString, field);
        QFETCH(QString, ticked);
        QFETCH(QString, typed);
        QFETCH(qint64, stored);
        QFETCH(QString, up);
        QFETCH(QString, down);
        ControlWindow cw;
        QVERIFY(cw.active());
        ControlPage &p = cw.page();
        // Boxes are ticked before anything is typed, so every later step runs under the switched
        // bounds.
        if (ticked == QLatin1String("jt"))
            p.checkJTmoduleselect->click();
        if (ticked == QLatin1String("nf"))
            p.checkNFmoduleselect->click();
        if (ticked == QLatin1String("gy"))
            p.checkGYextendedaddress->click();
        auto *text = cw.control<QLineEdit>(field);
        QVERIFY(text);
        auto *arrows = cw.control<UpDown>(fields().value(field).arrows);
        QVERIFY(arrows);
        // The module rows show only while "Module select" is ticked; here they are shown as
        // they would be, to reach their fields.
        text->show();
        arrows->show();
        // Another field to move the focus to so the tested field loses it; when the tested field
        // is textBlock, textCar takes that role.
        QWidget *elsewhere = field == QLatin1String("textBlock") ? p.textCar : p.textBlock;

        // Typing: the property follows at once, clamped; the text stays as typed.
        type(text, typed);
        QCOMPARE(text->text(), typed);
        QCOMPARE(cw.property(field), stored);
        // Leaving: the text shows the value in force.
        elsewhere->setFocus();
        // The focus must really have left; otherwise the rewrite checked next would not be
        // exercised.
        QVERIFY(!text->hasFocus());
        QCOMPARE(text->text(), QString::number(stored));
        QCOMPARE(cw.property(field), stored);

        // The arrows step from the text as typed, within their own bound.
        type(text, typed);
        // The field was retyped just before this, because leaving it rewrote its text to the
        // stored value and the arrows step from the text.
        arrows->upButton()->click();
        QCOMPARE(text->text(), up);
        // The arrow stores what it shows, so property and text agree after a step.
        QCOMPARE(cw.property(field), up.toLongLong());

        // Retyped again so the down arrow starts from the typed text, not from the up arrow's
        // result.
        type(text, typed);
        arrows->downButton()->click();
        QCOMPARE(text->text(), down);
        QCOMPARE(cw.property(field), down.toLongLong());
    }

    // The bound is read from the check box at each event, not when the value was stored.
    void gyModuleBound_followsExtendedAddressAtEachEvent()
    {
        ControlWindow cw;
        QVERIFY(cw.active());
        ControlPage &p = cw.page();
        // Unticked, the GY58 module bound is 31: the text keeps 95 while 31 is stored.
        type(p.textGYmodule, QStringLiteral("95"));
        QCOMPARE(int(cw.window.GYmodule), 31);

        p.checkGYextendedaddress->click();
        QCOMPARE(int(cw.window.GYmodule), 31); // ticking alone changes nothing
        // The text already reads the new value, so only the arrow itself can store it.
        p.updownGYmodule->upButton()->click();
        // Up from 95 clamps to the new bound 95, so the text does not change and fires no text
        // change; the arrow alone stores 95.
        QCOMPARE(p.textGYmodule->text(), QStringLiteral("95"));
        QCOMPARE(int(cw.window.GYmodule), 95);

        type(p.textGYmodule, QStringLiteral("60"));
        QCOMPARE(int(cw.window.GYmodule), 60);
        // Unticking brings the module into the normal range; the arrows then run within it.
        p.checkGYextendedaddress->click();
        // Unticking clamps both the shown text and the property to 31 at once, without waiting for
        // the next edit.
        QCOMPARE(p.textGYmodule->text(), QStringLiteral("31"));
        QCOMPARE(int(cw.window.GYmodule), 31);
        p.updownGYmodule->upButton()->click();
        // Up from 31 stays at the unticked bound; down then steps to 30 and stores it.
        QCOMPARE(p.textGYmodule->text(), QStringLiteral("31"));
        p.updownGYmodule->downButton()->click();
        QCOMPARE(p.textGYmodule->text(), QStringLiteral("30"));
        QCOMPARE(int(cw.window.GYmodule), 30);
    }

    void contextMenu_doesNotRewriteTheField()
    {
        ControlWindow cw;
        QVERIFY(cw.active());
        QLineEdit *text = cw.page().textBlock;
        type(text, QStringLiteral("300"));
        // A focus loss with the popup reason must leave the typed 300 as it is, even though Block
        // already holds the clamped 255; an ordinary focus loss rewrites the text.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(text, &popup);
        QCOMPARE(text->text(), QStringLiteral("300"));
        QCOMPARE(int(cw.window.Block), 255);
    }
};

QNC_TEST_MAIN(TestControlPage)
#include "test_control_page.moc"
