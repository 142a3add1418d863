/*
 * Takes the document's raw text and turns Qt's paragraph separators, then its line separators,
 * into LF.
 */
#include "MemoText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString MemoText(const QPlainTextEdit &memo)
{
    QString text = memo.document()->toRawText();
    for (const QChar lineBreak : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(lineBreak, QLatin1Char('\n'));
    return text;
}
