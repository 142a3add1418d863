#include "TLabeledEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TLabeledEdit::TLabeledEdit(QWidget *parent)
    : QWidget(parent), label(new QLabel(this)), edit(new QLineEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(edit);
    label->setBuddy(edit);
    edit->setAlignment(Qt::AlignCenter);
    edit->installEventFilter(this);
    setFocusProxy(edit);
}

QString TLabeledEdit::Text() const { return edit->text(); }

void TLabeledEdit::SetText(const QString &text) { edit->setText(text); }

QString TLabeledEdit::LabelCaption() const { return label->text(); }

void TLabeledEdit::SetLabelCaption(const QString &caption) { label->setText(caption); }

// A click that gives the edit the focus would place the caret and so undo a
// selection made on focus-in; the selection is therefore made again once that
// click is over.
bool TLabeledEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit) {
        if (event->type() == QEvent::FocusIn) {
            edit->selectAll();
            selectOnRelease = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && selectOnRelease) {
            selectOnRelease = false;
            if (!edit->hasSelectedText())
                edit->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}
