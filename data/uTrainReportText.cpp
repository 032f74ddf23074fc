/*
 * Writes a train check's report in words through the TrainReport context: gear names, test names,
 * per-test details and the verdict. TrainReportLines builds the whole report from these. It opens
 * with a heading naming setup, machine and DP, and for an invalid check goes straight to the
 * verdict. Otherwise it adds the feed line, then one padded line per test in Check.Tests order,
 * the quadrant and stud positions, a padded gear table, and the clearance table when there is one,
 * and it ends with the verdict. The file-local helpers format numbers with the caller's decimal
 * separator and choose the wording for each kind of comparison a test reports.
 */
#include "data/uTrainReportText.h"

#include <QCoreApplication>
#include <algorithm>

#include "calc/run/uSetups.h"
#include "calc/text/uFormat.h"

namespace {

// The translator's context of every text here.
class TrainReport {
    Q_DECLARE_TR_FUNCTIONS(TrainReport)
};

// Fixed-point text with Decimals places and Sep as the decimal separator, for values whose
// precision each caller sets.
QString Fixed(long double Value, int Decimals, const QString& Sep) {
    return QString::fromStdString(FormatFixed(Value, 0, Decimals, Sep.toStdString()));
}

// General form, with the digit count left to FormatGeneral; used for limits, arm ranges and the
// machine's DP.
QString General(double Value, const QString& Sep) {
    return QString::fromStdString(FormatGeneral(Value, Sep.toStdString()));
}

// Truncates toward zero before printing, so 40.9 shows as 40; used for tooth counts carried in
// long double test fields.
QString Whole(long double Value) {
    return QString::number(static_cast<qint64>(Value));
}

// Pads on the right with spaces up to Width and leaves a longer text whole, since leftJustified
// cuts only when asked.
QString Padded(const QString& Text, qsizetype Width) {
    return Text.leftJustified(Width, u' ');
}

// Gear must be a valid index into Check.Gears. A negative index has to be screened out first, as
// TrainClearanceText does for GearB.
const TTrainGear& GearOf(const TTrainCheck& Check, int Gear) {
    return Check.Gears[static_cast<size_t>(Gear)];
}

// A value against a range: where it lies when it passes; on a failure which end it is beyond, and the range.
QString RangeText(const QString& Value, TTestCompare Compare, const QString& Low, const QString& High) {
    // The multi-argument arg replaces every %2 and %3, so the range can appear twice in one
    // sentence. Below names the low end and Above the high end; Equal and Unordered share the text
    // that names neither end.
    switch (Compare) {
    case TTestCompare::Within:
        return TrainReport::tr("%1, within %2 to %3").arg(Value, Low, High);
    case TTestCompare::Below:
        return TrainReport::tr("%1, less than %2 (must be %2 to %3)").arg(Value, Low, High);
    case TTestCompare::Above:
        return TrainReport::tr("%1, more than %3 (must be %2 to %3)").arg(Value, Low, High);
    case TTestCompare::Equal:
    case TTestCompare::Unordered:
        break;
    }
    return TrainReport::tr("%1, not within the range (must be %2 to %3)").arg(Value, Low, High);
}

// What a clearance test found: the gap, and on a failure how it falls short of the limit.
QString GapText(const TTrainTest& Test, const QString& Sep) {
    const QString value = Fixed(Test.Value, 4, Sep);
    const QString limit = General(static_cast<double>(Test.Low), Sep);
    // Above and Within both count as enough gap, since the only limit is Low. Equal is worded as
    // falling short, because a gap must be more than the limit.
    switch (Test.Compare) {
    case TTestCompare::Above:
    case TTestCompare::Within:
        return TrainReport::tr("%1 mm, more than the %2 needed").arg(value, limit);
    case TTestCompare::Below:
        // A negative gap is worded as overlap of the circles, for example -0.2500 mm.
        return Test.Value < 0
                   ? TrainReport::tr("%1 mm (the circles overlap), less than the %2 needed").arg(value, limit)
                   : TrainReport::tr("%1 mm, less than the %2 needed").arg(value, limit);
    case TTestCompare::Equal:
        return TrainReport::tr("%1 mm, no more than the %2 needed").arg(value, limit);
    case TTestCompare::Unordered:
        break;
    }
    return TrainReport::tr("%1 mm, cannot be compared with the %2 needed").arg(value, limit);
}

// Two tooth counts compared, and on a failure what the test wants.
QString TeethText(const TTrainCheck& Check, const TTrainTest& Test) {
    const QString a = TrainGearName(GearOf(Check, Test.GearA));
    const QString b = TrainGearName(GearOf(Check, Test.GearB));
    // Below and Above state how GearA compares with GearB; any other Compare is worded as equal
    // teeth.
    const QString found = Test.Compare == TTestCompare::Below ? TrainReport::tr("%1 has fewer teeth than %2").arg(a, b)
                          : Test.Compare == TTestCompare::Above
                              ? TrainReport::tr("%1 has more teeth than %2").arg(a, b)
                              : TrainReport::tr("%1 has as many teeth as %2").arg(a, b);
    if (Test.State == TTestState::Pass)
        return found;
    // The spacer must be the smaller gear of its stud; in a stud pair the driven gear must be the larger.
    return Test.Id == TTrainTestId::Spacer ? TrainReport::tr("%1 (must have fewer)").arg(found)
                                           : TrainReport::tr("%1 (must have more)").arg(found);
}

QString DriverSizeText(const TTrainTest& Test) {
    // Value and High hold tooth counts and are truncated by Whole. Only Within and Above have
    // their own texts; every other Compare gives the plain range, such as "driver 0 teeth (must be
    // 1 to 60)".
    const QString teeth = Whole(Test.Value);
    const QString most = Whole(Test.High);
    switch (Test.Compare) {
    case TTestCompare::Within:
        return TrainReport::tr("driver %1 teeth, at most MAX_DRIVER %2").arg(teeth, most);
    case TTestCompare::Above:
        return TrainReport::tr("driver %1 teeth, more than MAX_DRIVER %2 (must be 1 to %2)").arg(teeth, most);
    case TTestCompare::Below:
    case TTestCompare::Equal:
    case TTestCompare::Unordered:
        break;
    }
    return TrainReport::tr("driver %1 teeth (must be 1 to %2)").arg(teeth, most);
}

QString StudPlacingText(const TTrainTest& Test, const QString& Sep) {
    // s2 is the test's value and h its lower bound, both to 4 decimals. Only Within and Below have
    // their own texts; everything else says the two cannot be compared.
    const QString s2 = Fixed(Test.Value, 4, Sep);
    const QString h = Fixed(Test.Low, 4, Sep);
    switch (Test.Compare) {
    case TTestCompare::Within:
        return TrainReport::tr("s2 = %1 mm, at least h = %2 mm").arg(s2, h);
    case TTestCompare::Below:
        return TrainReport::tr("s2 = %1 mm, less than h = %2 mm (must be at least h)").arg(s2, h);
    case TTestCompare::Above:
    case TTestCompare::Equal:
    case TTestCompare::Unordered:
        break;
    }
    return TrainReport::tr("s2 = %1 mm, cannot be compared with h = %2 mm").arg(s2, h);
}

// The cosine the driver's place is worked out from must lie strictly between -1 and 1: at 1 or above m is shorter
// than the nearest the driver shaft comes to the stud at any twist; at -1 or below, longer than the farthest.
QString DriverReachText(const TTrainTest& Test, const QString& Sep) {
    // m comes from Value and the cosine c from Extra. c is shown to 6 decimals so a value close to
    // ±1, such as 0.999999, stays distinguishable from 1.
    const QString m = Fixed(Test.Value, 4, Sep);
    const QString c = Fixed(Test.Extra, 6, Sep);
    switch (Test.Compare) {
    case TTestCompare::Within:
        return TrainReport::tr("m = %1 mm, c = %2, strictly between -1 and 1").arg(m, c);
    case TTestCompare::Above:
        return TrainReport::tr("m = %1 mm, c = %2, 1 or more (must be strictly between -1 and 1): m is too short, the "
                               "driver shaft never comes that near")
            .arg(m, c);
    case TTestCompare::Below:
        return TrainReport::tr("m = %1 mm, c = %2, -1 or less (must be strictly between -1 and 1): m is too long, the "
                               "driver shaft never stands that far")
            .arg(m, c);
    case TTestCompare::Equal:
    case TTestCompare::Unordered:
        break;
    }
    // Equal and Unordered fall here and are worded as a c that is not a number.
    return TrainReport::tr("m = %1 mm, c = %2, not a number (must be strictly between -1 and 1): the driver's place "
                           "cannot be worked out")
        .arg(m, c);
}

// The reason a test was never reached. StudPlace, None and any other value share the stud-place
// text.
QString MissingText(TTestMissing Missing) {
    switch (Missing) {
    case TTestMissing::ArmPoint:
        return TrainReport::tr("no point of the raised arm lies s2 from the horizontal-arm stud");
    case TTestMissing::TwistMeshes:
        return TrainReport::tr("no twist meshes the driver");
    case TTestMissing::DriverReaches:
        return TrainReport::tr("the driver cannot reach the gear it drives");
    case TTestMissing::StudPlace:
    case TTestMissing::None:
        break;
    }
    return TrainReport::tr("the raised-arm stud has no place");
}

// NotReached is worded as FAIL, the same as a failed test; its detail text then says why it was
// not reached.
QString StateText(TTestState State) {
    switch (State) {
    case TTestState::Pass:
        return TrainReport::tr("PASS");
    case TTestState::NotApplicable:
        //: A test that neither passes nor fails
        return TrainReport::tr("n/a");
    case TTestState::Fail:
    case TTestState::NotReached:
        break;
    }
    return TrainReport::tr("FAIL");
}

// The raised-arm stud's distance from the origin is r where the stud carries an idler, y where it carries a
// compound pair: the letters the search's own sums use.
bool RaisedStudNamedR(TSetupGeometry Geometry) {
    // Any geometry outside the three named ones is named y, like the compound ones.
    switch (Geometry) {
    case TSetupGeometry::RaisedIdler:
        return true;
    case TSetupGeometry::RaisedCompound:
    case TSetupGeometry::TwoCompounds:
        return false;
    }
    return false;
}

QString PointText(const TPoint2& p, const QString& Sep) {
    return QStringLiteral("(%1, %2)").arg(Fixed(p.X, 4, Sep), Fixed(p.Y, 4, Sep));
}

// "1, 2 or 3": every setup's number.
QString SetupNumbers() {
    // Built from SetupTable in table order: numbers {1, 2, 3} give "1, 2 or 3", and a single setup
    // gives its number alone. SetupTable must hold at least one entry, since takeLast needs an
    // item.
    QStringList numbers;
    for (const TSetupInfo& setup : SetupTable)
        numbers << QString::number(setup.Number);
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? last : TrainReport::tr("%1 or %2").arg(numbers.join(QStringLiteral(", ")), last);
}

// The widest of the texts, and at least Least: a column's width that keeps one space after each.
qsizetype ColumnWidth(const QStringList& Texts, qsizetype Least) {
    // The +1 leaves one space after the widest text: with Least 14 and a widest text of 15
    // characters, the column is 16 wide.
    qsizetype width = Least;
    for (const QString& text : Texts)
        width = std::max(width, text.size() + 1);
    return width;
}

} // namespace

