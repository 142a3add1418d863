#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// An edit with a button at its right end; subclasses say what the button does.
class TEditButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TEditButton(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);

    QLineEdit *Edit() const { return edit; }
    QToolButton *Button() const { return button; }

protected:
    virtual void ButtonClick() = 0;

private:
    QLineEdit *edit;
    QToolButton *button;
};
