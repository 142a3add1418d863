/*
 * Lays out a line edit and a small button side by side and passes clicks on to the subclass.
 */
#include "TEditButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TEditButton::TEditButton(QWidget *parent)
    : QWidget(parent), edit(new QLineEdit(this)), button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit);
    layout->addWidget(button);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    // Focus given to the whole control lands in the edit.
    setFocusProxy(edit);
    // The lambda makes the virtual call at click time, so the subclass's override runs.
    connect(button, &QToolButton::clicked, this, [this] { ButtonClick(); });
}

QString TEditButton::Text() const { return edit->text(); }

void TEditButton::SetText(const QString &text) { edit->setText(text); }