// The "gear role" disambiguation keeps these words apart from the same words used elsewhere, such
// as "spacer" as a test name.
QString TrainRoleText(TGearRole Role) {
    switch (Role) {
    case TGearRole::Driver:
        return TrainReport::tr("driver", "gear role");
    case TGearRole::Idler:
        return TrainReport::tr("idler", "gear role");
    case TGearRole::Spacer:
        return TrainReport::tr("spacer", "gear role");
    case TGearRole::Driven:
        return TrainReport::tr("driven", "gear role");
    case TGearRole::Leadscrew:
        return TrainReport::tr("leadscrew", "gear role");
    }
    return {};
}

// A role outside the named ones shows the bare tooth count.
QString TrainGearName(const TTrainGear& Gear) {
    const QString teeth = QString::number(Gear.Teeth);
    switch (Gear.Role) {
    case TGearRole::Driver:
        return TrainReport::tr("driver %1").arg(teeth);
    case TGearRole::Idler:
        return TrainReport::tr("idler %1").arg(teeth);
    case TGearRole::Spacer:
        return TrainReport::tr("spacer %1").arg(teeth);
    case TGearRole::Driven:
        return TrainReport::tr("driven %1").arg(teeth);
    case TGearRole::Leadscrew:
        return TrainReport::tr("leadscrew %1").arg(teeth);
    }
    return teeth;
}

