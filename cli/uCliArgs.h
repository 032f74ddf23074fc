#pragma once
// Command-line options of one command: "--name value", "--name=value" and plain switches.
#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Bad usage: the caller prints the message on stderr and exits with 2.
class ECliUsage : public std::runtime_error {
public:
    explicit ECliUsage(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

// A file that is missing or cannot be read or written: the caller prints the message and exits with 1.
class ECliFailure : public std::runtime_error {
public:
    explicit ECliFailure(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

class TCliArgs {
    Q_DECLARE_TR_FUNCTIONS(TCliArgs)

public:
    // Options are given without their leading "--". Throws ECliUsage for an unknown option, a missing value,
    // an option given twice or a stray argument.
    TCliArgs(const QStringList& args, const QStringList& valueOptions, const QStringList& switchOptions);

    bool Has(const QString& name) const { return FValues.contains(name) || FSwitches.contains(name); }
    QString Value(const QString& name) const { return FValues.value(name); }
    bool Switch(const QString& name) const { return FSwitches.contains(name); }

    // The value of an option that must be given.
    QString Required(const QString& name) const;
    // The value of an option that must be one of the choices (compared exactly); returns its index.
    int Choice(const QString& name, const QStringList& choices) const;

private:
    QMap<QString, QString> FValues;
    QSet<QString> FSwitches;
};
