#pragma once

// TSynCustomHighlighter: the base of every highlighter, and the only interface
// through which an editor drives one.
//
// Walking a line. The text is NUL-terminated; that NUL is the sentinel that ends
// every scan, and a NUL inside the line ends it the same way. The caller keeps the
// text alive and unchanged for as long as it asks about the line's tokens.
//     first line of a walk:  RestoreLineState(state stored with the line before)
//                            or ClearLineState() for the first line of the text
//     BeginLine(text, lineIndex)                 the line's first token is current
//     while (!AtLineEnd()) {
//         TokenSpan(start, length)               pointer into the text, nothing copied
//         TokenStyle()                           the token's attribute
//         NextToken()
//     }
//     LineState()                                store it with the line
// A walk that goes on to the next line calls BeginLine alone: the state carries over.
//
// Scanning a line at once. ScanLine(text, length, lineIndex, tokens) gives the
// tokens that BeginLine and NextToken would walk over the line's length bytes,
// NUL-terminated, up to the line end (not included), and leaves the highlighter as
// that walk would, at the line end with its LineState(). The byte after the line
// is NUL, LF or CR, so that the line is read where it lies in a document, and the
// text must be readable for LinePadding - 1 bytes past it, so that the scan may
// load whole blocks of bytes.
// TokenKindCode(), TokenStart() and TokenText() (a copy) describe the current token
// too. At the line end the current token has length 0 and TokenStyle() is nullptr;
// NextToken() there keeps it at the line end.
//
// Attributes. AttrCount() and Attribute(0 .. AttrCount()-1) list them in the order
// of their storage names. Foreground() and Background() are $00BBGGRR colours or
// clNone (the editor's own font or background colour applies); Style() is the set
// of font styles. DefaultAttributeFor(4) is the white-space attribute, whose
// background (when not clNone) fills the editor's background.
//
// Change notification. AddChangeListener(owner, listener) makes the listener run
// after any change of an attribute's colours or style (an editor repaints);
// between BeginUpdate() and the matching EndUpdate() changes are held back and the
// listener runs once at the outermost EndUpdate() if anything changed.
// RemoveChangeListener(owner) drops the owner's listener.
//
// Free notification. AddFreeListener(owner, listener) makes the listener run when
// the highlighter is destroyed, so that an editor still using it lets it go; it
// runs once the derived part is gone, so it may use the highlighter's address
// only. RemoveFreeListener(owner) drops the owner's listener.

#include "EnumSet.h"
#include "SortedStringList.h"
#include "SynHighlighterAttributes.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum THighlighterCapability { hcRegistry };

// A token of a line scanned at once: its 0-based byte offset in the line, its
// length and its attribute (nullptr for none).
struct TSynLineToken {
    std::int32_t Start;
    std::int32_t Length;
    TSynHighlighterAttributes *Attribute;
};

// The tokens of a line, in room that is kept from line to line.
class TSynLineTokens {
public:
    void Clear() { count = 0; }
    void Add(const TSynLineToken &token)
    {
        if (count == room.size())
            room.resize(2 * count + 64);
        room[count++] = token;
    }
    // For a scan that writes the tokens in place: room for at least the given
    // number from the start, the tokens already there kept; then Commit(count).
    TSynLineToken *Reserve(std::size_t least)
    {
        if (room.size() < least)
            room.resize(std::max(least, 2 * room.size()));
        return room.data();
    }
    std::size_t Capacity() const { return room.size(); }
    void Commit(std::size_t filled) { count = filled; }
    std::size_t size() const { return count; }
    const TSynLineToken *begin() const { return room.data(); }
    const TSynLineToken *end() const { return room.data() + count; }
    const TSynLineToken &operator[](std::size_t index) const { return room[index]; }

private:
    std::vector<TSynLineToken> room;
    std::size_t count = 0;
};
using THighlighterCapabilities = EnumSet<THighlighterCapability>;

class TSynCustomHighlighter {
public:
    TSynCustomHighlighter() = default;
    virtual ~TSynCustomHighlighter();
    TSynCustomHighlighter(const TSynCustomHighlighter &) = delete;
    TSynCustomHighlighter &operator=(const TSynCustomHighlighter &) = delete;

    // What a highlighter tells about itself.
    virtual TSynHighlighterAttributes *DefaultAttributeFor(std::int32_t index) const = 0;
    virtual std::bitset<256> WordCharacters() const = 0;
    virtual std::string SampleText() const = 0;
    virtual std::string LanguageTitle() const = 0;
    virtual THighlighterCapabilities Capabilities() const { return {hcRegistry}; }
    virtual TSynHighlighterAttributes *EndOfLineAttribute() const { return nullptr; }
    virtual bool IsKeyword(std::string_view) const { return false; }

    // Walking a line (see the top of this file).
    virtual bool AtLineEnd() const = 0;
    virtual std::intptr_t LineState() const = 0;
    virtual std::string TokenText() const = 0;
    virtual void TokenSpan(const char *&start, std::int32_t &length) const = 0;
    virtual TSynHighlighterAttributes *TokenStyle() const = 0;
    virtual std::int32_t TokenKindCode() const = 0;
    virtual std::int32_t TokenStart() const = 0;
    virtual void NextToken() = 0;
    virtual void RestoreLineState(std::intptr_t state) = 0;
    virtual void ClearLineState() = 0;
    virtual void BeginLine(const char *text, std::int32_t lineIndex) = 0;
    static constexpr std::size_t LinePadding = 16;
    // Walks the line token by token, on a NUL-terminated copy where the line
    // ends otherwise; a highlighter scans faster on its own.
    virtual void ScanLine(const char *text, std::int32_t length, std::int32_t lineIndex, TSynLineTokens &tokens);

    // The registered attributes, in the order of their storage names.
    std::int32_t AttrCount() const { return static_cast<std::int32_t>(attributes.Count()); }
    TSynHighlighterAttributes *Attribute(std::int32_t index) const { return attributes[index].Object.get(); }

    void AddChangeListener(const void *owner, std::function<void()> listener);
    void RemoveChangeListener(const void *owner);
    void AddFreeListener(const void *owner, std::function<void()> listener);
    void RemoveFreeListener(const void *owner);
    void BeginUpdate();
    void EndUpdate();

    // A file-dialog filter text, only stored and returned.
    const std::string &DefaultFilter() const { return defaultFilter; }
    void SetDefaultFilter(std::string filter) { defaultFilter = std::move(filter); }

    // Stored with the highlighter; nothing consults it.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

protected:
    // Takes the attribute over, files it under its storage name and saves its
    // current values as its defaults. A second attribute with the same storage name
    // (letter case ignored) is rejected with std::invalid_argument.
    TSynHighlighterAttributes *AddAttribute(std::unique_ptr<TSynHighlighterAttributes> attribute);

    // Makes every registered attribute report its changes to this base.
    void InstallChangeHandler();

private:
    void AttributeChanged();
    void NotifyListeners();

    SortedStringList<std::unique_ptr<TSynHighlighterAttributes>> attributes;
    using Listeners = std::vector<std::pair<const void *, std::function<void()>>>;
    Listeners listeners;
    Listeners freeListeners;
    int updateCount = 0;
    bool changedDuringUpdate = false;
    std::string defaultFilter;
    bool enabled = true;
    // The line the default ScanLine walks when it does not end in a NUL; kept,
    // since the walk's current token points into it.
    std::string scannedLine;
};
