// Every sample module in the data folder, scanned three ways, must give the dump
// stored beside it (NAME.py.tokens). A differing dump is written to
// NAME.py.tokens.new; tools/promote-golden makes it the reference once read.

#include "FileAccess.h"
#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <QDir>
#include <QtTest>

namespace {

std::string WholeFile(const std::string &text)
{
    TSynPythonSyn highlighter;
    return DumpLines(highlighter, SplitLines(text));
}

// As an editor repaints: every line begins from the state stored with the line before.
std::string LineByLine(const std::string &text)
{
    TSynPythonSyn highlighter;
    const std::vector<std::string> lines = SplitLines(text);
    std::vector<std::intptr_t> states;
    std::string dump;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0)
            highlighter.ClearLineState();
        else
            highlighter.RestoreLineState(states[i - 1]);
        DumpLine(highlighter, lines[i], static_cast<std::int32_t>(i), dump);
        states.push_back(highlighter.LineState());
    }
    return dump;
}

std::string WithCrLf(const std::string &text)
{
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return WholeFile(crlf);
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
    const QString referencePath = source + QStringLiteral(".tokens");
    const QByteArray reference = QFile::exists(referencePath) ? ReadBytes(referencePath) : QByteArray();

    const struct {
        const char *way;
        std::string dump;
    } ways[] = {
        {"whole file", WholeFile(text)},
        {"line by line with stored states", LineByLine(text)},
        {"CR LF line ends", WithCrLf(text)},
    };
    for (const auto &way : ways) {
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
