// The desktop's own save dialog, driven as a user would: a name typed without an extension is
// saved with ".json", and the dialog asks before that replaces an existing file.
#include "platform/dialogs.h"
#include "test_main.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class TestDesktopDialogs : public QObject {
    Q_OBJECT

    // Runs step on the modal window of type W as soon as it is open.
    template <class W> static void whenOpen(std::function<void(W *)> step)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
            if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                step(w);
            }
        });
        poll->start(10);
    }

    static void typeNameAndSave(QFileDialog *d, const QString &name)
    {
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    }

private slots:
    void saveFile_nameWithoutExtension_getsJson()
    {
        QTemporaryDir dir;
        whenOpen<QFileDialog>([](QFileDialog *d) { typeNameAndSave(d, QStringLiteral("Lok 7")); });
        const QString chosen = dialogs().saveFile(QStringLiteral("Save"), dir.filePath(QStringLiteral("car.json")));
        QCOMPARE(chosen, dir.filePath(QStringLiteral("Lok 7.json")));
    }

    void saveFile_nameOfAnExistingFile_asksBeforeReplacingIt()
    {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("car.json")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        bool asked = false;
        whenOpen<QFileDialog>([&asked](QFileDialog *d) {
            whenOpen<QMessageBox>([&asked](QMessageBox *box) {
                asked = true;
                box->button(QMessageBox::No)->click();
            });
            typeNameAndSave(d, QStringLiteral("car"));
            QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        const QString chosen = dialogs().saveFile(QStringLiteral("Save"), dir.filePath(QStringLiteral("new.json")));
        QVERIFY(asked);
        QCOMPARE(chosen, QString());
    }
};

QNC_TEST_MAIN(TestDesktopDialogs)
#include "test_desktop_dialogs.moc"
