#include <QApplication>
#include <QDir>
#include <QFile>

#include "data/uCatalogue.h"
#include "data/uGears.h"
#include "data/uGlobals.h"
#include "data/uLanguage.h"
#include "data/uRegInfo.h"
#include "ui/fKR9.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KR9Gear"));
    QApplication::setOrganizationName(QStringLiteral("Quorlane"));

    RegInfo(); // the settings store, before any window reads it
    // Before the gear list and the first window: every note and text they make is translated when made.
    InstallTranslations(app, ProcessLanguage());
    // On a first start the shipped gear list is copied to the user's folder.
    QString installedAt;
    const QString gearsPath = Gears.FilePath();
    if (!QFile::exists(gearsPath))
        installedAt =
            TGears::InstallDefaultFile(gearsPath, QDir(ProgramFolder()).filePath(QStringLiteral("gears.txt")));
    Gears.Load();

    TfrmKR9 frmKR9;
    if (!installedAt.isEmpty()) {
        QString text = QCoreApplication::translate("TfrmKR9", "%1 - the standard gear list was installed in %2")
                           .arg(QString::fromLatin1(ProductStatusText), QDir::toNativeSeparators(installedAt));
        // What the window already tells (settings that cannot be saved, lines of the list it ignored) stays in sight.
        if (frmKR9.StatusText() != QString::fromLatin1(ProductStatusText))
            text += QStringLiteral(". ") + frmKR9.StatusText();
        frmKR9.SetStatusText(text);
    }
    frmKR9.show();
    return app.exec();
}