// The arm is added only when another gear shares the role. Two idlers read "idler 30 on the raised
// arm" and "idler 25 on the horizontal arm", while a lone driver stays "driver 20". A shared role
// on any other mount stays unqualified.
QString TrainGearText(const TTrainCheck& Check, int Gear) {
    const TTrainGear& g = GearOf(Check, Gear);
    const QString name = TrainGearName(g);
    const auto same = std::count_if(Check.Gears.begin(), Check.Gears.end(),
                                    [&g](const TTrainGear& other) { return other.Role == g.Role; });
    if (same > 1 && g.Mount == TMount::RaisedStud)
        return TrainReport::tr("%1 on the raised arm").arg(name);
    if (same > 1 && g.Mount == TMount::HorizontalStud)
        return TrainReport::tr("%1 on the horizontal arm").arg(name);
    return name;
}

QString TrainClearanceText(const TTrainCheck& Check, const TTrainClearance& Gap) {
    const QString a = TrainGearText(Check, Gap.GearA);
    // A negative GearB marks a gap to a stud axis rather than to a second gear. The axis is the
    // horizontal-arm stud's when AxisMount names it, and the leadscrew's otherwise.
    if (Gap.GearB >= 0)
        return TrainReport::tr("%1 to %2", "a gap between two gears").arg(a, TrainGearText(Check, Gap.GearB));
    if (Gap.AxisMount == TMount::HorizontalStud)
        return TrainReport::tr("%1 to the horizontal-arm stud axis").arg(a);
    return TrainReport::tr("%1 to the leadscrew axis").arg(a);
}

