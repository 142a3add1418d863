// The window at its normal bounds and grown: on every page and tab each edit,
// button and list gets at least its minimum size and lies whole inside its
// pane, the start page's picture keeps its proportions, the calendar shows its
// weekday names whole.
#include "FormTesting.h"
#include "TImage.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

// Measures the real TForm1 window on screen, using geometry that only exists once it is laid out.
// QtTest runs init before and cleanup after every test function and data row, so each starts with
// a form of its own. The tests then share one order of calls: showAt sizes and exposes the window,
// Reveal brings the wanted page to the front, and only then are widths, heights and positions
// read. The helpers IsControl, UsableMinimum and CutBy decide which widgets count, how small they
// may be and whether an ancestor clips them.
class WindowAtEverySizeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsWholeAndUsable_data();
    void everyControlIsWholeAndUsable();
    void normalSizeNeedsNoScrolling();
    void startPictureShrinksInProportion_data();
    void startPictureShrinksInProportion();
    void copyrightSitsAtThePagesBottomRight();
    void calendarShowsWholeWeekdayNames();

private:
    void showAt(const QSize &size);
    // Makes every tab page on the way to `widget` the current one.

    std::unique_ptr<FormTesting> testing;
    // Declared after `testing`, so that it is also destroyed first if cleanup has not run.
    std::unique_ptr<TForm1> form;
};

namespace {

const QSize NormalSize(998, 628);
const QSize Grown(1600, 1000);

bool IsControl(const QWidget *widget)
{
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")) &&
           (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
            qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QPlainTextEdit *>(widget));
}

// Where `widget` is cut by a parent, up to the scroll area that shows it.
QString CutBy(const QWidget *widget)
{
    // Each step compares a widget with its direct parent, because geometry() is in the parent's
    // coordinates, the same ones as the parent's rect().
    for (const QWidget *child = widget; child->parentWidget(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        // The content widget's parent is the viewport, and the viewport's parent is the scroll
        // area, so the walk ends before content is held against the viewport it may exceed.
        if (qobject_cast<const QScrollArea *>(parent->parentWidget()))
            break; // a scroll area's content scrolls
        if (!parent->rect().contains(child->geometry()))
            return parent->objectName();
    }
    return {};
}

// An edit shows a whole line, a button its caption, a list or memo a line of
// ten characters.
QSize UsableMinimum(const QWidget *control)
{
    // Item views and plain text edits both derive from QAbstractScrollArea; line edits and buttons
    // fall through to their own size hint.
    if (auto *box = qobject_cast<const QAbstractScrollArea *>(control)) {
        const QFontMetrics metrics = box->fontMetrics();
        const int frame = 2 * box->frameWidth();
        return {10 * metrics.averageCharWidth() + frame, metrics.height() + frame};
    }
    return control->minimumSizeHint();
}

} // namespace

void WindowAtEverySizeTest::init()
{
    testing = std::make_unique<FormTesting>();
    form = testing->Start();
}

void WindowAtEverySizeTest::cleanup()
{
    // The reverse of init: the form goes before the object that started it.
    form.reset();
    testing.reset();
}

void WindowAtEverySizeTest::showAt(const QSize &size)
{
    form->resize(size);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Delivers the layout and resize events still queued, so that callers measure settled
    // geometry.
    QCoreApplication::processEvents();
}

void WindowAtEverySizeTest::everyControlIsWholeAndUsable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("page");
    // The pages of every tab control, each shown in turn.
    FormTesting probeTesting;
    // QtTest calls a data function before init, so `form` is still empty here and the pages are
    // read from a separate window.
    const std::unique_ptr<TForm1> probe = probeTesting.Start();
    for (const QSize size : {NormalSize, Grown})
        for (const QTabWidget *tabs : probe->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                // The row carries the page's name, not a pointer, since the probe window is gone
                // by the time the row runs.
                const QString page = tabs->widget(i)->objectName();
                QTest::addRow("%dx%d %s", size.width(), size.height(), qPrintable(page)) << size << page;
            }
}

void WindowAtEverySizeTest::everyControlIsWholeAndUsable()
{
    QFETCH(QSize, size);
    QFETCH(QString, page);
    showAt(size);
    auto *shown = form->findChild<QWidget *>(page);
    // Must precede the loop: on a page that is not current, every control reports itself invisible
    // and would be skipped.
    Reveal(shown);
    for (const QWidget *control : shown->findChildren<QWidget *>()) {
        // Also passes over controls on a nested tab page that is not current; that page has a row
        // of its own.
        if (!IsControl(control) || !control->isVisible())
            continue;
        const QSize minimum = UsableMinimum(control);
        QVERIFY2(control->width() >= minimum.width() && control->height() >= minimum.height(),
                 qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                                .arg(control->objectName())
                                .arg(control->width())
                                .arg(control->height())
                                .arg(minimum.width())
                                .arg(minimum.height())));
        QVERIFY2(CutBy(control).isEmpty(),
                 qPrintable(QStringLiteral("%1 is cut by %2").arg(control->objectName(), CutBy(control))));
    }
}

