// A line scanned at once must give what walking it token by token gives: the
// same tokens, the same state after it, and the same quote left for a string
// that a backslash continues.

#include "FileAccess.h"
#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <QtTest>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Start, length and the attribute's name: the two scans run on instances of their own.
using Token = std::tuple<std::int32_t, std::int32_t, std::string>;

std::string NameOf(const TSynHighlighterAttributes *attribute)
{
    return attribute ? attribute->StoredName() : "none";
}

struct Scan {
    std::vector<Token> tokens;
    std::intptr_t state;
    // How the instance scans a line continued by a backslash afterwards: it
    // tells the quote the scan left.
    std::vector<Token> continuedLine;

    bool operator==(const Scan &) const = default;
};

constexpr const char *ContinuedLine = "a'b\"c";

std::vector<Token> Walk(TSynPythonSyn &highlighter, const char *text)
{
    std::vector<Token> tokens;
    for (highlighter.BeginLine(text, 0); !highlighter.AtLineEnd(); highlighter.NextToken()) {
        const char *start;
        std::int32_t length;
        highlighter.TokenSpan(start, length);
        tokens.emplace_back(std::int32_t(start - text), length, NameOf(highlighter.TokenStyle()));
    }
    return tokens;
}

// A fresh instance that scanned `leaver` first, so that it holds that line's quote.
std::unique_ptr<TSynPythonSyn> Prepared(const char *leaver)
{
    auto highlighter = std::make_unique<TSynPythonSyn>();
    Walk(*highlighter, leaver);
    return highlighter;
}

Scan Finished(TSynPythonSyn &highlighter, std::vector<Token> tokens)
{
    Scan scan{std::move(tokens), highlighter.LineState(), {}};
    highlighter.RestoreLineState(rsMultilineString3);
    scan.continuedLine = Walk(highlighter, ContinuedLine);
    return scan;
}

Scan TokenByToken(const QByteArray &line, std::intptr_t state, const char *leaver)
{
    const auto highlighter = Prepared(leaver);
    highlighter->RestoreLineState(state);
    return Finished(*highlighter, Walk(*highlighter, line.constData()));
}

// The line as it lies in a text: followed by its line end (NUL, LF or CR) and
// then by bytes that would scan otherwise if they were taken into the line.
// Exactly the room the scan may read: the padding after the line end.
std::vector<char> InText(const QByteArray &line, char lineEnd)
{
    constexpr std::string_view following = "'''\"\"\"\\'# x\r\n'\"";
    static_assert(following.size() == TSynCustomHighlighter::LinePadding - 1);
    std::vector<char> text(line.begin(), line.end());
    text.push_back(lineEnd);
    text.insert(text.end(), following.begin(), following.end());
    return text;
}

// By the highlighter's own scan, or by the base's walk that any highlighter has.
enum class By { OwnScan, BaseWalk };

Scan AtOnce(const QByteArray &line, char lineEnd, std::intptr_t state, const char *leaver, By by)
{
    const auto highlighter = Prepared(leaver);
    highlighter->RestoreLineState(state);
    const std::vector<char> text = InText(line, lineEnd);
    TSynLineTokens tokens;
    if (by == By::OwnScan)
        highlighter->ScanLine(text.data(), std::int32_t(line.size()), 0, tokens);
    else
        highlighter->TSynCustomHighlighter::ScanLine(text.data(), std::int32_t(line.size()), 0, tokens);
    std::vector<Token> scanned;
    for (const TSynLineToken &token : tokens)
        scanned.emplace_back(token.Start, token.Length, NameOf(token.Attribute));
    return Finished(*highlighter, std::move(scanned));
}

// Lines whose runs reach across the blocks a scan loads.
QList<QByteArray> LongRuns()
{
    const QByteArray run(40, 'x');
    return {
        QByteArray(37, ' ') + "x",
        "\t \f\v" + QByteArray(20, ' ') + "\x01" + "y",
        "# " + run + "\r" + run,
        "'" + run + "\\'" + run + "'" + run,
        "\"\"\"" + run + "\\\"" + run + "\"\"\" " + run,
        "s = '" + run + "\\",
        run + "_9" + run + "é",
        "__" + QByteArray(20, 'a') + "__ NotImplemented isinstance __future__ Notimplemented",
    };
}

} // namespace

class LineScanTest : public QObject {
    Q_OBJECT

private slots:
    void atOnceAsTokenByToken_data();
    void atOnceAsTokenByToken();
};

void LineScanTest::atOnceAsTokenByToken_data()
{
    QTest::addColumn<QByteArray>("line");
    QList<QByteArray> lines = LongRuns();
    for (const std::string &line : SplitLines(ReadBytes(QStringLiteral(OMBRIX_TEST_DATA "/sample.py")).toStdString()))
        lines << QByteArray::fromStdString(line);
    lines << "" << QByteArray("ab\0'c'", 6) << QByteArray("'''a\0'''", 8);
    // A line end inside the line leaves a string open: the one blank after it is string.
    lines << "'''a\n b" << "\"\"\"a\r b" << "x\r\n y";
    // Ends that a scan steps over to the byte after them: a carriage return, an
    // unclosed string, a quote escaped in a string the line continues.
    lines << "x\r" << "'a" << "a\\'" << "a\\\"";
    // Every byte offset of each block boundary: a shifted copy of each line too.
    for (const QByteArray &line : QList<QByteArray>(lines)) {
        for (int shift = 1; shift < 16; shift += 5)
            lines << QByteArray(shift, ' ') + line;
    }
    for (int i = 0; i < lines.size(); ++i)
        QTest::newRow(qPrintable(QString::number(i) + ": " + QString::fromUtf8(lines[i].left(30)))) << lines[i];
}

void LineScanTest::atOnceAsTokenByToken()
{
    QFETCH(QByteArray, line);
    for (std::intptr_t state : {rsUnKnown, rsMultilineString, rsMultilineString2, rsMultilineString3}) {
        for (const char *leaver : {"", "'\\", "\"\\"}) {
            const Scan expected = TokenByToken(line, state, leaver);
            for (char lineEnd : {'\0', '\n', '\r'}) {
                for (By by : {By::OwnScan, By::BaseWalk}) {
                    const Scan scanned = AtOnce(line, lineEnd, state, leaver, by);
                    QVERIFY2(scanned == expected,
                             qPrintable(QStringLiteral("state %1, quote left by \"%2\", line end %3, %4")
                                            .arg(state)
                                            .arg(QLatin1String(leaver))
                                            .arg(int(lineEnd))
                                            .arg(by == By::OwnScan ? "own scan" : "base walk")));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(LineScanTest)
#include "tst_LineScan.moc"
