// The text report of a checked train, shared by the command line and the window.
#include "calc/check/uTrainCheck.h"
#include "calc/text/uFormat.h"

namespace {

// Runs one test state into a four-character column for the report.
std::string StateText(TTestState State) {
    switch (State) {
    case TTestState::Pass:
        return "PASS";
    case TTestState::Fail:
        return "FAIL";
    case TTestState::NotApplicable:
        return "n/a ";
    case TTestState::NotReached:
        // NotReached prints as FAIL because Run counts it against the train just as it counts
        // Fail.
        return "FAIL";
    }
    // Reached only for a value outside the enum.
    return {};
}

std::string PointText(const TPoint2& p, const std::string& Sep) {
    // Both coordinates use the caller's decimal separator, so the report follows the locale it is
    // given.
    return "(" + FormatFixed(p.X, 0, 4, Sep) + ", " + FormatFixed(p.Y, 0, 4, Sep) + ")";
}

// Pads on the right only; text already at or beyond Width is returned unchanged, never cut.
std::string Padded(std::string Text, size_t Width) {
    if (Text.size() < Width)
        Text.append(Width - Text.size(), ' ');
    return Text;
}

} // namespace

std::string TrainVerdict(const TTrainCheck& Check) {
    if (!Check.Valid)
        return "cannot check: " + Check.Error;
    if (!Check.Fits)
        return "does not fit: " + Check.FirstFailure;
    return "fits";
}

// An invalid check gets only the heading and the verdict. A valid one gets, in order, the train,
// the feed, each test, the quadrant and studs, each gear, any clearances and the verdict.
std::vector<std::string> TrainReportLines(const TTrainCheck& Check, const TWorkingParams& Machine,
                                          const std::string& DecimalSeparator) {
    const std::string& sep = DecimalSeparator;
    std::vector<std::string> lines;
    std::string head = "Setup " + std::to_string(Check.Setup);
    if (!Machine.NAME.empty())
        head += " on " + Machine.NAME;
    head += " (DP " + FormatGeneral(Machine.DP, sep) + ")";
    if (!Check.Valid) {
        lines.push_back(head);
        lines.push_back("Verdict: " + TrainVerdict(Check));
        return lines;
    }
    std::string train;
    for (const TTrainGear& g : Check.Gears)
        train += (train.empty() ? ": " : ", ") + RoleName(g.Role) + " " + std::to_string(g.Teeth);
    lines.push_back(head + train);
    lines.push_back("Feed: " + FormatFixed(Check.Feed, 0, 7, sep) + " mm/rev, " +
                    FormatFixed(Check.FeedInch, 0, 8, sep) + " inch/rev, " + FormatFixed(Check.Tpi, 0, 6, sep) +
                    " TPI, reduction " + FormatFixed(Check.Reduction, 0, 6, sep));
    lines.push_back("Tests, in the order the search makes them:");
    for (const TTrainTest& t : Check.Tests)
        lines.push_back("  " + StateText(t.State) + "  " + t.Name + ": " + t.Detail);

    std::string quadrant = "Quadrant: twist " + FormatFixed(Check.Twist, 0, 4, sep) + " deg";
    // No note is added when the twist lies within the swing; otherwise the note tells whether a
    // meshing twist exists outside the swing or none does and the quadrant is drawn at rest.
    if (!Check.TwistFound)
        quadrant += Check.TwistMeshes ? " (needed to mesh the driver; outside the swing)" : " (drawn; nothing meshes)";
    lines.push_back(quadrant);
    if (Check.HasHorizontalStud)
        lines.push_back("  horizontal-arm stud at " + PointText(Check.HorizontalStud, sep) +
                        ", s1 = " + FormatFixed(Check.S1, 0, 4, sep) + " mm");
    // Rho is labelled r for Setup 1 and y for the other setups, matching how each setup places the
    // stud.
    lines.push_back("  raised-arm stud at " + PointText(Check.RaisedStud, sep) + ", " +
                    (Check.Setup == 1 ? "r = " : "y = ") + FormatFixed(Check.Rho, 0, 4, sep) + " mm");
    lines.push_back("  driver axis at " + PointText(Check.DriverAxis, sep) +
                    ", m = " + FormatFixed(Check.M, 0, 4, sep) + " mm from the raised-arm stud");
    lines.push_back("Gears:");
    for (const TTrainGear& g : Check.Gears)
        lines.push_back("  " + Padded(RoleName(g.Role) + " " + std::to_string(g.Teeth), 14) + "at " +
                        PointText(g.Centre, sep) + ", pitch radius " + FormatFixed(g.PitchRadius, 0, 4, sep) +
                        " mm, outside radius " + FormatFixed(g.OutsideRadius, 0, 4, sep) + " mm");
    if (!Check.Clearances.empty()) {
        lines.push_back("Clearances:");
        for (const TTrainClearance& c : Check.Clearances) {
            std::string line = "  " + Padded(FormatFixed(c.Value, 0, 4, sep) + " mm", 13) + c.Text + " (more than " +
                               FormatGeneral(c.Limit, sep) + " needed";
            // An untested gap names the gear whose test covers it instead of closing the
            // parenthesis.
            line += c.Tested ? ")" : "; follows from " + c.CoveredBy + "'s test)";
            lines.push_back(line);
        }
    }
    lines.push_back("Verdict: " + TrainVerdict(Check));
    return lines;
}
