#pragma once
// The words of a train check, made from its values in this one place and through the translator (context
// "TrainReport"): the report the check dialog and the command line print, the verdict, each test's name and what
// it found, and the gears and clearances by name. The drawing's notes use the same texts.
#include <QString>
#include <QStringList>

#include "calc/check/uTrainCheck.h"

// "driver", "idler", "spacer", "driven", "leadscrew"
QString TrainRoleText(TGearRole Role);
// A gear by its role and teeth: "driver 25".
QString TrainGearName(const TTrainGear& Gear);
// The same, and where the check has more than one gear of that role, the arm it stands on: "driver 25 on the raised
// arm". Gear is an index into Check.Gears.
QString TrainGearText(const TTrainCheck& Check, int Gear);
// The two ends of a clearance: "driven 30 to leadscrew 20", "driven 50 on the horizontal arm to the leadscrew axis".
QString TrainClearanceText(const TTrainCheck& Check, const TTrainClearance& Gap);

// The test's name, as the verdict gives the first failing one: "raised arm".
QString TrainTestName(TTrainTestId Id);
// What the test found, with its numbers: "r = 57.1500 mm, within 41.275 to 123.825".
QString TrainTestDetail(const TTrainCheck& Check, const TTrainTest& Test, const QString& DecimalSeparator);

// Why the train could not be checked: "the setup must be 1, 2 or 3". Empty for a valid check.
QString TrainCheckErrorText(const TTrainCheck& Check);
// "fits", "does not fit: <first failing test>" or "cannot check: <why>".
QString TrainVerdictText(const TTrainCheck& Check);

// The report as lines: the train, the feed in four units, every test with PASS or FAIL and its numbers, where the
// studs and gears stand, the clearances and the verdict.
QStringList TrainReportLines(const TTrainCheck& Check, const TWorkingParams& Machine, const QString& DecimalSeparator);
