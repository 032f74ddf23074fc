#include "render/uColumnTitles.h"

#include <QCoreApplication>
#include <string_view>

namespace {

// The same English as SolutionColumnTitles, in its order, so that the translation tools find each title.
constexpr std::array<const char*, SolutionColumnCount> ShownTitles = {
    QT_TRANSLATE_NOOP("SolutionColumn", "No."),           QT_TRANSLATE_NOOP("SolutionColumn", "TPI"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Feed / rev \""), QT_TRANSLATE_NOOP("SolutionColumn", "Feed / rev mm"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Reduction"),     QT_TRANSLATE_NOOP("SolutionColumn", "Driver"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Driven 1"),      QT_TRANSLATE_NOOP("SolutionColumn", "Driver 1"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Driven 2"),      QT_TRANSLATE_NOOP("SolutionColumn", "Driver 2"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Leadscrew"),     QT_TRANSLATE_NOOP("SolutionColumn", "Setup"),
    QT_TRANSLATE_NOOP("SolutionColumn", "Twist"),
};

constexpr bool SameAsTheCsvTitles() {
    for (size_t i = 0; i < SolutionColumnCount; ++i)
        if (std::string_view(ShownTitles[i]) != SolutionColumnTitles[i])
            return false;
    return true;
}
static_assert(SameAsTheCsvTitles(), "the shown titles' English is the CSV titles'");

} // namespace

QString ShownColumnTitle(TSolutionColumn Column) {
    return QCoreApplication::translate("SolutionColumn", ShownTitles[static_cast<size_t>(Column)]);
}