// The "test" disambiguation separates spacer, feed and twist as test names from the same words
// used as roles and quantities.
QString TrainTestName(TTrainTestId Id) {
    switch (Id) {
    case TTrainTestId::DriverSize:
        return TrainReport::tr("driver size");
    case TTrainTestId::HorizontalArmPair:
        return TrainReport::tr("horizontal-arm pair");
    case TTrainTestId::HorizontalArm:
        return TrainReport::tr("horizontal arm");
    case TTrainTestId::LeadscrewAxisClearance:
        return TrainReport::tr("clearance to leadscrew axis");
    case TTrainTestId::StudPlacing:
        return TrainReport::tr("raised-arm stud placing");
    case TTrainTestId::RaisedArm:
        return TrainReport::tr("raised arm");
    case TTrainTestId::RaisedArmPair:
        return TrainReport::tr("raised-arm pair");
    case TTrainTestId::LeadscrewGearClearance:
        return TrainReport::tr("clearance to leadscrew gear");
    case TTrainTestId::RotationPreTest:
        return TrainReport::tr("rotation pre-test");
    case TTrainTestId::Spacer:
        return TrainReport::tr("spacer", "test");
    case TTrainTestId::HorizontalStudClearance:
        return TrainReport::tr("clearance to horizontal-arm stud");
    case TTrainTestId::HorizontalDriverClearance:
        return TrainReport::tr("clearance to horizontal-arm driver");
    case TTrainTestId::Feed:
        return TrainReport::tr("feed", "test");
    case TTrainTestId::DriverReach:
        return TrainReport::tr("driver reach");
    case TTrainTestId::Twist:
        return TrainReport::tr("twist", "test");
    case TTrainTestId::DriverLeadscrewClearance:
        return TrainReport::tr("driver clearance to leadscrew gear");
    case TTrainTestId::DriverHorizontalDriverClearance:
        return TrainReport::tr("driver clearance to horizontal-arm driver");
    }
    return {};
}

