#pragma once
// Options > Language: the desktop's language or one the program ships, kept in the settings and spoken from the
// next start.
#include <QMenu>

class TLanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit TLanguageMenu(QWidget* parent);

signals:
    // After the user chose; Text says when the choice takes effect.
    void LanguageChosen(const QString& Text);
};
