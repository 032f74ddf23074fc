/*
 * Builds the translated usage texts of the command-line program: ProgramHelp gives the general
 * text, and CommandHelp picks one command's text by its name. Each command's text is a usage
 * paragraph followed by option lines from OptionLine, which pads the option to a column and
 * indents further lines of the description under that column. The shared lines for --set,
 * --setups, --unit, --output, --starts and the machine options are built from the gear-set, setup
 * and unit tables, so their lists of choices follow those tables. Every text goes through the one
 * TCliHelp translation context.
 */
#include "cli/uCliHelp.h"

#include <QCoreApplication>

#include "cli/uCliShared.h"
#include "data/uGearsetKinds.h"
#include "data/uUnits.h"

namespace {

// Holds no data; Q_DECLARE_TR_FUNCTIONS gives it a static tr(), so every text of this file is
// translated in the context TCliHelp.
struct TCliHelp {
    Q_DECLARE_TR_FUNCTIONS(TCliHelp)
};

// The words of a list joined by commas, the last two by lastPair (a text with %1 and %2): "a, b or c".
QString JoinWords(const QStringList& words, const QString& lastPair) {
    // With no word the result is empty, and with one word it is that word; lastPair is not used in
    // either case.
    if (words.size() < 2)
        return words.join(QString());
    QString head = words.first();
    // Every word but the last is folded into head, and lastPair adds the last one. For a, b, c:
    // head starts as "a", i = 1 makes it "a, b", and lastPair "%1, or %2" then gives "a, b, or c".
    // With two words the loop does not run, and lastPair joins them directly.
    for (qsizetype i = 1; i + 1 < words.size(); ++i)
        //: Joins two items of a list in the command-line help, "a, b"
        head = TCliHelp::tr("%1, %2").arg(head, words[i]);
    return lastPair.arg(head, words.last());
}

// One line of an option list: the option and its value, then what it does from the column after width on. A
// description of several lines continues in that column.
QString OptionLine(const QString& option, const QString& description, int width = 32) {
    // The option is indented by two spaces and padded with spaces up to width characters, so each
    // description starts in the same column.
    QString lines = (QStringLiteral("  ") + option).leftJustified(width);
    // The description is copied before replace, because the parameter is const. After each
    // newline, width spaces are inserted so that a continued line starts under the first line of
    // the description.
    lines += QString(description).replace(u'\n', u'\n' + QString(width, u' '));
    return lines + u'\n';
}

// An option and its placeholder, which names what the user gives and so is said in the user's language.
QString WithValue(const char* option, const QString& placeholder) {
    // Only the placeholder is translated; the option itself stays as the command line spells it.
    return QLatin1String(option) + u' ' + placeholder;
}

QString FileWord() {
    //: The placeholder for a file name in the command line's help; in capitals, as the usage lines write it.
    return TCliHelp::tr("FILE");
}

QString ListWord() {
    //: The placeholder for a list of numbers in the command line's help; in capitals.
    return TCliHelp::tr("LIST");
}

QString SetChoices() {
    // The choices are separated by '|', the form in which the usage lines show alternatives.
    return GearsetCliNames().join(u'|');
}

// The line's choices are the command-line names, and its description gives the words of each entry
// of GearsetKinds, in table order, with the last two joined by "or".
QString SetOptionLine() {
    QStringList words;
    for (const TGearsetKindInfo& set : GearsetKinds)
        words << GearsetCliWords(set.Kind);
    //: %1 lists the gear sets
    return OptionLine(QStringLiteral("--set ") + SetChoices(),
                      TCliHelp::tr("the gear set: %1")
                          .arg(JoinWords(words,
                                         //: The last two gear sets of the --set option's list
                                         TCliHelp::tr("%1, or %2"))));
}

QString SetupChoices() {
    return SetupCliNumbers().join(u'|');
}

QString SetupsOptionLine() {
    // The default shown is every setup number written together. For example, numbers 1 and 3 give
    // "13", the same form as the example in the text.
    return OptionLine(WithValue("--setups",
                                //: The placeholder for the setups' digits in the command line's help; in capitals.
                                TCliHelp::tr("DIGITS")),
                      TCliHelp::tr("the setups to use, e.g. 13 (default %1)").arg(SetupCliNumbers().join(QString())));
}

QString UnitChoices(bool withFraction) {
    QStringList names;
    // CliUnits decides which units are offered. withFraction also admits the unit X / Y, as the
    // comment in UnitOptionLine below says.
    for (const TUnit unit : CliUnits(withFraction))
        names << QString::fromLatin1(UnitInfo(unit).CliName);
    return names.join(u'|');
}

QString UnitOptionLine(bool withFraction) {
    QStringList words;
    for (const TUnit unit : CliUnits(withFraction))
        words << UnitCliWords(unit);
    // Search lists every unit; the wizard, which has no X / Y, offers one of the rest.
    return OptionLine(
        QStringLiteral("--unit ") + UnitChoices(withFraction),
        JoinWords(words, withFraction ? TCliHelp::tr("%1, %2") :
                                      //: The last two units of the wizard's --unit option, one of them taken
                             TCliHelp::tr("%1 or %2")));
}

QString GearsOptionLine() {
    return OptionLine(WithValue("--gears", FileWord()), TCliHelp::tr("the gear list (default: the user's gears.txt)"));
}

QString OutputOptionLine() {
    return OptionLine(WithValue("--output", FileWord()),
                      TCliHelp::tr("write the CSV to FILE instead of standard output (- is standard output)"));
}

QString StartsOptionLine() {
    // The description has two lines; OptionLine puts the second one, "lead = S × pitch", under the
    // first.
    return OptionLine(QStringLiteral("--starts S"),
                      TCliHelp::tr("a thread of S starts (1 to 12, default 1): the trains cut the lead,\n"
                                   "lead = S × pitch"));
}

// This common tail of options is shared by the search and wizard texts, and the chart text repeats
// most of it.
QString SearchOptions() {
    return SetOptionLine() + SetupsOptionLine() +
           OptionLine(QStringLiteral("--filter"), TCliHelp::tr("keep one train per distinct feed")) +
           GearsOptionLine() + OutputOptionLine() + StartsOptionLine();
}

QString MachineOptions() {
    // The placeholder reads as the translated FILE followed by a fixed ".ldf".
    return OptionLine(WithValue("--machine", FileWord() + QStringLiteral(".ldf")),
                      TCliHelp::tr("the machine file to use")) +
           OptionLine(WithValue("--machine-name",
                                //: The placeholder for a machine's name in the command line's help; in capitals.
                                TCliHelp::tr("NAME")),
                      TCliHelp::tr("a machine of the catalogue, by name\n(default: the remembered machine)"));
}

QString GearsHelp() {
    // The gears text uses a narrower description column of 17 for its two short options, and its
    // continued line is indented to that column.
    return TCliHelp::tr("Usage: kr9gear-cli gears [--gears FILE] [--dp DP]\n"
                        "One line per gear in list order: teeth, standard quantity, quantity on hand,\n"
                        "pitch diameter in inch and mm, outside diameter in inch and mm.\n") +
           OptionLine(WithValue("--gears", FileWord()),
                      TCliHelp::tr("the gear list (default: the user's gears.txt, created from the shipped\n"
                                   "one when missing)"),
                      17) +
           OptionLine(QStringLiteral("--dp DP"), TCliHelp::tr("diametral pitch of the gears (default 20)"), 17);
}

// In the usage lines, %1 lists only the band units, through UnitChoices(false), and %2 is the X /
// Y unit's own command-line name. The --unit line below, built with true, lists all of them.
QString SearchHelp() {
    //: %1 lists the --unit names of a band, %2 is the name of the unit X / Y
    return TCliHelp::tr("Usage: kr9gear-cli search --set SET --unit %1 --low A --high B [OPTIONS]\n"
                        "       kr9gear-cli search --set SET --unit %2 --x X --y Y [OPTIONS]\n"
                        "Finds every gear train in the range and writes the results as CSV.\n")
               .arg(UnitChoices(false), QString::fromLatin1(UnitInfo(TUnit::XoverY).CliName)) +
           UnitOptionLine(true) +
           OptionLine(QStringLiteral("--low A --high B"), TCliHelp::tr("the Lo and Hi of the range")) +
           OptionLine(QStringLiteral("--x X --y Y"), TCliHelp::tr("X and Over of the unit X / Y")) + SearchOptions() +
           MachineOptions() +
           TCliHelp::tr("The final status text is the last line on standard error. When nothing is found,\n"
                        "the two lines before it name the nearest train below and above the range.\n");
}

// The wizard offers only the band units: both the usage line and UnitOptionLine use false.
QString WizardHelp() {
    return TCliHelp::tr("Usage: kr9gear-cli wizard --answer V --unit %1 --set SET [OPTIONS]\n"
                        "Searches a band around V, doubling its width up to 20 times until a train is\n"
                        "found; writes the results of the last search as CSV.\n")
               .arg(UnitChoices(false)) +
           OptionLine(QStringLiteral("--answer V"), TCliHelp::tr("the wanted value in the unit")) +
           UnitOptionLine(false) + SearchOptions() + MachineOptions() +
           TCliHelp::tr("Each status text goes to standard error; the last line is the wizard's result, the\n"
                        "one before it how far the closest train found lies from V.\n");
}

// The setup choices fill %1 of the usage line and also the --setup option line.
QString CheckHelp() {
    //: %1 lists the setups' numbers; "fits" and "does not fit: TEST" are the verdicts the check writes
    return TCliHelp::tr(
               "Usage: kr9gear-cli check --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW "
               "[OPTIONS]\n"
               "Tests one gear train as the search would: the feed in mm/rev, inch/rev, TPI and reduction, then\n"
               "every test in the search's order with its numbers and PASS or FAIL, where the studs and gears\n"
               "stand, the clearances, and the verdict (\"fits\" or \"does not fit: TEST\"). In Setup 1 the\n"
               "driver's pitch circle must keep more than CLEARANCE_G from the leadscrew gear's; in Setup 3\n"
               "from the leadscrew gear's and Driver 2's, with the quadrant at the train's twist.\n")
               .arg(SetupChoices()) +
           OptionLine(QStringLiteral("--setup ") + SetupChoices(), TCliHelp::tr("the setup of the train")) +
           OptionLine(QStringLiteral("--train T1,...,T6"),
                      TCliHelp::tr("the teeth in the grid's columns, 0 (or N/A) where the setup\n"
                                   "has no gear; Setup 1: DRIVEN1 is the idler, DRIVER1 the spacer")) +
           OptionLine(WithValue("--png", FileWord()),
                      TCliHelp::tr("also draw the train on the quadrant into a PNG file")) +
           StartsOptionLine() + MachineOptions() +
           TCliHelp::tr("The exit code is 0 whether or not the train fits; the last line is the verdict.\n");
}

// %1 of the chart's usage line is the same '|' list of gear sets that the --set line shows.
QString ChartHelp() {
    return TCliHelp::tr(
               "Usage: kr9gear-cli chart --set %1 [OPTIONS]\n"
               "For every pitch of the inch and metric lists, the best train of the gear set: exact when one\n"
               "exists, else the closest within the tolerance; for the pitches without one, the single gear\n"
               "to buy and the pair of gears that fills more of them, of the sizes you can buy. Writes CSV, or\n"
               "a PDF to print with --pdf.\n")
               .arg(SetChoices()) +
           SetOptionLine() + SetupsOptionLine() +
           OptionLine(QStringLiteral("--tolerance P"),
                      TCliHelp::tr("how far off a train may be, in per cent (default 0.5)")) +
           OptionLine(WithValue("--inch", ListWord()) + u' ' + WithValue("--metric", ListWord()),
                      TCliHelp::tr("the pitches, e.g. \"8;10;11.5\" (default: the lists kept in the\n"
                                   "settings by the window's chart)")) +
           OptionLine(WithValue("--buyable", ListWord()),
                      TCliHelp::tr("the gear sizes you can buy, e.g. \"20-80;127\" (default: the list\n"
                                   "kept in the settings by the window's chart, at first 20-80;127)")) +
           OptionLine(QStringLiteral("--no-buy"), TCliHelp::tr("do not look for the gear to buy")) +
           OptionLine(WithValue("--pdf", FileWord()),
                      TCliHelp::tr("write the chart as PDF pages (A4, or Letter in the US)")) +
           OutputOptionLine() + StartsOptionLine() + GearsOptionLine() + MachineOptions() +
           TCliHelp::tr("MAX_CALCS does not apply: the chart keeps one train per pitch.\n");
}

// The card repeats the check's --setup and --train lines, except for the Setup 1 note, and --pdf
// is required here.
QString CardHelp() {
    return TCliHelp::tr("Usage: kr9gear-cli card --setup %1 --train DRIVER,DRIVEN1,DRIVER1,DRIVEN2,DRIVER2,LEADSCREW "
                        "--pdf FILE [OPTIONS]\n"
                        "A threading card of one train to print and take to the lathe: the machine and its\n"
                        "leadscrew, the pitch and lead, the train drawn as mounted, which gear of each stud is in\n"
                        "front, the thread dial's marks and how to index the starts. One page, A4 (Letter in the\n"
                        "US), type of 10 pt or more, with a 100 mm bar to check the print at 100 %.\n")
               .arg(SetupChoices()) +
           OptionLine(QStringLiteral("--setup ") + SetupChoices(), TCliHelp::tr("the setup of the train")) +
           OptionLine(QStringLiteral("--train T1,...,T6"),
                      TCliHelp::tr("the teeth in the grid's columns, 0 (or N/A) where the setup\n"
                                   "has no gear")) +
           OptionLine(QStringLiteral("--pdf FILE"), TCliHelp::tr("the PDF file to write")) + StartsOptionLine() +
           MachineOptions();
}

} // namespace

