/*
 * Runs the message, confirm and error dialogs for real and checks what they show and return. A
 * dialog call blocks until it is answered, so each row first queues an answer and then opens the
 * dialog. The queued step runs inside the dialog's own event loop, records what the box shows and
 * presses a button or Escape. The test then compares the returned answer and the record.
 */
#include "Application.h"
#include "Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// Qt's own message dialogs as the program shows them: caption, text shown as
// it stands, and the answer each button or the Escape key gives.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void messageDialogs_data();
    void messageDialogs();
};

namespace {

enum class Press { Ok, Cancel, Abort, Escape };

struct Seen {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers the next message box once it is up, and tells what it showed.
void answerNextBox(Press press, Seen &seen)
{
    // The timer fires only once an event loop runs, which is when the box is up. The record is
    // captured by reference and must live until then.
    QTimer::singleShot(0, [press, &seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QFAIL("no message box is shown");
            return;
        }
        seen = {box->windowTitle(), box->text(), box->textFormat()};
        switch (press) {
        case Press::Ok: box->button(QMessageBox::Ok)->click(); break;
        case Press::Cancel: box->button(QMessageBox::Cancel)->click(); break;
        case Press::Abort: box->button(QMessageBox::Abort)->click(); break;
        case Press::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        }
    });
}

} // namespace

using ShowDialog = std::function<int(const QString &)>;
Q_DECLARE_METATYPE(ShowDialog)
Q_DECLARE_METATYPE(Press)

void DialogsTest::messageDialogs_data()
{
    // A message has no answer, so a fixed 0 lets it share the table with the others.
    const ShowDialog message = [](const QString &text) {
        Dialogs::Current().Message(text);
        return 0;
    };
    const ShowDialog confirm = [](const QString &text) { return int(Dialogs::Current().Confirm(text)); };
    // Going on maps to 1 and any other choice to 0.
    const ShowDialog error = [](const QString &text) {
        return Dialogs::Current().Error(text) == ErrorChoice::GoOn ? 1 : 0;
    };
    QTest::addColumn<ShowDialog>("show");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("message") << message << Press::Ok << 0;
    QTest::newRow("confirm, OK") << confirm << Press::Ok << 1;
    QTest::newRow("confirm, Cancel") << confirm << Press::Cancel << 0;
    // Closing with Escape must count as Cancel.
    QTest::newRow("confirm, closed") << confirm << Press::Escape << 0;
    QTest::newRow("error, going on") << error << Press::Ok << 1;
    QTest::newRow("error, ending") << error << Press::Abort << 0;
}

void DialogsTest::messageDialogs()
{
    QFETCH(ShowDialog, show);
    QFETCH(Press, press);
    QFETCH(int, answer);
    Application::SetTitle(QStringLiteral("<b>[*].py ~ Ombrix"));
    // A path that looks like markup is shown as it stands.
    const QString text = QStringLiteral("<b>bold</b> \"/tmp/<i>x</i>.py\"");
    Seen seen;
    answerNextBox(press, seen);
    QCOMPARE(show(text), answer);
    // Qt reads "[*]" in a window title as the modified marker, and a doubled one as the literal
    // text, so the caption is expected with it doubled.
    QCOMPARE(seen.caption, QStringLiteral("<b>[*][*].py ~ Ombrix"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
}

QTEST_MAIN(DialogsTest)
#include "tst_Dialogs.moc"
