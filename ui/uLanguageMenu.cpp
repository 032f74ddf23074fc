#include "ui/uLanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>

#include "data/uLanguage.h"
#include "data/uRegInfo.h"

namespace {

// The shipped languages' names in the words of the language in force, for the sentence after a choice.
[[maybe_unused]] constexpr const char* LanguageNames[] = {
    QT_TRANSLATE_NOOP("Languages", "English"),
    QT_TRANSLATE_NOOP("Languages", "German"),
};

QString LanguageName(const QString& language) {
    return QCoreApplication::translate("Languages", QLocale::languageToString(QLocale(language).language()).toUtf8());
}

} // namespace

TLanguageMenu::TLanguageMenu(QWidget* parent) : QMenu(tr("&Language"), parent) {
    setObjectName(QStringLiteral("mnuOptionsLanguage"));
    auto* group = new QActionGroup(this);
    const QString chosen = RegInfo().Language();
    const auto add = [&](const QString& language, const QString& caption) {
        QAction* action = addAction(caption);
        action->setObjectName(QStringLiteral("actLanguage_") +
                              (language.isEmpty() ? QStringLiteral("desktop") : language));
        action->setCheckable(true);
        action->setChecked(language == chosen);
        action->setData(language);
        group->addAction(action);
    };
    add(QString(), tr("&Desktop's language"));
    addSeparator();
    // Each language by its own name, as a user who does not read the current one looks for it.
    for (const QString& language : ShippedLanguages())
        add(language, LanguageNativeName(language));
    connect(group, &QActionGroup::triggered, this, [this](QAction* action) {
        const QString language = action->data().toString();
        RegInfo().SetLanguage(language);
        emit LanguageChosen(language.isEmpty()
                                ? tr("The program speaks the desktop's language from its next start.")
                                : tr("The program speaks %1 from its next start.").arg(LanguageName(language)));
    });
}
