#pragma once
// A translator that loads a translation only after checking every block, offset and length in it, so that a file
// damaged on disk (a flipped byte, a cut) is refused instead of read past its end while the program runs.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>

class TCheckedTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Finds the file as QTranslator::load(locale, ...) does, reads it, and loads it from the checked bytes. False,
    // with nothing loaded, when there is no such file or anything in it is in doubt.
    bool LoadChecked(const QLocale& language, const QString& name, const QString& prefix, const QString& folder);

private:
    QByteArray FBytes; // what the translator reads from, for as long as it lives
};

// True when the bytes are a translation file whose every block, message offset, tag and length lies inside it.
bool IsSoundTranslation(const QByteArray& bytes);
