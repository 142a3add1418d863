#pragma once

#include <QList>
#include <QStatusBar>

#include "TStatusPanel.h"

// A status bar of panels side by side, counted from 0. Every panel keeps its width
// except the last, which also takes the rest of the bar, so a long text in it
// (a file path) stays readable.
class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget *parent = nullptr);

    // Replaces the panels by empty ones of the given widths.
    void SetPanels(const QList<int> &widths);
    TStatusPanel &Panels(int index) const;
    int PanelCount() const { return int(panels.size()); }

private:
    QList<TStatusPanel *> panels;
};
