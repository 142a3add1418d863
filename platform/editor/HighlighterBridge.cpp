#include "HighlighterBridge.h"

#include "LinePieces.h"
#include "Sci.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

using B = QsciScintillaBase;

namespace {

constexpr int PlainStyle = 0;

// The style of attribute index: counted from 1, past Scintilla's predefined
// styles; attributes beyond the last style show as plain text.
int StyleNumber(std::size_t index)
{
    const int counted = int(index) + 1;
    const int style = counted < B::STYLE_DEFAULT ? counted : counted + B::STYLE_LASTPREDEFINED - B::STYLE_DEFAULT + 1;
    return style <= B::STYLE_MAX ? style : PlainStyle;
}

// Scintilla's colours share the attributes' layout, $00BBGGRR.
long ScintillaColour(TColor colour) { return long(colour); }

} // namespace

HighlighterBridge::HighlighterBridge(QsciScintilla &view, int strikeOutIndicator)
    : view(view), strikeOut(view, strikeOutIndicator)
{
    connect(&view, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type) {
        if (type & (B::SC_MOD_BEFOREINSERT | B::SC_MOD_BEFOREDELETE))
            textChanging(position);
    });
}

HighlighterBridge::~HighlighterBridge()
{
    detach();
    setEditor(nullptr);
}

void HighlighterBridge::detach()
{
    if (highlighter) {
        highlighter->RemoveChangeListener(this);
        highlighter->RemoveFreeListener(this);
    }
    highlighter = nullptr;
}

void HighlighterBridge::Attach(TSynCustomHighlighter *instance)
{
    detach();
    highlighter = instance;
    if (instance) {
        instance->AddChangeListener(this, [this] {
            ApplyStyles();
            restyleAll(); // strike-out marks follow the styles only through a rescan
        });
        // The instance may go before the editor (a form frees its components in
        // any order): the editor shows plain text from then on.
        instance->AddFreeListener(this, [this] { Attach(nullptr); });
        languageTitle = instance->LanguageTitle();
        Sci::Send(view, B::SCI_SETLEXER, B::SCLEX_CONTAINER);
        // Edits announced before they are made: see textChanging.
        Sci::Send(view, B::SCI_SETMODEVENTMASK,
                  Sci::Send(view, B::SCI_GETMODEVENTMASK) | B::SC_MOD_BEFOREINSERT | B::SC_MOD_BEFOREDELETE);
        setEditor(&view);
    } else {
        languageTitle.clear();
        setEditor(nullptr);
    }
    ApplyStyles();
    restyleAll();
}

void HighlighterBridge::textChanging(long position)
{
    if (!highlighter)
        return;
    // Scintilla keeps the styles before an edit, but an edit can change how the
    // bytes before it on its line scan (a word cut to a reserved word): the line
    // is styled again from its start, also when the edit ends the text and
    // nothing after it is left for Scintilla to ask about.
    int line = Sci::LineOf(view, position);
    while (LinePieces::Continues(view, line))
        --line;
    const long lineStart = Sci::LineStart(view, line);
    if (Sci::Send(view, B::SCI_GETENDSTYLED) > lineStart)
        startStyling(int(lineStart));
    // Scintilla repaints what an edit changes on screen, but an edit above the
    // first line shown changes none of it; the line states it changes may still
    // reach the lines shown, which a repaint styles again.
    const int firstShown = int(Sci::Send(view, B::SCI_DOCLINEFROMVISIBLE, Sci::Send(view, B::SCI_GETFIRSTVISIBLELINE)));
    if (position < Sci::LineStart(view, firstShown))
        view.viewport()->update();
}

void HighlighterBridge::restyleAll()
{
    // Every style back to plain, which also counts as styled to Scintilla; from
    // the start on, it asks again for the styles of what it shows.
    Sci::Send(view, B::SCI_CLEARDOCUMENTSTYLE);
    strikeOut.Clear();
    if (highlighter)
        startStyling(0);
}

void HighlighterBridge::ApplyStyles()
{
    attributes.clear();
    if (!highlighter)
        return;
    fontColour = Sci::Send(view, B::SCI_STYLEGETFORE, B::STYLE_DEFAULT);
    const long paper = Sci::Send(view, B::SCI_STYLEGETBACK, B::STYLE_DEFAULT);
    for (std::int32_t i = 0; i < highlighter->AttrCount(); ++i) {
        const TSynHighlighterAttributes &attribute = *highlighter->Attribute(i);
        attributes.push_back(&attribute);
        const int style = StyleNumber(i);
        if (style == PlainStyle)
            continue;
        const TFontStyles font = attribute.Style();
        Sci::Send(view, B::SCI_STYLESETFORE, style, foregroundOf(attribute));
        Sci::Send(view, B::SCI_STYLESETBACK, style,
                  attribute.Background() == clNone ? paper : ScintillaColour(attribute.Background()));
        Sci::Send(view, B::SCI_STYLESETBOLD, style, font.Contains(fsBold));
        Sci::Send(view, B::SCI_STYLESETITALIC, style, font.Contains(fsItalic));
        Sci::Send(view, B::SCI_STYLESETUNDERLINE, style, font.Contains(fsUnderline));
    }
}

long HighlighterBridge::foregroundOf(const TSynHighlighterAttributes &attribute) const
{
    return attribute.Foreground() == clNone ? fontColour : ScintillaColour(attribute.Foreground());
}

int HighlighterBridge::styleOf(const TSynHighlighterAttributes *attribute) const
{
    const auto found = std::find(attributes.begin(), attributes.end(), attribute);
    return found == attributes.end() ? PlainStyle : StyleNumber(found - attributes.begin());
}

