/*
 * Checks how a list of cells, each with a column, a row and a text, becomes an XML document and is
 * read back. The tests up to the last two work in memory with WriteGridDocument and
 * ReadGridDocument, while those two go through LoadGridFile and SaveGridFile to the disk. Input
 * that must be refused is recognised by an Exception, and for the table of bad documents FailureOf
 * turns its message into a string to search. Document wraps given cell elements in a valid frame,
 * so that a row can vary one detail and leave the rest intact.
 */
#include "Exception.h"
#include "FileAccess.h"
#include "GridDocument.h"
#include "GridFile.h"

#include <QTemporaryDir>
#include <QtTest>

// Grid files as documents: what Save writes, what Load makes of any document,
// and the files on disk.
class GridDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void writesKeysInOrderAndNesting();
    void emptyGridWritesOnlyVersionAndOptions();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void textThatXmlCannotHoldFailsTheSave();
    void handWrittenFileLoads();
    void contentFlag_data();
    void contentFlag();
    void entries_data();
    void entries();
    void hugeCellCountVisitsOnlyEntriesPresent();
    void hostileDocumentsFail_data();
    void hostileDocumentsFail();
    void modestInternalEntityIsExpanded();
    void missingFileFails();
    void failedSaveKeepsTheOldFile();
};

namespace {

using Cells = QList<GridCell>;

// A document with the version and content flag given and `cells` as written
// between <cells> and </cells>.
QByteArray Document(const QByteArray &cells, const QByteArray &cellCount = "9",
                    const QByteArray &content = "True")
{
    return "<?xml version=\"1.0\"?>\n<CONFIG><grid version=\"3\">"
           "<saveoptions create=\"False\" position=\"False\" content=\"" + content + "\"/>"
           "<content><cells cellcount=\"" + cellCount + "\">" + cells + "</cells></content></grid></CONFIG>\n";
}

QString FailureOf(const QByteArray &document)
{
    try {
        ReadGridDocument(document);
    } catch (const Exception &error) {
        return error.Message();
    }
    // This must not contain any message the table expects, or a document accepted by mistake would
    // pass as a failure.
    return QStringLiteral("(no failure)");
}

} // namespace

void GridDocumentTest::writesKeysInOrderAndNesting()
{
    // Pins the exact bytes, including indentation, attribute order and the final line feed. The
    // elements are numbered from 1 in the order of the list, and cellcount equals the last number,
    // here 3.
    const QByteArray document = WriteGridDocument({{1, 0, "Var"}, {1, 1, "x"}, {2, 0, "Type"}});
    QCOMPARE(document,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<CONFIG>\n"
             "  <grid version=\"3\">\n"
             "    <saveoptions create=\"False\" position=\"False\" content=\"True\"/>\n"
             "    <content>\n"
             "      <cells cellcount=\"3\">\n"
             "        <cell1 column=\"1\" row=\"0\" text=\"Var\"/>\n"
             "        <cell2 column=\"1\" row=\"1\" text=\"x\"/>\n"
             "        <cell3 column=\"2\" row=\"0\" text=\"Type\"/>\n"
             "      </cells>\n"
             "    </content>\n"
             "  </grid>\n"
             "</CONFIG>\n");
}

void GridDocumentTest::emptyGridWritesOnlyVersionAndOptions()
{
    const QByteArray document = WriteGridDocument({});
    // Searching with the closing bracket finds the tags of the content element but not the content
    // attribute of saveoptions, which is written even for an empty grid.
    QVERIFY(!document.contains("content>"));
    QVERIFY(!document.contains("cells"));
    QVERIFY(document.contains("<grid version=\"3\">"));
    QVERIFY(document.contains("<saveoptions create=\"False\" position=\"False\" content=\"True\"/>"));
    QCOMPARE(ReadGridDocument(document), Cells());
}

