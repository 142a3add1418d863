#pragma once

#include <QLabel>

// One panel of a TStatusBar: of its own width, or taking the rest of the bar.
class TStatusPanel : public QLabel {
    Q_OBJECT

public:
    TStatusPanel(int width, bool takesRest, QWidget *parent);

    QString Text() const { return text(); }
    // A panel of its own width grows to show its whole text and never shrinks
    // back, so that a number is never cut and the panels do not jump while the
    // caret moves.
    void SetText(const QString &text);
    int Width() const { return storedWidth; }

private:
    int storedWidth;
    bool takesRest;
};
