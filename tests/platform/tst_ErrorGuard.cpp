#include "Application.h"
#include "ErrorGuard.h"
#include "Exception.h"
#include "ScriptedDialogs.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <functional>

// An exception leaving a handler: reported in the default error dialog, after
// which the program goes on without the rest of the handler, or ends.
class ErrorGuardTest : public QObject {
    Q_OBJECT

private slots:
    void goingOnSkipsTheRestOfTheHandler_data();
    void goingOnSkipsTheRestOfTheHandler();
    // Last: once the program was told to end, it stays so.
    void endingStopsTheEventLoop();
};

void ErrorGuardTest::goingOnSkipsTheRestOfTheHandler_data()
{
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("message");
    QTest::newRow("platform failure, path not ASCII") << std::function<void()>([] {
        throw Exception(QString::fromUtf8("Unable to open file \"/tmp/d\u00e9j\u00e0/a.py\""));
    }) << QString::fromUtf8("Unable to open file \"/tmp/d\u00e9j\u00e0/a.py\"");
    QTest::newRow("standard library failure")
        << std::function<void()>([] { throw std::runtime_error("vector too long"); }) << "vector too long";
}

void ErrorGuardTest::goingOnSkipsTheRestOfTheHandler()
{
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, message);
    Application::SetTitle(QStringLiteral("mod.py ~ Ombrix"));
    ScriptedDialogs dialogs;
    dialogs.Answer(QVariant::fromValue(ErrorChoice::GoOn));
    bool restRan = false;

    Guarded([&] {
        raise();
        restRan = true;
    });

    QVERIFY(!restRan);
    QCOMPARE(dialogs.History().size(), 1);
    QCOMPARE(dialogs.History().first().kind, QStringLiteral("error"));
    QCOMPARE(dialogs.History().first().text, message);
    QCOMPARE(dialogs.History().first().caption, QStringLiteral("mod.py ~ Ombrix"));
    QVERIFY(!Application::HaltRequested());
}

void ErrorGuardTest::endingStopsTheEventLoop()
{
    ScriptedDialogs dialogs;
    dialogs.Answer(QVariant::fromValue(ErrorChoice::EndProgram));
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [] { Guarded([] { throw Exception(QStringLiteral("File not found")); }); });
    // Should the program not end, the loop ends with 0 after a while.
    QTimer::singleShot(5000, &loop, [&] { loop.exit(0); });

    QCOMPARE(loop.exec(), 1);
    QVERIFY(Application::HaltRequested());
}

QTEST_MAIN(ErrorGuardTest)
#include "tst_ErrorGuard.moc"
