/*
 * Builds a row of panels and hands them out by index; rebuilding deletes the old ones.
 */
#include "TStatusBar.h"

#include "Exception.h"

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void TStatusBar::SetPanels(const QList<int> &widths)
{
    // References obtained earlier from Panels() dangle after this.
    qDeleteAll(panels);
    panels.clear();
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const bool last = i + 1 == widths.size();
        auto *panel = new TStatusPanel(widths[i], last, this);
        // Stretch 1 gives the last panel the spare width; the others get none.
        addWidget(panel, last ? 1 : 0);
        panels.append(panel);
    }
}

TStatusPanel &TStatusBar::Panels(int index) const
{
    if (index < 0 || index >= panels.size())
        throw Exception(QStringLiteral("List index (%1) out of bounds").arg(index));
    return *panels[index];
}
