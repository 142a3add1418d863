// Every sample module in the data folder, scanned three ways, must give the dump
// stored beside it: NAME.py.tokens for its own line ends, NAME.py.crlf.tokens
// for CR LF ones. A differing dump is written beside its reference with ".new"
// appended; tools/promote-golden makes it the reference once read.

#include "FileAccess.h"
#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <QDir>
#include <QtTest>

namespace {

std::string WholeFile(const std::vector<std::string> &lines)
{
    TSynPythonSyn highlighter;
    return DumpLines(highlighter, lines);
}

// As an editor repaints a line: an instance that holds nothing of the lines
// before is given the state stored with the line before. The quote that closes
// a backslash-continued one-quote string is the instance's, not the state's, so
// for a line inside one the instance first scans the lines of that string, as
// the editor's own instance did.
std::string LineByLine(const std::vector<std::string> &lines)
{
    std::vector<std::intptr_t> states;
    const auto scan = [&](TSynPythonSyn &highlighter, std::size_t line, std::string &dump) {
        highlighter.ClearLineState();
        if (line > 0)
            highlighter.RestoreLineState(states[line - 1]);
        DumpLine(highlighter, lines[line], static_cast<std::int32_t>(line), dump);
    };
    std::string dump;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        TSynPythonSyn highlighter;
        std::size_t stringStart = line;
        while (stringStart > 0 && states[stringStart - 1] == rsMultilineString3)
            --stringStart;
        std::string ignored;
        for (std::size_t before = stringStart; before < line; ++before)
            scan(highlighter, before, ignored);
        scan(highlighter, line, dump);
        states.push_back(highlighter.LineState());
    }
    return dump;
}

// Our editors turn CR LF into LF before a highlighter sees a line; a host that
// splits at LF alone hands every line over with its CR, and the scanner must
// take the CR as the line end it is.
std::vector<std::string> WithCarriageReturns(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start) + '\r');
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// 1-based number of the first line in which the two texts differ.
int FirstDifferingLine(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    int line = 0;
    while (line < left.size() && line < right.size() && left[line] == right[line])
        ++line;
    return line + 1;
}

} // namespace

class GoldenTokensTest : public QObject {
    Q_OBJECT

private slots:
    void sampleGivesItsDump_data();
    void sampleGivesItsDump();
};

void GoldenTokensTest::sampleGivesItsDump_data()
{
    QTest::addColumn<QString>("source");
    const QDir data(QStringLiteral(OMBRIX_TEST_DATA));
    const QStringList samples = data.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    QVERIFY(!samples.isEmpty());
    for (const QString &name : samples)
        QTest::newRow(qPrintable(name)) << data.filePath(name);
}

void GoldenTokensTest::sampleGivesItsDump()
{
    QFETCH(QString, source);
    const std::string text = ReadBytes(source).toStdString();
    const std::vector<std::string> lines = SplitLines(text);

    const struct {
        const char *way;
        std::string dump;
        const char *reference;
    } ways[] = {
        {"whole file", WholeFile(lines), ".tokens"},
        {"line by line, an instance per line", LineByLine(lines), ".tokens"},
        {"with CR LF line ends", WholeFile(WithCarriageReturns(text)), ".crlf.tokens"},
    };
    for (const auto &way : ways) {
        const QString referencePath = source + QLatin1String(way.reference);
        const QByteArray reference = QFile::exists(referencePath) ? ReadBytes(referencePath) : QByteArray();
        const QByteArray dump = QByteArray::fromStdString(way.dump);
        if (dump == reference)
            continue;
        WriteBytes(referencePath + QStringLiteral(".new"), dump);
        QFAIL(qPrintable(QStringLiteral("%1:%2: the dump scanned %3 differs; it is in %1.new")
                             .arg(referencePath)
                             .arg(FirstDifferingLine(reference, dump))
                             .arg(QLatin1String(way.way))));
    }
}

QTEST_APPLESS_MAIN(GoldenTokensTest)
#include "tst_GoldenTokens.moc"
