#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the platform layer. Handlers never catch it themselves:
// it travels to the default error dialog, which shows Message().
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString()) {}

    QString Message() const { return QString::fromUtf8(what()); }
};