// A single translated block, which lists the commands that CommandHelp knows.
QString ProgramHelp() {
    return TCliHelp::tr(
        "Usage: kr9gear-cli COMMAND [OPTIONS]\n"
        "Finds change-gear trains for a small centre lathe.\n"
        "\n"
        "Commands:\n"
        "  gears      list the gears with their quantities and sizes\n"
        "  machine    show every value read from one machine file\n"
        "  machines   list the machine catalogue, marking the remembered machine\n"
        "  settings   show every setting, marking those at their default\n"
        "  search     find gear trains for a range of pitch or feed; writes CSV\n"
        "  wizard     widen a band around one wanted value until a train is found\n"
        "  check      test one gear train on the machine's quadrant, optionally drawing it\n"
        "  chart      a threading chart of the common pitches as CSV, or a PDF page to print\n"
        "  card       a threading card of one train as a PDF page to take to the lathe\n"
        "\n"
        "Options:\n"
        "  --help     show this text; COMMAND --help shows the command's options\n"
        "  --version  show the version\n"
        "\n"
        "Numbers are typed as in the program's boxes, with the locale's decimal separator.\n"
        "Exit codes: 0 done, 1 a file or standard output could not be written or read, 2 bad usage or a range error.\n"
        "The settings are only read, never written.\n");
}

