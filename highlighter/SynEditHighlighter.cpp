/*
 * Gives highlighters their shared parts: a line scan built on the virtual token walk, the
 * ownership of attributes, and two listener lists. A changed attribute leads to AttributeChanged,
 * which notifies at once or, inside BeginUpdate, raises a flag that the outermost EndUpdate turns
 * into one round of calls.
 */
#include "SynEditHighlighter.h"

#include <algorithm>

namespace {

template <class Listeners>
void Remove(Listeners &listeners, const void *owner)
{
    std::erase_if(listeners, [owner](const auto &entry) { return entry.first == owner; });
}

// A copy, so that a listener may add or remove listeners while it runs.
template <class Listeners>
void Notify(const Listeners &listeners)
{
    const Listeners current = listeners;
    for (const auto &entry : current)
        entry.second();
}

} // namespace

TSynCustomHighlighter::~TSynCustomHighlighter()
{
    Notify(freeListeners);
}

void TSynCustomHighlighter::ScanLine(const char *text, std::int32_t length, std::int32_t lineIndex,
                                     TSynLineTokens &tokens)
{
    // The walk needs a NUL at the line's end, so a line followed by LF, say, is copied to get one.
    // The offsets below are then taken from the copy.
    if (text && text[length] != '\0') {
        scannedLine.assign(text, std::size_t(length));
        text = scannedLine.c_str();
    }
    tokens.Clear();
    for (BeginLine(text, lineIndex); !AtLineEnd(); NextToken()) {
        const char *start;
        std::int32_t length;
        TokenSpan(start, length);
        tokens.Add({static_cast<std::int32_t>(start - text), length, TokenStyle()});
    }
}

TSynHighlighterAttributes *TSynCustomHighlighter::AddAttribute(std::unique_ptr<TSynHighlighterAttributes> attribute)
{
    attribute->SaveDefaults();
    // Copied before the move below takes the attribute away. The pointer returned stays valid when
    // the list shifts its entries, since only the unique_ptr moves.
    const std::string name = attribute->StoredName();
    return attributes.Add(name, std::move(attribute)).Object.get();
}

void TSynCustomHighlighter::InstallChangeHandler()
{
    // Reaches only the attributes already added, so it belongs after the last AddAttribute.
    for (std::size_t i = 0; i < attributes.Count(); ++i)
        attributes[i].Object->SetOnChange([this] { AttributeChanged(); });
}

void TSynCustomHighlighter::AddChangeListener(const void *owner, std::function<void()> listener)
{
    // An owner has one listener at most: a second call replaces the first.
    Remove(listeners, owner);
    listeners.emplace_back(owner, std::move(listener));
}

void TSynCustomHighlighter::RemoveChangeListener(const void *owner)
{
    Remove(listeners, owner);
}

void TSynCustomHighlighter::AddFreeListener(const void *owner, std::function<void()> listener)
{
    Remove(freeListeners, owner);
    freeListeners.emplace_back(owner, std::move(listener));
}

void TSynCustomHighlighter::RemoveFreeListener(const void *owner)
{
    Remove(freeListeners, owner);
}

void TSynCustomHighlighter::BeginUpdate()
{
    ++updateCount;
}

void TSynCustomHighlighter::EndUpdate()
{
    if (updateCount == 0)
        return;
    if (--updateCount == 0 && changedDuringUpdate) {
        // Cleared before the calls, so that a change a listener makes under its own BeginUpdate is
        // noted afresh.
        changedDuringUpdate = false;
        NotifyListeners();
    }
}

void TSynCustomHighlighter::AttributeChanged()
{
    if (updateCount > 0)
        changedDuringUpdate = true;
    else
        NotifyListeners();
}

void TSynCustomHighlighter::NotifyListeners()
{
    Notify(listeners);
}
