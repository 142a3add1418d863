/*
 * Looks up theme backgrounds and gives editors a theme's colour and highlighter.
 */
#include "EditorThemes.h"

#include "EditorColor.h"
#include "TSynEdit.h"

TColor ThemeBackground(int theme)
{
    constexpr TColor backgrounds[] = {clWhite, 0x344050, clBlack};
    // Themes count from 1 and must not exceed 3: theme 2 reads index 1.
    return backgrounds[theme - 1];
}

void ApplyTheme(const EditorTheme &theme, std::initializer_list<TSynEdit *> editors)
{
    for (TSynEdit *editor : editors) {
        editor->SetColor(ToQColor(theme.background, Qt::white));
        editor->SetHighlighter(theme.highlighter);
    }
}
