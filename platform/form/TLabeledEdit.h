#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// A single-line edit with its label above it; the text is centred, and entering
// the edit, by keyboard or mouse, selects its whole text.
class TLabeledEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE SetLabelCaption)

public:
    explicit TLabeledEdit(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    QString LabelCaption() const;
    void SetLabelCaption(const QString &caption);

    QLineEdit *Edit() const { return edit; }
    QLabel *EditLabel() const { return label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *label;
    QLineEdit *edit;
    bool selectOnRelease = false;
};
