#pragma once

#include "AnnouncedInsertion.h"

#include <QAccessibleWidget>
#include <QByteArrayView>

#include <optional>
#include <vector>

class TSynEdit;

// What assistive tools see of an editor: its text, caret and selection, in
// character offsets worked out when asked (see CharacterOffsets), so that an
// edit costs nothing until a tool asks.
class AccessibleEditor : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleEditor(TSynEdit *editor);

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    TSynEdit &editor() const;
    long position(int offset) const;
    int offset(long position) const;
};

// The events an editor owes assistive tools for one operation, raised when it
// ends; while no tool listens nothing is gathered.
class AccessibleUpdates {
public:
    // Before `removed` bytes at `position` give way to `inserted` others.
    void TextChanging(const TSynEdit &editor, long position, long removed, long inserted);
    // After the change announced last was made: an insertion's text is read
    // once it is in place.
    void ChangeMade(const TSynEdit &editor);
    void OperationEnded(TSynEdit &editor, bool caretMoved, bool selectionChanged);

private:
    struct TextChange {
        bool inserted;
        int offset;
        QString text;
    };
    std::optional<AnnouncedInsertion> unread;
    std::vector<TextChange> pending;
};
