#pragma once
// File and store errors travel as exceptions to the nearest handler, as the window's error report.
#include <QString>
#include <functional>
#include <stdexcept>

class EKR9Error : public std::runtime_error {
public:
    explicit EKR9Error(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

// A file that cannot be opened, read, created or written; the message names the file and the reason.
class EKR9FileError : public EKR9Error {
public:
    using EKR9Error::EKR9Error;
};

// How a message reaches the user: a message box in the window, stderr in the CLI.
using TMessageHandler = std::function<void(const QString&)>;
