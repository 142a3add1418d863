#pragma once

#include <QLabel>

// One panel of a TStatusBar.
class TStatusPanel : public QLabel {
    Q_OBJECT

public:
    TStatusPanel(int width, QWidget *parent);

    QString Text() const { return text(); }
    void SetText(const QString &text) { setText(text); }
    int Width() const { return storedWidth; }

private:
    int storedWidth;
};
