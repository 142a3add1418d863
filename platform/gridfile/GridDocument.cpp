/*
 * Converts lists of cells to the XML of a grid file and back. Writing streams the cells out in
 * order, numbering their elements from 1. Reading has two stages: ReadFields walks the document
 * once and collects raw strings into Fields, then ReadGridDocument judges the root, version and
 * content flag and turns the entries into cells. Entity declarations are measured when the DTD is
 * met, before the root element is read. The nested readers share one stream, and each must consume
 * exactly the element it was given, or its caller loses its place.
 */
#include "GridDocument.h"

#include "Exception.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Written to new files; the reader accepts other integers as well.
const QString Version = QStringLiteral("3");
const QString False = QStringLiteral("False");
const QString True = QStringLiteral("True");
const QString CellPrefix = QStringLiteral("cell");

// Internal entities are expanded by the reader, so a few hundred bytes of nested
// declarations could otherwise grow into gigabytes.
constexpr qint64 ExpansionBudget = qint64(1) << 24;
constexpr int MaxEntityNesting = 64;

int IntegerOr(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// The most characters `name` expands into, nested references included; capped
// just above the budget, and nesting deeper than any sane file (a cycle) counts
// as too much.
qint64 ExpandedLength(const QString &name, const QHash<QString, QString> &values,
                      QHash<QString, qint64> &known, int depth = 0)
{
    // Each name is measured once, so entities that refer to the same one many times do not
    // multiply the work.
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    // A name enters `known` only when finished, so this limit is what ends a cycle. The oversized
    // result also stops the loops of the callers, whose sums then exceed the budget.
    if (depth > MaxEntityNesting)
        return ExpansionBudget + 1;
    const QString &value = values[name];
    qint64 length = 0;
    qsizetype at = 0;
    // For the value "ab&x;c", where x expands to 10 characters, the first pass adds 2 and 10 and
    // moves to index 5; the second finds no reference and adds the last 1, giving 13.
    while (at < value.size() && length <= ExpansionBudget) {
        const qsizetype ampersand = value.indexOf(QLatin1Char('&'), at);
        const qsizetype semicolon = ampersand < 0 ? -1 : value.indexOf(QLatin1Char(';'), ampersand);
        if (semicolon < 0) {
            length += value.size() - at;
            break;
        }
        const QString reference = value.mid(ampersand + 1, semicolon - ampersand - 1);
        length += ampersand - at;
        // A reference to an undeclared name counts as written: "&amp;" adds 5.
        length += values.contains(reference) ? ExpandedLength(reference, values, known, depth + 1)
                                             : semicolon + 1 - ampersand;
        at = semicolon + 1;
    }
    length = std::min(length, ExpansionBudget + 1);
    known.insert(name, length);
    return length;
}

// Every reference "&name;" takes at least the name's length and two bytes of the
// document, so no entity may yield more than the budget from the whole document
// filled with its references.
void RequireBoundedExpansion(const QXmlStreamEntityDeclarations &declarations, qsizetype documentSize)
{
    QHash<QString, QString> values;
    // Where a name is declared twice, the first declaration holds.
    for (const QXmlStreamEntityDeclaration &declaration : declarations)
        if (!values.contains(declaration.name().toString()))
            values.insert(declaration.name().toString(), declaration.value().toString());
    QHash<QString, qint64> known;
    for (auto entity = values.cbegin(); entity != values.cend(); ++entity) {
        // In a document of 4000 bytes the name "ab" fits 4000 / (2 + 2) = 1000 times, so its
        // expansion may be at most 16777 characters to stay within the budget of 16777216.
        const qint64 references = documentSize / (entity.key().size() + 2);
        if (ExpandedLength(entity.key(), values, known) * references > ExpansionBudget)
            throw Exception(QStringLiteral("Entity \"%1\" of the grid file could expand beyond %2 characters")
                                .arg(entity.key())
                                .arg(ExpansionBudget));
    }
}

struct Entry {
    // The position stays text here; ReadGridDocument converts it, and a missing attribute, being
    // empty, then counts as unreadable.
    QString column;
    QString row;
    QString text;
};

// What a lookup by key path finds in the document.
struct Fields {
    QString root;
    QString version;
    QString content;
    // Stays 0 when missing or unreadable, and then no entry is accepted.
    int cellCount = 0;
    QMap<int, Entry> entries; // by number, only those from 1 to cellCount
};

// A lookup by path finds the first child of a name, so later namesakes are
// skipped. `read` consumes the element it is given.
template <class Read>
void ReadFirstOfEachName(QXmlStreamReader &xml, Read read)
{
    QSet<QString> seen;
    // Returns false at the end tag of the current element, so `read` must have consumed its child
    // completely before the next turn.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (seen.contains(name)) {
            xml.skipCurrentElement();
            continue;
        }
        seen.insert(name);
        read(name);
    }
}

// The number k of an element named "cell<k>", or 0.
int CellNumber(const QString &name)
{
    if (!name.startsWith(CellPrefix))
        return 0;
    const QStringView digits = QStringView(name).mid(CellPrefix.size());
    const int number = IntegerOr(digits, 0);
    // Printing the number back admits one spelling per number: "cell7" gives 7, while "cell07" and
    // "cell+7" give 0, as does a bare "cell". "cell-3" gives -3, which the lower bound in
    // ReadCells drops.
    return QString::number(number) == digits ? number : 0;
}

