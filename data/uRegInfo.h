#pragma once
// The user's settings between runs, in a per-user QSettings store ("Quorlane", "KR9Gear").
// Nothing is cached: every get reads the store, every set writes it at once. A write the store refuses (a folder or
// a read-only file where the file belongs, a full disk) does nothing and throws nothing: the program works on with
// what it holds, and the refusal goes to the handler set with SetSettingsWriteFailureHandler.
#include <QCoreApplication>
#include <QString>
#include <cstdint>

#include "calc/run/uSetups.h"
#include "data/uErrors.h"

class QVariant;

class TRegInfo {
    Q_DECLARE_TR_FUNCTIONS(TRegInfo)

public:
    TRegInfo();                                // the user's own store
    explicit TRegInfo(const QString& iniPath); // a store in a given file (tests)

    QString ExportFile() const;
    void SetExportFile(const QString& v);
    QString ExportPath() const;
    void SetExportPath(const QString& v);
    int32_t FormHeight() const;
    void SetFormHeight(int32_t v);
    int32_t FormLeft() const;
    void SetFormLeft(int32_t v);
    int32_t FormTop() const;
    void SetFormTop(int32_t v);
    int32_t FormWidth() const;
    void SetFormWidth(int32_t v);
    int32_t WindowState() const;
    void SetWindowState(int32_t v);
    bool Filter() const;
    void SetFilter(bool v);
    bool Pictures() const;
    void SetPictures(bool v);
    // Answers as the user types: every edit runs the last search again; on when not stored.
    bool Live() const;
    void SetLive(bool v);
    // The height of the strip under the results, where the splitter above it was left; -1 when not stored.
    int32_t PicturesHeight() const;
    void SetPicturesHeight(int32_t v);
    // The main window's switch of a setup, kept under the setup's SettingKey ("Setup1"); on when not stored.
    bool SetupOn(const TSetupInfo& Setup) const;
    void SetSetupOn(const TSetupInfo& Setup, bool v);
    double LowParam() const;
    void SetLowParam(double v);
    double HighParam() const;
    void SetHighParam(double v);
    double RedParam() const;
    void SetRedParam(double v);
    double OverParam() const;
    void SetOverParam(double v);
    QString Machine() const; // empty reads "Corvane KR9"
    void SetMachine(const QString& v);
    QString Units() const;
    void SetUnits(const QString& v);
    int32_t WizardCalc() const;
    void SetWizardCalc(int32_t v);
    double WizardValue() const;
    void SetWizardValue(double v);
    // The threading chart's pitch lists ("4; 4.5; 5", full stop as decimal point; a missing value reads as the
    // default list, an empty one as no pitches), its tolerance in per cent and its gear-set kind.
    QString ChartInchPitches() const;
    void SetChartInchPitches(const QString& v);
    QString ChartMetricPitches() const;
    void SetChartMetricPitches(const QString& v);
    double ChartTolerance() const;
    void SetChartTolerance(double v);
    int32_t ChartGearset() const;
    void SetChartGearset(int32_t v);
    // The gear sizes the chart's gear to buy is chosen from ("20-80; 127"; a missing value reads as the default
    // list).
    QString ChartBuyable() const;
    void SetChartBuyable(const QString& v);
    // The starts of the thread the main window searches for (1 to 12; 1 when not stored or out of range).
    int32_t Starts() const;
    void SetStarts(int32_t v);
    // The form File > Export offers first ("CSV", "Spreadsheet", "Text"; empty: the CSV).
    QString ExportFormat() const;
    void SetExportFormat(const QString& v);
    // The language chosen in Options > Language ("de"); empty: the desktop's.
    QString Language() const;
    void SetLanguage(const QString& v);

    bool ReadRegBool(const QString& name, bool def) const;
    int32_t ReadRegInteger(const QString& name, int32_t def) const;
    double ReadRegFloat(const QString& name, double def) const;
    QString ReadRegString(const QString& name) const;
    void WriteRegBool(const QString& name, bool v);
    void WriteRegInteger(const QString& name, int32_t v);
    void WriteRegFloat(const QString& name, double v);
    void WriteRegString(const QString& name, const QString& v);

    bool Contains(const QString& name) const;
    QString StorePath() const;

    // Why the last refused write failed ("Settings cannot be saved to "<file>": <reason>"); empty while every
    // write has succeeded.
    QString WriteFailure() const { return FWriteFailure; }

private:
    void WriteValue(const QString& name, const QVariant& value);

    QString FIniPath; // empty: the user's store
    QString FWriteFailure;
};

// Called with the message of every refused settings write (the window shows the first in its status bar).
void SetSettingsWriteFailureHandler(TMessageHandler handler);

// The one settings object of the process (the user's store unless a test replaces it).
TRegInfo& RegInfo();
void SetRegInfo(TRegInfo* regInfo);