void GridDocumentTest::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\" and 'bye'");
    QTest::newRow("markup") << QStringLiteral("a < b && c > d; </cells>");
    // These texts look like references already, so the ampersand itself must be escaped for them
    // to come back unchanged.
    QTest::newRow("entity-like") << QStringLiteral("&amp; &lt; &#10;");
    // An XML parser turns a raw line feed, carriage return or tab in an attribute value into a
    // blank. This row and the next therefore come back intact only if such characters are written
    // as character references.
    QTest::newRow("line feeds") << QStringLiteral("one\ntwo\r\nthree\rfour");
    QTest::newRow("tabs") << QStringLiteral("\tkey\tvalue\t");
    QTest::newRow("non-ASCII") << QString::fromUtf8("é€ü 日本 😀");
    QTest::newRow("blanks around") << QStringLiteral("  leading and trailing  ");
    QTest::newRow("only a blank") << QStringLiteral(" ");
}

void GridDocumentTest::textsRoundTrip()
{
    QFETCH(QString, text);
    // The lists are compared in order. The cell in column 0 stands last on purpose: reading must
    // keep the sequence written and not sort by position.
    const Cells cells{{1, 0, QStringLiteral("Var")}, {3, 7, text}, {0, 2, text}};
    QCOMPARE(ReadGridDocument(WriteGridDocument(cells)), cells);
}

void GridDocumentTest::textThatXmlCannotHoldFailsTheSave()
{
    // XML 1.0 has no form for a BEL, not even as a character reference, so the save must fail here
    // and not leave a document that no parser accepts.
    QVERIFY_THROWS_EXCEPTION(Exception, WriteGridDocument({{2, 3, QStringLiteral("bell\a")}}));
    try {
        WriteGridDocument({{1, 0, "Var"}, {2, 3, QString(QChar(0xD800))}});
    } catch (const Exception &error) {
        // The lone surrogate is in the second entry, and the message has to name that cell, not
        // the valid one before it.
        QVERIFY2(error.Message().contains(QStringLiteral("column 2, row 3")), qPrintable(error.Message()));
    }
}

void GridDocumentTest::handWrittenFileLoads()
{
    // Another writer's layout: single quotes, no declaration, other attributes and
    // elements around, entries out of order.
    const QByteArray document =
        "<CONFIG>\r\n <other/>\r\n <grid version='7' extra='1'>\r\n"
        "  <content><cells cellcount='3'>\r\n"
        "   <cell3 column='4' row='2' text='late'/><note/>\r\n"
        "   <cell1 column='1' row='1' text='first'><child/></cell1>\r\n"
        "   <cell2 row='2' column='2' text='a&#10;b'/>\r\n"
        "  </cells></content>\r\n"
        "  <saveoptions content='true'/>\r\n"
        " </grid>\r\n</CONFIG>";
    // The order comes from the numbers in the element names, so cell3 ends up last although it is
    // written first. Unknown elements and attributes are passed over, a version of 7 is accepted,
    // saveoptions may follow the content it governs, and "&#10;" becomes a line feed.
    QCOMPARE(ReadGridDocument(document),
             (Cells{{1, 1, "first"}, {2, 2, "a\nb"}, {4, 2, "late"}}));
}

void GridDocumentTest::contentFlag_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("loads");
    // The word "true" in any mix of cases lets the cells load. The other values, among them "1"
    // and the word with a blank before it, give an empty list and no error.
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("TRUE") << QByteArray("TRUE") << true;
    QTest::newRow("tRuE") << QByteArray("tRuE") << true;
    QTest::newRow("False") << QByteArray("False") << false;
    QTest::newRow("fALSE") << QByteArray("fALSE") << false;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("blank around") << QByteArray(" True") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void GridDocumentTest::contentFlag()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, loads);
    const Cells cells = ReadGridDocument(Document("<cell1 column=\"1\" row=\"1\" text=\"x\"/>", "1", flag));
    QCOMPARE(cells, (loads ? Cells{{1, 1, "x"}} : Cells{}));
}