QString TrainTestDetail(const TTrainCheck& Check, const TTrainTest& Test, const QString& DecimalSeparator) {
    const QString& sep = DecimalSeparator;
    // A test the check never reached has no numbers to show, only a reason, so this returns before
    // any value is formatted.
    if (Test.State == TTestState::NotReached)
        return MissingText(Test.Missing);
    // Decimals 0 prints the limits in general form, and a positive count prints them fixed; the
    // rotation pre-test's window on m uses 4.
    const auto range = [&](const QString& Value, int Decimals) {
        const bool fixed = Decimals > 0;
        return RangeText(Value, Test.Compare,
                         fixed ? Fixed(Test.Low, Decimals, sep) : General(static_cast<double>(Test.Low), sep),
                         fixed ? Fixed(Test.High, Decimals, sep) : General(static_cast<double>(Test.High), sep));
    };
    // Most details show the value to 4 decimals; the feed uses 7 and the driver size uses whole
    // teeth.
    const QString value = Fixed(Test.Value, 4, sep);
    switch (Test.Id) {
    case TTrainTestId::DriverSize:
        return DriverSizeText(Test);
    case TTrainTestId::HorizontalArm:
        return range(TrainReport::tr("s1 = %1 mm").arg(value), 0);
    case TTrainTestId::RaisedArm:
        // The raised-arm distance is called r or y the same way the report's stud line names it.
        return range(RaisedStudNamedR(Check.Geometry) ? TrainReport::tr("r = %1 mm").arg(value)
                                                      : TrainReport::tr("y = %1 mm").arg(value),
                     0);
    case TTrainTestId::RotationPreTest:
        // The search's window on m is worked out, and shown, to the decimals of the distances.
        return range(TrainReport::tr("m = %1 mm (dist = %2 mm)").arg(value, Fixed(Test.Extra, 4, sep)), 4);
    case TTrainTestId::Twist:
        return range(TrainReport::tr("%1 deg").arg(value), 0);
    case TTrainTestId::StudPlacing:
        return StudPlacingText(Test, sep);
    case TTrainTestId::HorizontalArmPair:
    case TTrainTestId::RaisedArmPair:
    case TTrainTestId::Spacer:
        return TeethText(Check, Test);
    case TTrainTestId::Feed:
        // A check tests one given train, so the feed has no band to pass or fail against and is
        // only shown.
        return TrainReport::tr("%1 mm/rev; a check has no wanted band").arg(Fixed(Test.Value, 7, sep));
    case TTrainTestId::DriverReach:
        return DriverReachText(Test, sep);
    case TTrainTestId::LeadscrewAxisClearance:
    case TTrainTestId::LeadscrewGearClearance:
    case TTrainTestId::HorizontalStudClearance:
    case TTrainTestId::HorizontalDriverClearance:
    case TTrainTestId::DriverLeadscrewClearance:
    case TTrainTestId::DriverHorizontalDriverClearance:
        return GapText(Test, sep);
    }
    return {};
}