void ReadCells(QXmlStreamReader &xml, Fields &fields)
{
    // Must come before the children are read, since moving to another element replaces the
    // attributes.
    fields.cellCount = IntegerOr(xml.attributes().value("cellcount"_L1), 0);
    ReadFirstOfEachName(xml, [&](const QString &name) {
        const int number = CellNumber(name);
        if (number >= 1 && number <= fields.cellCount) {
            const QXmlStreamAttributes attributes = xml.attributes();
            // The map sorts by number, so the order of the elements in the document does not
            // matter.
            fields.entries.insert(number, {attributes.value("column"_L1).toString(),
                                           attributes.value("row"_L1).toString(),
                                           attributes.value("text"_L1).toString()});
        }
        xml.skipCurrentElement();
    });
}

void ReadGrid(QXmlStreamReader &xml, Fields &fields)
{
    fields.version = xml.attributes().value("version"_L1).toString();
    // The content flag is only stored here and judged later, so "saveoptions" may stand before or
    // after "content".
    ReadFirstOfEachName(xml, [&](const QString &name) {
        if (name == u"saveoptions") {
            fields.content = xml.attributes().value("content"_L1).toString();
            xml.skipCurrentElement();
        } else if (name == u"content") {
            ReadFirstOfEachName(xml, [&](const QString &child) {
                if (child == u"cells")
                    ReadCells(xml, fields);
                else
                    xml.skipCurrentElement();
            });
        } else {
            xml.skipCurrentElement();
        }
    });
}

// Reads the whole document, so that a fault anywhere in it fails the load.
Fields ReadFields(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    Fields fields;
    // The DTD comes before the root element, so an excessive entity is refused before any
    // reference in the content is expanded.
    while (!xml.atEnd() && !xml.isStartElement())
        if (xml.readNext() == QXmlStreamReader::DTD)
            RequireBoundedExpansion(xml.entityDeclarations(), document.size());
    if (xml.isStartElement()) {
        fields.root = xml.name().toString();
        if (fields.root == u"CONFIG")
            ReadFirstOfEachName(xml, [&](const QString &name) {
                if (name == u"grid")
                    ReadGrid(xml, fields);
                else
                    xml.skipCurrentElement();
            });
        else
            xml.skipCurrentElement();
    }
    // Goes on past the root to catch faults behind it; atEnd() is also true after an error, so the
    // loop ends there.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw Exception(QStringLiteral("%1 (line %2, column %3)")
                            .arg(xml.errorString())
                            .arg(xml.lineNumber())
                            .arg(xml.columnNumber()));
    return fields;
}

} // namespace

QByteArray WriteGridDocument(const QList<GridCell> &cells)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("CONFIG"));
    xml.writeStartElement(QStringLiteral("grid"));
    xml.writeAttribute(QStringLiteral("version"), Version);
    xml.writeEmptyElement(QStringLiteral("saveoptions"));
    xml.writeAttribute(QStringLiteral("create"), False);
    xml.writeAttribute(QStringLiteral("position"), False);
    xml.writeAttribute(QStringLiteral("content"), True);
    // Without cells the "content" element is left out; reading such a file finds a count of 0 and
    // gives an empty list.
    if (!cells.isEmpty()) {
        xml.writeStartElement(QStringLiteral("content"));
        xml.writeStartElement(QStringLiteral("cells"));
        xml.writeAttribute(QStringLiteral("cellcount"), QString::number(cells.size()));
        for (qsizetype index = 0; index < cells.size(); ++index) {
            const GridCell &cell = cells[index];
            // Numbers run from 1 to "cellcount", the range that ReadCells accepts; the attributes
            // that follow belong to this empty element.
            xml.writeEmptyElement(CellPrefix + QString::number(index + 1));
            xml.writeAttribute(QStringLiteral("column"), QString::number(cell.column));
            xml.writeAttribute(QStringLiteral("row"), QString::number(cell.row));
            xml.writeAttribute(QStringLiteral("text"), cell.text);
            // Control characters and unpaired surrogates have no form in XML 1.0.
            if (xml.hasError())
                throw Exception(QStringLiteral("The text of cell (column %1, row %2) holds a character "
                                               "that a grid file cannot store")
                                    .arg(cell.column)
                                    .arg(cell.row));
        }
    }
    // Closes whatever elements are still open, with or without the cells part.
    xml.writeEndDocument();
    return document;
}

QList<GridCell> ReadGridDocument(const QByteArray &document)
{
    const Fields fields = ReadFields(document);
    if (fields.root != u"CONFIG")
        throw Exception(QStringLiteral("XML file has wrong root element name"));
    // The fallback doubles as the mark for failure, so a version of "-1" is refused like an
    // unreadable one.
    if (IntegerOr(fields.version, -1) == -1)
        throw Exception(QStringLiteral("Not a valid grid file"));
    if (fields.content.compare(True, Qt::CaseInsensitive) != 0)
        return {};
    QList<GridCell> cells;
    QSet<std::pair<int, int>> named;
    // Runs in ascending number, which is what lets the lower one win: if cell1 and cell4 both name
    // column 2, row 3, the text of cell1 is kept and cell4 is skipped.
    for (const Entry &entry : fields.entries) {
        // The fallback -1 lets the one test for negative positions drop unreadable ones too.
        const GridCell cell{IntegerOr(entry.column, -1), IntegerOr(entry.row, -1), entry.text};
        if (cell.column >= 0 && cell.row >= 0 && !named.contains({cell.column, cell.row})) {
            named.insert({cell.column, cell.row});
            cells.append(cell);
        }
    }
    return cells;
}