// The command name is compared exactly and with case. The machine, machines and settings texts
// have no options of their own, so they are written inline.
QString CommandHelp(const QString& command) {
    if (command == QLatin1String("gears"))
        return GearsHelp();
    if (command == QLatin1String("machine"))
        return TCliHelp::tr("Usage: kr9gear-cli machine --machine FILE.ldf\n"
                            "Every value read from the machine file, one KEY=value a line, as the file is\n"
                            "written; DRIVER_TO_LEADSCREW is the distance worked out from the offsets.\n"
                            "Values that cannot be read are reported on standard error.\n");
    if (command == QLatin1String("machines"))
        return TCliHelp::tr("Usage: kr9gear-cli machines\n"
                            "The machines of the program's folder, one a line: name, a tab, the file.\n"
                            "The machine named by the setting Machine is marked with '*'.\n");
    if (command == QLatin1String("settings"))
        return TCliHelp::tr("Usage: kr9gear-cli settings\n"
                            "Every setting as NAME=value; '(default)' marks a setting that is not stored.\n");
    if (command == QLatin1String("search"))
        return SearchHelp();
    if (command == QLatin1String("wizard"))
        return WizardHelp();
    if (command == QLatin1String("check"))
        return CheckHelp();
    if (command == QLatin1String("chart"))
        return ChartHelp();
    if (command == QLatin1String("card"))
        return CardHelp();
    // Any other name, including an empty one, gives an empty QString.
    return {};
}