void GridDocumentTest::entries_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("cellCount");
    QTest::addColumn<Cells>("expected");
    QTest::newRow("same cell twice: the lower number wins")
        << QByteArray("<cell1 column=\"1\" row=\"1\" text=\"low\"/><cell2 column=\"1\" row=\"1\" text=\"high\"/>")
        << QByteArray("2") << Cells{{1, 1, "low"}};
    // The count bounds the entry numbers: with a cellcount of 1, cell2 is out of range even though
    // it is well formed.
    QTest::newRow("entries beyond cellcount are ignored")
        << QByteArray("<cell1 column=\"1\" row=\"1\" text=\"a\"/><cell2 column=\"2\" row=\"1\" text=\"b\"/>")
        << QByteArray("1") << Cells{{1, 1, "a"}};
    // Numbers 1 to 4 are absent here, and the search must not stop at the first gap.
    QTest::newRow("missing numbers are gaps")
        << QByteArray("<cell5 column=\"1\" row=\"1\" text=\"a\"/>") << QByteArray("9") << Cells{{1, 1, "a"}};
    // One unusable entry does not spoil the others. cell1 has no column, the column of cell2 is
    // not a number and the row of cell3 is negative, so of the four only cell4 is left.
    QTest::newRow("missing or unreadable position skips the entry")
        << QByteArray("<cell1 row=\"1\" text=\"a\"/><cell2 column=\"x\" row=\"1\" text=\"b\"/>"
                      "<cell3 column=\"1\" row=\"-2\" text=\"c\"/><cell4 column=\"2\" row=\"2\" text=\"d\"/>")
        << QByteArray("4") << Cells{{2, 2, "d"}};
    QTest::newRow("missing text is empty")
        << QByteArray("<cell1 column=\"3\" row=\"4\"/>") << QByteArray("1") << Cells{{3, 4, ""}};
    // Both elements carry the number 1, so the count cannot decide between them and their order in
    // the document does.
    QTest::newRow("a repeated element: the first one counts")
        << QByteArray("<cell1 column=\"1\" row=\"1\" text=\"one\"/><cell1 column=\"2\" row=\"2\" text=\"two\"/>")
        << QByteArray("1") << Cells{{1, 1, "one"}};
    // An entry is named "cell" in lower case, followed by a number without sign or leading zero.
    // The count of 9 would admit these elements, so it is their names alone that rule them out.
    QTest::newRow("names that only look like entries")
        << QByteArray("<cell01 column=\"1\" row=\"1\" text=\"a\"/><cell column=\"1\" row=\"1\" text=\"b\"/>"
                      "<cell-1 column=\"1\" row=\"1\" text=\"c\"/><Cell1 column=\"1\" row=\"1\" text=\"d\"/>")
        << QByteArray("9") << Cells();
    // A count that cannot be read is treated like one below 1: there are no entries, and the
    // document is still valid.
    QTest::newRow("cellcount not a number")
        << QByteArray("<cell1 column=\"1\" row=\"1\" text=\"a\"/>") << QByteArray("many") << Cells();
    QTest::newRow("cellcount below one")
        << QByteArray("<cell1 column=\"1\" row=\"1\" text=\"a\"/>") << QByteArray("-3") << Cells();
    // Reading knows nothing of the grid's size. The column still fits a 32-bit int, whose highest
    // value is 2147483647, and is passed on as it stands.
    QTest::newRow("positions far outside are kept for the grid to skip")
        << QByteArray("<cell1 column=\"2000000000\" row=\"7\" text=\"far\"/>") << QByteArray("1")
        << Cells{{2000000000, 7, "far"}};
}

void GridDocumentTest::entries()
{
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, cellCount);
    QFETCH(Cells, expected);
    QCOMPARE(ReadGridDocument(Document(entries, cellCount)), expected);
}

