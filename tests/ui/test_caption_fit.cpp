#include "../pages/main_window_fixture.h"
#include "carconfig/window_car_configurator.h"
#include "control/block_window.h"
#include "control/window_car_control.h"
#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_msreport.h"
#include "status/window_status.h"
#include "test_main.h"
#include "ui/caption_fit.h"
#include "ui/place.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// A window built for the test, with whatever it needs kept alive beside it.
struct Built {
    virtual ~Built() = default;
    virtual QWidget *window() = 0;
};

template <class T> struct Holder : Built {
    T held;
    QWidget *window() override
    {
        if constexpr (std::is_base_of_v<QWidget, T>)
            return &held;
        else
            return &held.window;
    }
};

template <class T> std::unique_ptr<Built> make()
{
    return std::make_unique<Holder<T>>();
}

// Every window with a designed fixed layout: one row each.
struct WindowRow {
    const char *name;
    std::function<std::unique_ptr<Built>()> build;
};

const std::vector<WindowRow> &windows()
{
    static const std::vector<WindowRow> rows{
        {"main window", make<MainWindowFixture>},
        {"status window", make<windowStatus>},
        {"frame log", make<windowLog>},
        {"overcurrent log", make<windowOCDlog>},
        {"master/slave report", make<windowMSreport>},
        {"feedback monitor", make<windowFBmonitor>},
        {"block control", make<windowBlockControl>},
        {"car control", make<windowCarControl>},
        {"decoder configurator", make<windowCarConfigurator>},
    };
    return rows;
}

// A window built while the desktop's font is the given one.
std::unique_ptr<Built> buildWithDesktopFont(const WindowRow &row, qreal points)
{
    const QFont desktop = QApplication::font();
    QFont font = desktop;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    std::unique_ptr<Built> built = row.build();
    QApplication::setFont(desktop);
    return built;
}

// The designed controls' places in content coordinates, by name.
QMap<QString, QRect> designedPlaces(QWidget *root)
{
    QMap<QString, QRect> places;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            places.insert(w->objectName(), ui::contentRect(w));
    }
    return places;
}

QByteArray describe(const QList<ui::CutCaption> &cut)
{
    QStringList lines;
    for (const ui::CutCaption &c : cut)
        lines << QStringLiteral("%1 \"%2\" needs %3 of %4 px")
                     .arg(c.control->objectName(), c.caption)
                     .arg(c.needed)
                     .arg(c.available);
    return lines.join(QStringLiteral("; ")).toUtf8();
}

} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    // Every designed caption shows whole, every control stays at its designed place, and the
    // font is stepped down no further than the captions need.
    void captions_fitTheirControls_atCommonDesktopFonts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("points");
        for (int row = 0; row < int(windows().size()); ++row) {
            for (int points = 8; points <= 12; ++points)
                QTest::addRow("%s at %d pt", windows()[row].name, points) << row << points;
        }
    }
    void captions_fitTheirControls_atCommonDesktopFonts()
    {
        QFETCH(int, row);
        QFETCH(int, points);
        const WindowRow &design = windows()[row];
        std::unique_ptr<Built> built = buildWithDesktopFont(design, points);
        QWidget *root = ui::contentRoot(built->window());

        const QList<ui::CutCaption> cut = ui::cutCaptions(root);
        QVERIFY2(cut.isEmpty(), describe(cut).constData());

        std::unique_ptr<Built> reference = design.build();
        const QMap<QString, QRect> places = designedPlaces(ui::contentRoot(reference->window()));
        QVERIFY(!places.isEmpty());
        QCOMPARE(designedPlaces(root), places);

        const qreal fitted = root->font().pointSizeF();
        QVERIFY(fitted <= points + 0.01);
        if (fitted < points - 0.01) {
            // Half a point more would cut a caption again.
            QFont larger = root->font();
            larger.setPointSizeF(root->font().pointSizeF() + 0.5);
            root->setFont(larger);
            QVERIFY(!ui::cutCaptions(root).isEmpty());
        }
    }

    // The fitting also makes room for the captions a control shows later: at 12 pt "Connect"
    // may fit where "Disconnect" would not.
    void captionsShownLater_fitToo()
    {
        std::unique_ptr<Built> built = buildWithDesktopFont(windows()[0], 12);
        auto &main = static_cast<Holder<MainWindowFixture> &>(*built).held.window;
        for (const char *caption : {"Disconnect"}) {
            main.btnConnect->setText(QString::fromLatin1(caption));
            QVERIFY2(ui::cutCaptions(main.btnConnect).isEmpty(), caption);
        }
        for (const char *caption : {"System Status = Fault", "System Status = Stop", "System Status = Run"}) {
            main.labelControlStatus->setText(QString::fromLatin1(caption));
            QVERIFY2(ui::cutCaptions(main.labelControlStatus).isEmpty(), caption);
        }
    }

    // What counts as cut: a caption one pixel wider than its label's room, a check box's caption
    // beside its indicator, a push button's caption inside its frame.
    void cutCaptions_measureTheRoomTheControlDrawsIn()
    {
        QWidget root;
        auto *label = new QLabel(&root);
        label->setText(QStringLiteral("Serial Port:"));
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        label->setFixedWidth(width);
        QVERIFY(ui::cutCaptions(&root).isEmpty());
        label->setFixedWidth(width - 1);
        const QList<ui::CutCaption> cut = ui::cutCaptions(&root);
        QCOMPARE(cut.size(), 1);
        QCOMPARE(cut[0].needed, width);
        QCOMPARE(cut[0].available, width - 1);

        // A check box as wide as its caption has no room left for its indicator.
        auto *check = new QCheckBox(QStringLiteral("Permanent"), &root);
        check->setFixedWidth(check->fontMetrics().horizontalAdvance(check->text()));
        // A button as wide as its caption has no room left for its frame.
        auto *button = new QPushButton(QStringLiteral("Reset Fault"), &root);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()));
        QCOMPARE(ui::cutCaptions(&root).size(), 3);

        // A caption shown later counts too.
        label->setFixedWidth(width);
        check->setFixedWidth(200);
        button->setFixedWidth(200);
        QVERIFY(ui::cutCaptions(&root).isEmpty());
        ui::alsoShows(label, {QStringLiteral("Serial Port: longer")});
        QCOMPARE(ui::cutCaptions(&root).size(), 1);
    }
};

QNC_TEST_MAIN(TestCaptionFit)
#include "test_caption_fit.moc"