QString HighlighterBridge::description(int style) const
{
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (StyleNumber(i) == style)
            return QString::fromStdString(attributes[i]->Caption());
    return {};
}

void HighlighterBridge::styleText(int start, int end)
{
    if (!highlighter)
        return;
    int first = Sci::LineOf(view, start);
    while (LinePieces::Continues(view, first))
        --first; // a long line is scanned whole
    const int last = Sci::LineOf(view, end);
    // Scintilla asks again for everything after the last line styled, but only
    // repaints what it knows changed: while a line's end state changes, the
    // lines on screen below it are styled now, so that they are repainted too.
    const int lastShown = Sci::LastVisibleLine(view);
    // A walk starts from the state stored with the line before; the lines after
    // the first carry the state on.
    if (first == 0)
        highlighter->ClearLineState();
    else
        highlighter->RestoreLineState(Sci::Send(view, B::SCI_GETLINESTATE, first - 1));
    const long from = Sci::LineStart(view, first);
    startStyling(int(from));
    int line = first;
    for (bool stateChanged = styleLine(line); line < last || (stateChanged && line < lastShown);)
        stateChanged = styleLine(++line);
    strikeOut.Commit(from, Sci::LineEnd(view, line));
}

bool HighlighterBridge::styleLine(int &line)
{
    const int first = line;
    const long from = Sci::LineStart(view, line);
    long to = Sci::LineEnd(view, line);
    // The pieces of a long line are scanned as the one line they are.
    while (Sci::CharAt(view, to) == LinePieces::Break && LinePieces::EndsInBreak(view, line))
        to = Sci::LineEnd(view, ++line);
    const long next = line + 1 < Sci::LineCount(view) ? Sci::LineStart(view, line + 1) : to;
    // The highlighter reads a line in place, with its line end and the bytes
    // after it that its scan may load. A long line's pieces are joined in a
    // copy, and so are the last lines of the text, which have too few bytes
    // after them: with a NUL and padding.
    const char *text;
    long length = to - from;
    breakOffsets.clear();
    if (line == first && to + long(TSynCustomHighlighter::LinePadding) <= Sci::Length(view)) {
        text = Sci::RangePointer(view, from, to + long(TSynCustomHighlighter::LinePadding));
    } else {
        lineText.resize(length + TSynCustomHighlighter::LinePadding);
        view.SendScintilla(B::SCI_GETTEXTRANGE, from, to, lineText.data());
        if (line > first)
            length = removeBreaks(length);
        std::fill(lineText.begin() + length, lineText.end(), '\0');
        text = lineText.data();
    }
    // Whatever the highlighter leaves untouched stays plain: the line end, and
    // the bytes after a NUL inside the line, where its scan ends.
    lineStyles.assign(length + (next - to), PlainStyle);

    highlighter->ScanLine(text, std::int32_t(length), line, lineTokens);
    const TSynHighlighterAttributes *lastAttribute = nullptr;
    char lastStyle = PlainStyle;
    for (const TSynLineToken &token : lineTokens) {
        if (token.Start < 0 || token.Length < 0 || token.Start + long(token.Length) > length)
            break; // a token outside the line: nothing of it is painted
        if (token.Attribute != lastAttribute) {
            lastAttribute = token.Attribute;
            lastStyle = char(styleOf(token.Attribute));
        }
        std::fill_n(lineStyles.begin() + token.Start, token.Length, lastStyle);
        if (token.Attribute && token.Attribute->Style().Contains(fsStrikeOut)) {
            const long start = shownOffset(token.Start);
            strikeOut.Add(from + start, shownOffset(token.Start + long(token.Length)) - start,
                          foregroundOf(*token.Attribute));
        }
    }
    insertBreakStyles();
    Sci::SendText(view, B::SCI_SETSTYLINGEX, lineStyles.size(), lineStyles.data());
    // Scintilla keeps an int per line, ample for a highlighter's states.
    const long state = long(highlighter->LineState());
    const bool changed = Sci::Send(view, B::SCI_GETLINESTATE, line) != state;
    Sci::Send(view, B::SCI_SETLINESTATE, line, state);
    return changed;
}

long HighlighterBridge::removeBreaks(long length)
{
    const auto end = lineText.begin() + length;
    // Each break is kept as the offset in the line it stands before.
    auto at = std::find(lineText.begin(), end, LinePieces::Break);
    auto kept = at;
    for (; at != end; ++at) {
        if (*at == LinePieces::Break)
            breakOffsets.push_back(long(kept - lineText.begin()));
        else
            *kept++ = *at;
    }
    return long(kept - lineText.begin());
}

long HighlighterBridge::shownOffset(long offset) const
{
    return offset + long(std::upper_bound(breakOffsets.begin(), breakOffsets.end(), offset) - breakOffsets.begin());
}

void HighlighterBridge::insertBreakStyles()
{
    // A break takes the style of the byte before it, so that a token goes on
    // unbroken from piece to piece.
    if (breakOffsets.empty())
        return;
    std::vector<char> shown;
    shown.reserve(lineStyles.size() + breakOffsets.size());
    long copied = 0;
    for (const long offset : breakOffsets) {
        shown.insert(shown.end(), lineStyles.begin() + copied, lineStyles.begin() + offset);
        shown.push_back(offset > 0 ? lineStyles[offset - 1] : char(PlainStyle));
        copied = offset;
    }
    shown.insert(shown.end(), lineStyles.begin() + copied, lineStyles.end());
    lineStyles.swap(shown);
}