QString TrainCheckErrorText(const TTrainCheck& Check) {
    // The gear errors name the tooth column by its untranslated title from SolutionColumnTitles,
    // found through ErrorSlot.
    const QString column = QString::fromLatin1(SolutionColumnTitles[TeethColumn(Check.ErrorSlot)]);
    const QString setup = QString::number(Check.Setup);
    switch (Check.Error) {
    case TCheckError::None:
        break;
    case TCheckError::UnknownSetup:
        return TrainReport::tr("the setup must be %1").arg(SetupNumbers());
    case TCheckError::BadPitch:
        return TrainReport::tr("the machine's DP must be a number greater than 0");
    case TCheckError::MissingGear:
        return TrainReport::tr("%1 needs a gear of at least 1 tooth in Setup %2").arg(column, setup);
    case TCheckError::ExtraGear:
        return TrainReport::tr("%1 has no gear in Setup %2; give 0").arg(column, setup);
    }
    return {};
}

QString TrainVerdictText(const TTrainCheck& Check) {
    if (!Check.Valid)
        return TrainReport::tr("cannot check: %1").arg(TrainCheckErrorText(Check));
    // Names only the first failing test the check recorded; further failures appear only in the
    // test lines.
    if (!Check.Fits && Check.FirstFailure)
        return TrainReport::tr("does not fit: %1").arg(TrainTestName(*Check.FirstFailure));
    return TrainReport::tr("fits");
}