// Trying each number up to the count would take two billion steps, so the reader has to go by the
// elements that exist.
void GridDocumentTest::hugeCellCountVisitsOnlyEntriesPresent()
{
    QByteArray entries;
    // Makes cell1000000, cell2000000 and cell3000000 in column 1, at rows 1 to 3.
    for (int number = 1; number <= 3; ++number)
        entries += "<cell" + QByteArray::number(number * 1000000) + " column=\"1\" row=\"" + QByteArray::number(number)
                   + "\" text=\"t" + QByteArray::number(number) + "\"/>";
    entries += "<cell1999999999 column=\"1\" row=\"1\" text=\"loses to the lower numbers\"/>";
    const Cells cells = ReadGridDocument(Document(entries, "2000000000"));
    // cell1999999999 is within the count but names column 1, row 1, which cell1000000 already
    // holds. Three cells remain of four entries.
    QCOMPARE(cells, (Cells{{1, 1, "t1"}, {1, 2, "t2"}, {1, 3, "t3"}}));
}

void GridDocumentTest::hostileDocumentsFail_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    // Each entity consists of ten references to the one below it, so lol9 stands for 10^9 copies
    // of "lol", about three billion characters. The reader has to give up long before it has built
    // that text.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE CONFIG [\n<!ENTITY lol0 \"lol\">\n";
    for (int level = 1; level <= 9; ++level)
        laughs += "<!ENTITY lol" + QByteArray::number(level) + " \""
                  + QByteArray("&lol" + QByteArray::number(level - 1) + ";").repeated(10) + "\">\n";
    laughs += "]>\n<CONFIG><grid version=\"3\"><saveoptions content=\"True\"/><content><cells cellcount=\"1\">"
              "<cell1 column=\"1\" row=\"1\" text=\"&lol9;\"/></cells></content></grid></CONFIG>\n";

    // One entity far below any single-expansion limit, referenced many times.
    const QByteArray declaration = "<?xml version=\"1.0\"?>\n";
    // 20000 references to 4000 characters add up to 80 million. Each expansion is small, so the
    // total is what has to be watched. The document type is inserted right after the declaration,
    // where XML expects it.
    const QByteArray wide = Document("<cell1 column=\"1\" row=\"1\" text=\"" + QByteArray("&w;").repeated(20000) + "\"/>", "1")
                                .replace(declaration, declaration + "<!DOCTYPE CONFIG [<!ENTITY w \"" + QByteArray(4000, 'w') + "\">]>\n");

    // The expected text stops before the column number, so the test fixes the line of the error
    // but not the exact place in it.
    QTest::newRow("not well-formed")
        << Document("<cell1 column=\"1\" row=\"1\" text=\"a\">") << QStringLiteral("(line 2, column ");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("(line 1, column ");
    QTest::newRow("text after the root") << QByteArray("<CONFIG><grid version=\"3\"/></CONFIG>junk")
                                         << QStringLiteral("(line 1, column ");
    QTest::newRow("wrong root") << QByteArray("<config><grid version=\"3\"/></config>")
                                << QStringLiteral("XML file has wrong root element name");
    // The root name is wrong here too, yet the syntax error must be the one reported. The name can
    // therefore be judged only after the whole document has been parsed.
    QTest::newRow("malformed beats wrong root") << QByteArray("<other><grid version=\"3\"></other>")
                                                << QStringLiteral("(line 1, column ");
    QTest::newRow("no version") << QByteArray("<CONFIG><grid><saveoptions content=\"True\"/></grid></CONFIG>")
                                << QStringLiteral("Not a valid grid file");
    QTest::newRow("no grid") << QByteArray("<CONFIG><saveoptions content=\"True\"/></CONFIG>")
                             << QStringLiteral("Not a valid grid file");
    QTest::newRow("version not a number") << QByteArray("<CONFIG><grid version=\"three\"/></CONFIG>")
                                          << QStringLiteral("Not a valid grid file");
    QTest::newRow("version -1") << QByteArray("<CONFIG><grid version=\"-1\"/></CONFIG>")
                                << QStringLiteral("Not a valid grid file");
    // The first grid element decides, and a valid version in a second one does not make up for it.
    QTest::newRow("version in a later grid only")
        << QByteArray("<CONFIG><grid/><grid version=\"3\"/></CONFIG>") << QStringLiteral("Not a valid grid file");
    // The level at which expansion is refused is left open: the text ends before the digit, so any
    // of the lol entities may be named.
    QTest::newRow("billion laughs") << laughs << QStringLiteral("Entity \"lol");
    QTest::newRow("many references to a wide entity") << wide << QStringLiteral("Entity \"w\"");
    // Expanding this entity would never end, since its own text refers to it again.
    QTest::newRow("entity that refers to itself")
        << QByteArray("<!DOCTYPE CONFIG [<!ENTITY a \"x&a;\">]><CONFIG><grid version=\"&a;\"/></CONFIG>")
        << QStringLiteral("Entity \"a\"");
    // The entity names a file outside the document. It must end in an error and not in that file's
    // content.
    QTest::newRow("external entity")
        << QByteArray("<!DOCTYPE CONFIG [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
                      "<CONFIG><grid version=\"3\"><saveoptions content=\"True\"/><content><cells cellcount=\"1\">"
                      "<cell1 column=\"1\" row=\"1\" text=\"&secret;\"/></cells></content></grid></CONFIG>")
        << QStringLiteral("external entity");
    // HTML knows nbsp, but XML predefines just amp, lt, gt, quot and apos, so this name is
    // undeclared.
    QTest::newRow("undeclared entity") << Document("<cell1 column=\"1\" row=\"1\" text=\"&nbsp;\"/>", "1")
                                       << QStringLiteral("(line 2, column ");
}