// No scroll bar of the window's scroll boxes, whichever page shows.
void WindowAtEverySizeTest::normalSizeNeedsNoScrolling()
{
    showAt(NormalSize);
    for (int i = 0; i < form->ui->PageControl1->count(); ++i) {
        Reveal(form->ui->PageControl1->widget(i));
        for (const QScrollArea *box : form->findChildren<QScrollArea *>()) {
            // Boxes on the other pages are hidden, and so are their scroll bars, whatever their
            // size.
            if (!box->isVisible())
                continue;
            const QString where = form->ui->PageControl1->widget(i)->objectName() + QLatin1Char(' ') + box->objectName();
            QVERIFY2(!box->horizontalScrollBar()->isVisible(), qPrintable(where));
            QVERIFY2(!box->verticalScrollBar()->isVisible(), qPrintable(where));
        }
    }
}

void WindowAtEverySizeTest::startPictureShrinksInProportion_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("whole");
    QTest::newRow("normal bounds") << NormalSize << false;
    QTest::newRow("grown") << Grown << true;
}

void WindowAtEverySizeTest::startPictureShrinksInProportion()
{
    QFETCH(QSize, size);
    QFETCH(bool, whole);
    showAt(size);
    Reveal(form->ui->Index);
    const TImage *picture = form->findChild<TImage *>(QStringLiteral("Image1"));
    const QRect drawn = picture->PictureRect();
    QVERIFY(picture->rect().contains(drawn));
    QVERIFY(form->ui->ScrollBox3->viewport()->rect().contains(
        QRect(picture->mapTo(form->ui->ScrollBox3->viewport(), drawn.topLeft()), drawn.size())));
    // Checks both ways: the grown window must draw exactly 816x528, the normal one must not.
    QCOMPARE(drawn.size() == QSize(816, 528), whole);
    QVERIFY(drawn.width() >= 816 / 3);
    // Cross-multiplied to stay in integers. A width of 600 calls for a height of 388.2: 388
    // differs by 192 and passes, 387 differs by 1008 and fails.
    QVERIFY(qAbs(drawn.width() * 528 - drawn.height() * 816) <= 816); // within one pixel of height
}

void WindowAtEverySizeTest::copyrightSitsAtThePagesBottomRight()
{
    for (const QSize size : {NormalSize, Grown}) {
        showAt(size);
        Reveal(form->ui->Index);
        const QWidget *page = form->ui->ScrollBox3->viewport();
        const QWidget *notice = form->findChild<QWidget *>(QStringLiteral("Label1"));
        const QRect where(notice->mapTo(page, QPoint(0, 0)), notice->size());
        const QWidget *picture = form->findChild<QWidget *>(QStringLiteral("Image1"));
        // The point at y = height() is the first row below the picture widget, so the notice may
        // touch the picture but not overlap it.
        QVERIFY(where.top() >= picture->mapTo(page, QPoint(0, picture->height())).y());
        // QRect::right() and bottom() name the last pixel inside, so a notice flush with the edge
        // of a page 900 wide has right 899 and a distance of 1.
        QVERIFY2(page->width() - where.right() < 40 && page->height() - where.bottom() < 40,
                 qPrintable(QStringLiteral("at %1,%2 on %3x%4")
                                .arg(where.right())
                                .arg(where.bottom())
                                .arg(page->width())
                                .arg(page->height())));
    }
}

void WindowAtEverySizeTest::calendarShowsWholeWeekdayNames()
{
    showAt(NormalSize);
    Reveal(form->ui->TabSheet3);
    auto *calendar = form->findChild<QCalendarWidget *>(QStringLiteral("Calendar1"));
    auto *days = calendar->findChild<QTableView *>();
    QVERIFY(days);
    QCOMPARE(days->model()->columnCount(), 7); // no column of week numbers
    QFont bold = days->font();
    bold.setBold(true);
    // Measured in bold, which generally needs more room than the view's regular font.
    const QFontMetrics metrics(bold);
    // The cell's text keeps a margin on either side.
    const int margins = 2 * (days->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, days) + 1);
    for (int column = 0; column < 7; ++column) {
        // Row 0 of the calendar's model holds the weekday names; the dates follow below it.
        const QString name = days->model()->data(days->model()->index(0, column)).toString();
        QVERIFY2(days->columnWidth(column) >= metrics.horizontalAdvance(name) + margins, qPrintable(name));
    }
}

// Creates the QApplication that widgets need before it runs the slots.
QTEST_MAIN(WindowAtEverySizeTest)
#include "tst_WindowAtEverySize.moc"
