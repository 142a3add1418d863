#pragma once

#include "TSynEdit.h"

#include "TSynMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// Editors for tests: shown (lines on screen get their gutter numbers and the
// caret moves by pages), holding the given lines, with the mark clear.
template <class Editor = TSynEdit>
std::unique_ptr<Editor> ShownEditor(const QList<QByteArray> &lines = {})
{
    auto editor = std::make_unique<Editor>();
    editor->setObjectName(QStringLiteral("SynEdit1"));
    editor->resize(480, 320);
    editor->show();
    editor->activateWindow();
    editor->setFocus();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("editor window not exposed");
    for (const QByteArray &line : lines)
        editor->AddLine(line);
    return editor;
}

// The bytes of a literal that may hold NUL bytes.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// An active window holding a focused editor and, below it, the next widget in
// the focus chain.
struct EditorWindow {
    QWidget window;
    TSynMemo *editor = new TSynMemo;
    QLineEdit *next = new QLineEdit;

    EditorWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("editor window not active");
        editor->setFocus();
    }
};

// What the editor's copy command puts on the clipboard.
inline QString Copied(TSynEdit &editor)
{
    QApplication::clipboard()->clear();
    editor.CopyToClipboard();
    return QApplication::clipboard()->text();
}

// One step a test runs against an editor.
using EditorAction = std::function<void(TSynEdit &)>;
Q_DECLARE_METATYPE(EditorAction)

inline EditorAction Keys(const QString &text)
{
    return [text](TSynEdit &editor) { QTest::keyClicks(&editor, text); };
}

inline EditorAction Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [key, modifiers](TSynEdit &editor) { QTest::keyClick(&editor, Qt::Key(key), modifiers); };
}

inline EditorAction Caret(int position)
{
    return [position](TSynEdit &editor) { editor.SetSelStart(position); };
}

inline EditorAction Select(int start, int end)
{
    return [start, end](TSynEdit &editor) {
        editor.SetSelStart(start);
        editor.SetSelEnd(end);
    };
}

inline EditorAction Steps(std::initializer_list<EditorAction> actions)
{
    return [steps = QList<EditorAction>(actions)](TSynEdit &editor) {
        for (const EditorAction &step : steps)
            step(editor);
    };
}

inline const EditorAction Nothing = [](TSynEdit &) {};
