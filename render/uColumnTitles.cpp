/*
 * Gives each results column its title and tooltip in the user's language. Two tables indexed by
 * TSolutionColumn hold the English text, marked with QT_TRANSLATE_NOOP so the translation tools
 * extract it. The lookups pass that English to QCoreApplication::translate when called, so the
 * translator loaded at that moment decides the text. A compile-time check compares the shown
 * titles with SolutionColumnTitles entry by entry, so the English titles on screen and in the CSV
 * cannot drift apart.
 */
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

// Indexed like ShownTitles. Tips use a separate context from titles, so a translator can word the
// same English differently in each place.
constexpr std::array<const char*, SolutionColumnCount> ShownTips = {
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Number of the train, in the order the search found it"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Threads per inch"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Feed per spindle revolution, in inches"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Feed per spindle revolution, in millimetres"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Reduction: spindle turns per leadscrew turn"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the initial driver"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the first driven gear (an idler only passes the drive on)"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the first driver on a stud (a spacer only fills the space)"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the second driven gear (an idler only passes the drive on)"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the second driver on a stud"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Teeth of the leadscrew gear"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Setup of the quadrant"),
    QT_TRANSLATE_NOOP("SolutionColumnTip", "Twist: how far the quadrant swings, in degrees"),
};

// This runs at compile time, because std::string_view comparison is constexpr. A reordered or
// retyped entry therefore stops the build at the static_assert below instead of showing a wrong
// title at run time.
constexpr bool SameAsTheCsvTitles() {
    for (size_t i = 0; i < SolutionColumnCount; ++i)
        if (std::string_view(ShownTitles[i]) != SolutionColumnTitles[i])
            return false;
    return true;
}
static_assert(SameAsTheCsvTitles(), "the shown titles' English is the CSV titles'");

} // namespace

// Column must be below SolutionColumnCount, because the index is not checked. When no translation
// is loaded, translate returns the English unchanged.
QString ShownColumnTitle(TSolutionColumn Column) {
    return QCoreApplication::translate("SolutionColumn", ShownTitles[static_cast<size_t>(Column)]);
}

QString ShownColumnTip(TSolutionColumn Column) {
    return QCoreApplication::translate("SolutionColumnTip", ShownTips[static_cast<size_t>(Column)]);
}