void GridDocumentTest::hostileDocumentsFail()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    const QString failure = FailureOf(document);
    QVERIFY2(failure.contains(message), qPrintable(failure));
}

void GridDocumentTest::modestInternalEntityIsExpanded()
{
    const QByteArray document = "<!DOCTYPE CONFIG [<!ENTITY v \"3\"><!ENTITY name \"count\">]>\n"
                                "<CONFIG><grid version=\"&v;\"><saveoptions content=\"True\"/><content>"
                                "<cells cellcount=\"1\"><cell1 column=\"1\" row=\"&v;\" text=\"&name; &amp; more\"/>"
                                "</cells></content></grid></CONFIG>";
    // Entities are not refused as such. Small ones declared in the document itself are replaced in
    // the version, the row and the text, so "&v;" yields row 3, and the predefined "&amp;" works
    // beside them.
    QCOMPARE(ReadGridDocument(document), (Cells{{1, 3, "count & more"}}));
}

void GridDocumentTest::missingFileFails()
{
    QTemporaryDir dir;
    // A folder in place of the file has to give the same message as a path where nothing exists.
    for (const QString &path : {dir.filePath(QStringLiteral("none.grd")), dir.path()}) {
        try {
            LoadGridFile(path);
            QFAIL("no failure");
        } catch (const Exception &error) {
            QCOMPARE(error.Message(), QStringLiteral("Grid file doesn't exists"));
        }
    }
}

void GridDocumentTest::failedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.grd"));
    SaveGridFile(path, {{1, 1, "kept"}});
    const QByteArray before = ReadBytes(path);
    // This save fails on the text, because the character 1 is not allowed in XML. The file must
    // not have been emptied or replaced by then.
    QVERIFY_THROWS_EXCEPTION(Exception, SaveGridFile(path, {{1, 1, "bad\x01"}}));
    QCOMPARE(ReadBytes(path), before);
    {
        // This save has a valid text and fails while writing: the limit is half the size of the
        // old file, and the new document is longer than the old one. The braces end the lifetime
        // of the limit before the file is used again.
        FileSizeLimit diskFull(before.size() / 2);
        QVERIFY_THROWS_EXCEPTION(Exception, SaveGridFile(path, {{1, 1, "a longer text than before"}}));
    }
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(LoadGridFile(path), (Cells{{1, 1, "kept"}}));
}

// Runs with a QCoreApplication and needs no display, since nothing here creates a widget.
QTEST_GUILESS_MAIN(GridDocumentTest)
#include "tst_GridDocument.moc"
