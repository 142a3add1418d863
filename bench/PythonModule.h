#pragma once

#include <QByteArray>

// A module of about lineCount lines in the shape of ordinary Python: classes with
// docstrings and methods, comments (some with an apostrophe), strings of both kinds,
// annotations and calls. Block n defines class Widget<n> and function helper_<n>.
inline QByteArray PythonModule(int lineCount)
{
    QByteArray text;
    int lines = 0;
    for (int n = 0; lines < lineCount; ++n) {
        const QByteArray id = QByteArray::number(n);
        text += "# Section " + id + ": don't change the order of these methods\n"
                "class Widget" + id + "(BaseWidget):\n"
                "    \"\"\"A widget that keeps its state between redraws.\"\"\"\n"
                "\n"
                "    def __init__(self, parent=None, name='widget" + id + "'):\n"
                "        super().__init__(parent)\n"
                "        self.name = name\n"
                "        self.items = {\"first\": 1, \"second\": 2}\n"
                "\n"
                "    def area(self, width: int, height: int) -> int:\n"
                "        # width times height, clipped at zero\n"
                "        return max(0, width * height)\n"
                "\n"
                "    def describe(self):\n"
                "        return f\"{self.name} has {len(self.items)} items\"\n"
                "\n"
                "\n"
                "def helper_" + id + "(values, scale=1.5):\n"
                "    total = sum(v * scale for v in values)\n"
                "    if total > 100:\n"
                "        print('large total:', total)\n"
                "    return total\n"
                "\n"
                "\n";
        lines += 24;
    }
    return text;
}
