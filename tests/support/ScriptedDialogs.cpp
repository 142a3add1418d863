/*
 * Answers the program's dialogs from a queue, so tests run without a user. Each dialog is first
 * recorded and shown to the probe through show; those that need a reply then take one entry from
 * the queue with next. Message takes none, so no answer should be queued for it, or the following
 * dialog would get it.
 */
#include "ScriptedDialogs.h"

#include "Application.h"

QStringList ScriptedDialogs::Texts(const QString &kind) const
{
    QStringList texts;
    for (const Shown &s : shown)
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

QStringList ScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const Shown &s : shown)
        texts << s.text;
    return texts;
}

void ScriptedDialogs::show(const Shown &dialog)
{
    // Recording comes before the probe, so the probe finds this dialog last in History. It also
    // runs before next, so it can still queue the answer.
    shown.append(dialog);
    if (probe)
        probe(dialog);
}

QVariant ScriptedDialogs::next() { return answers.isEmpty() ? QVariant() : answers.takeFirst(); }

void ScriptedDialogs::Message(const QString &text)
{
    show({QStringLiteral("message"), text, Application::Title()});
}

bool ScriptedDialogs::Confirm(const QString &text)
{
    show({QStringLiteral("confirm"), text, Application::Title()});
    const QVariant answer = next();
    return answer.isValid() && answer.toBool();
}

ErrorChoice ScriptedDialogs::Error(const QString &text)
{
    show({QStringLiteral("error"), text, Application::Title()});
    const QVariant answer = next();
    return answer.canConvert<ErrorChoice>() ? answer.value<ErrorChoice>() : ErrorChoice::GoOn;
}

std::optional<QString> ScriptedDialogs::path(const QString &kind, const FileDialogSettings &settings)
{
    show({kind, settings.title, Application::Title()});
    lastFile = settings;
    const QVariant answer = next();
    // Only an invalid QVariant cancels; an empty QString is valid and comes back as an empty path.
    if (!answer.isValid())
        return std::nullopt;
    return answer.toString();
}

std::optional<QString> ScriptedDialogs::OpenFile(const FileDialogSettings &settings)
{
    return path(QStringLiteral("open"), settings);
}

std::optional<QString> ScriptedDialogs::SaveFile(const FileDialogSettings &settings)
{
    return path(QStringLiteral("save"), settings);
}

std::optional<QString> ScriptedDialogs::SelectDirectory(const FileDialogSettings &settings)
{
    return path(QStringLiteral("directory"), settings);
}

std::optional<QFont> ScriptedDialogs::ChooseFont(const FontDialogSettings &settings)
{
    show({QStringLiteral("font"), settings.title, Application::Title()});
    lastFont = settings;
    const QVariant answer = next();
    // QVariant can convert a QString to a QFont, so the exact type is checked too and a queued
    // path counts as a cancel.
    if (!answer.canConvert<QFont>() || answer.typeId() != QMetaType::QFont)
        return std::nullopt;
    return answer.value<QFont>();
}
