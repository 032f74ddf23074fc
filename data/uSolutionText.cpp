/*
 * Gives the grid's translated column captions and cell texts for one solution. SolutionDisplayCell
 * first checks whether the column is one of the tooth columns. If it is, it reads that slot's
 * teeth from the train, and ToothCellText words them by the place GearPlaceOf gives that slot in
 * the setup. Every other column goes to the core's FormatSolutionCell, with the decimal separator
 * passed across as a std::string and the result converted back.
 */
#include "data/uSolutionText.h"

#include <QCoreApplication>

#include "calc/run/uCalcRun.h"
#include "calc/run/uSetups.h"

namespace {

class SolutionGrid {
    Q_DECLARE_TR_FUNCTIONS(SolutionGrid)
};

} // namespace

QString SolutionColumnCaption(TSolutionColumn Column) {
    switch (Column) {
    case scNo:
        return SolutionGrid::tr("No.");
    case scTpi:
        return SolutionGrid::tr("TPI");
    case scFeedInch:
        return SolutionGrid::tr("Feed / rev \"");
    case scFeedMm:
        return SolutionGrid::tr("Feed / rev mm");
    case scReduction:
        return SolutionGrid::tr("Reduction");
    case scDriver:
        return SolutionGrid::tr("Driver");
    case scDriven1:
        return SolutionGrid::tr("Driven 1");
    case scDriver1:
        return SolutionGrid::tr("Driver 1");
    case scDriven2:
        return SolutionGrid::tr("Driven 2");
    case scDriver2:
        return SolutionGrid::tr("Driver 2");
    case scLeadscrew:
        return SolutionGrid::tr("Leadscrew");
    case scSetup:
        return SolutionGrid::tr("Setup");
    case scTwist:
        return SolutionGrid::tr("Twist");
    }
    // Reached only for a column value outside the named ones; the caption is then empty.
    return {};
}

QString ToothCellText(int32_t Setup, size_t Slot, int32_t Teeth) {
    switch (GearPlaceOf(Setup, Slot)) {
    case gpNone:
        //: The grid's cell where the setup has no gear
        return SolutionGrid::tr("N/A");
    case gpIdler:
        return SolutionGrid::tr("idler %1").arg(Teeth);
    case gpSpacer:
        return SolutionGrid::tr("spacer %1").arg(Teeth);
    case gpGear:
        break;
    }
    // A plain gear shows only its tooth count, untranslated, so 40 teeth give "40".
    return QString::number(Teeth);
}

QString SolutionDisplayCell(const TCalcParams& Solution, int32_t Number, TSolutionColumn Column, double StdFeed,
                            const QString& DecimalSeparator) {
    // Slots are scanned from 0 up to TeethColumnCount and the first matching slot wins. A column
    // that matches no slot goes to the core formatter.
    for (size_t Slot = 0; Slot < TeethColumnCount; ++Slot)
        if (Column == TeethColumn(Slot))
            return ToothCellText(Solution.Setup, Slot, TrainTeeth(Solution)[Slot]);
    return QString::fromStdString(
        FormatSolutionCell(Solution, Number, Column, StdFeed, DecimalSeparator.toStdString()));
}