QStringList TrainReportLines(const TTrainCheck& Check, const TWorkingParams& Machine, const QString& DecimalSeparator) {
    const QString& sep = DecimalSeparator;
    QStringList lines;
    const QString setup = QString::number(Check.Setup);
    const QString name = QString::fromStdString(Machine.NAME);
    const QString dp = General(Machine.DP, sep);
    const QString verdict = TrainReport::tr("Verdict: %1").arg(TrainVerdictText(Check));
    // An invalid check has no gears or positions to report, so only the heading and verdict are
    // written. An empty machine name drops "on …" from the heading.
    if (!Check.Valid) {
        lines << (name.isEmpty() ? TrainReport::tr("Setup %1 (DP %2)").arg(setup, dp)
                                 : TrainReport::tr("Setup %1 on %2 (DP %3)").arg(setup, name, dp))
              << verdict;
        return lines;
    }
    QStringList gears;
    // The gear names serve both the heading and the first column of the gear table, so the table
    // follows the heading's order.
    for (const TTrainGear& g : Check.Gears)
        gears << TrainGearName(g);
    const QString train = gears.join(QStringLiteral(", "));
    lines << (name.isEmpty() ? TrainReport::tr("Setup %1 (DP %2): %3").arg(setup, dp, train)
                             : TrainReport::tr("Setup %1 on %2 (DP %3): %4").arg(setup, name, dp, train));
    // The feed is shown to 7 decimals, the inch feed to 8, and TPI and reduction to 6.
    lines << TrainReport::tr("Feed: %1 mm/rev, %2 inch/rev, %3 TPI, reduction %4")
                 .arg(Fixed(Check.Feed, 7, sep), Fixed(Check.FeedInch, 8, sep), Fixed(Check.Tpi, 6, sep),
                      Fixed(Check.Reduction, 6, sep));
    lines << TrainReport::tr("Tests, in the order the search makes them:");
    // The state column is as wide as the longest of the three state words in the current language,
    // so translations of different lengths still line up. NotReached prints as FAIL and so needs
    // no width of its own.
    const qsizetype stateWidth = std::max({StateText(TTestState::Pass).size(), StateText(TTestState::Fail).size(),
                                           StateText(TTestState::NotApplicable).size()});
    for (const TTrainTest& t : Check.Tests)
        lines << QStringLiteral("  ") + Padded(StateText(t.State), stateWidth) + QStringLiteral("  ") +
                     TrainReport::tr("%1: %2", "a test's name and what it found")
                         .arg(TrainTestName(t.Id), TrainTestDetail(Check, t, sep));

    const QString twist = Fixed(Check.Twist, 4, sep);
    // TwistFound gives the plain twist. TwistMeshes without TwistFound means the meshing twist
    // lies outside the swing. Neither means the drawn twist meshes nothing.
    lines << (Check.TwistFound    ? TrainReport::tr("Quadrant: twist %1 deg").arg(twist)
              : Check.TwistMeshes ? TrainReport::tr("Quadrant: twist %1 deg (needed to mesh the driver; outside the "
                                                    "swing)")
                                        .arg(twist)
                                  : TrainReport::tr("Quadrant: twist %1 deg (drawn; nothing meshes)").arg(twist));
    const QString indent = QStringLiteral("  ");
    // Only setups with a horizontal-arm stud get this line; the raised-arm stud and driver-axis
    // lines always follow.
    if (Check.HasHorizontalStud)
        lines << indent + TrainReport::tr("horizontal-arm stud at %1, s1 = %2 mm")
                              .arg(PointText(Check.HorizontalStud, sep), Fixed(Check.S1, 4, sep));
    const QString stud = PointText(Check.RaisedStud, sep);
    const QString rho = Fixed(Check.Rho, 4, sep);
    lines << indent + (RaisedStudNamedR(Check.Geometry)
                           ? TrainReport::tr("raised-arm stud at %1, r = %2 mm").arg(stud, rho)
                           : TrainReport::tr("raised-arm stud at %1, y = %2 mm").arg(stud, rho));
    lines << indent + TrainReport::tr("driver axis at %1, m = %2 mm from the raised-arm stud")
                          .arg(PointText(Check.DriverAxis, sep), Fixed(Check.M, 4, sep));

    lines << TrainReport::tr("Gears:");
    // The column is at least 14 wide, otherwise one past the longest name: "leadscrew 127" has 13
    // characters and gives 14.
    const qsizetype gearWidth = ColumnWidth(gears, 14);
    for (size_t i = 0; i < Check.Gears.size(); ++i) {
        const TTrainGear& g = Check.Gears[i];
        lines << indent + Padded(gears[static_cast<qsizetype>(i)], gearWidth) +
                     TrainReport::tr("at %1, pitch radius %2 mm, outside radius %3 mm")
                         .arg(PointText(g.Centre, sep), Fixed(g.PitchRadius, 4, sep), Fixed(g.OutsideRadius, 4, sep));
    }
    if (!Check.Clearances.empty()) {
        lines << TrainReport::tr("Clearances:");
        QStringList values;
        for (const TTrainClearance& c : Check.Clearances)
            values << TrainReport::tr("%1 mm").arg(Fixed(c.Value, 4, sep));
        // Values such as "0.1234 mm" are padded to at least 13 characters so the ends and limits
        // start in one column.
        const qsizetype valueWidth = ColumnWidth(values, 13);
        for (size_t i = 0; i < Check.Clearances.size(); ++i) {
            const TTrainClearance& c = Check.Clearances[i];
            const QString ends = TrainClearanceText(Check, c);
            const QString limit = General(c.Limit, sep);
            // An untested clearance is covered by another gear's test, named through CoveredBy,
            // which must be a valid index into Check.Gears.
            lines << indent + Padded(values[static_cast<qsizetype>(i)], valueWidth) +
                         (c.Tested ? TrainReport::tr("%1 (more than %2 needed)").arg(ends, limit)
                                   : TrainReport::tr("%1 (more than %2 needed; follows from %3's test)")
                                         .arg(ends, limit, TrainGearText(Check, c.CoveredBy)));
        }
    }
    // The verdict is always the last line, and ThreadingReportLines relies on this when it inserts
    // lines before it.
    lines << verdict;
    return lines;
}
