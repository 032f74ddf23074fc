#include "render/uChartPage.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "data/uChartText.h"
#include "data/uOutputFile.h"
#include "data/uThreadText.h"
#include "render/uSetupsPicture.h"

// The printed page's own words.
class TChartPage {
    Q_DECLARE_TR_FUNCTIONS(TChartPage)
};

namespace {

// The train columns of the printed tables: the title broken onto two lines for a narrow page (none: it stays on one
// line), and the alignment of the cells. The titles themselves are the chart's (ChartTrainTitle).
struct TColumn {
    const char* Broken;
    Qt::Alignment Align;
};

const TColumn kTrainColumns[] = {
    {nullptr, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TChartPage", "Driven\n1"), Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TChartPage", "Driver\n1"), Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TChartPage", "Driven\n2"), Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TChartPage", "Driver\n2"), Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("TChartPage", "Lead-\nscrew"), Qt::AlignHCenter},
    {nullptr, Qt::AlignHCenter},
    {nullptr, Qt::AlignRight},
    {nullptr, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("TChartPage", "Error\n%"), Qt::AlignRight},
    {QT_TRANSLATE_NOOP("TChartPage", "Error mm\n/ 25 mm"), Qt::AlignRight},
};
static_assert(std::size(kTrainColumns) == ctCount);
constexpr size_t kErrorColumn = ctErrorPercent;

QString HeadingOf(TChartTableKind Kind) {
    switch (Kind) {
    case TChartTableKind::Inch:
        return TChartPage::tr("Inch threads");
    case TChartTableKind::Metric:
        return TChartPage::tr("Metric threads");
    case TChartTableKind::Buy:
        break;
    }
    return TChartPage::tr("Gear to buy for the pitches without a train");
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QFont PageFont(double PixelSize, bool Bold = false, bool Italic = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(PixelSize)));
    f.setBold(Bold);
    f.setItalic(Italic);
    return f;
}

// The train texts of a table row from column First on, as the page shows them: "-" for a place the train's setup
// does not have, and an exact train says so in place of its errors.
QStringList TrainTexts(const std::vector<std::string>& Cells, size_t First, const TChartTrain& Train) {
    QStringList Texts;
    const int Setup = SetupIndex(Train.Train.Setup);
    for (size_t k = 0; k < std::size(kTrainColumns) && First + k < Cells.size(); ++k) {
        QString t = Q(Cells[First + k]).trimmed();
        if (k < TeethColumnCount && Setup >= 0 && SetupTable[static_cast<size_t>(Setup)].Places[k] == gpNone)
            t = QStringLiteral("-");
        if (Train.Exact && k >= kErrorColumn)
            //: In the error column of a train that cuts the pitch exactly.
            t = k == kErrorColumn ? TChartPage::tr("exact") : QString();
        Texts.push_back(t);
    }
    return Texts;
}

// The thread dial's cells of a chart table row: after the train's texts and the note, one per dial gear.
QStringList DialTexts(const std::vector<std::string>& Cells, const TChartResult& Result) {
    QStringList Texts;
    for (size_t d = 0; d < Result.Dials.size(); ++d) {
        const size_t Index = ChartTrainFirst + ctCount + 1 + d;
        Texts.push_back(Index < Cells.size() ? Q(Cells[Index]) : QString());
    }
    return Texts;
}

// A column to lay out: its titles (one per table that shares the layout), the broken forms, and every text of its
// cells.
struct TColumnSpec {
    QStringList Titles;
    QStringList Broken;
    QStringList Cells;
    bool Lead = false; // drawn in bold
};

// The page's measures: the margins, the line height, the texts and the layout of each table.
class TPageLayout {
public:
    TPageLayout(QPaintDevice& Device, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info)
        : D(Device), R(Result) {
        const double Margin = Page.width() * 0.06;
        Area = Page.adjusted(Margin, Margin * 0.8, -Margin, -Margin * 0.8);
        const std::string Dec = Info.DecimalSeparator.toStdString();
        Table = ChartTableRows(Result, Info.StdFeed, Dec, TChartWords::Shown);
        Buy = ChartBuyRows(Result, Info.StdFeed, Dec, TChartWords::Shown);
        BestBuyLine = ChartBestBuyText(Result, Dec, TChartWords::Shown);
        PairLine = ChartBestPairText(Result, TChartWords::Shown);
        for (const TChartRow& r : Result.Rows) {
            InchRows += r.Pitch.Unit == TPitchUnit::Tpi ? 1 : 0;
            if (!r.Best.Found)
                BuyRows.push_back(&r);
        }
        MetricRows = static_cast<int>(Result.Rows.size()) - InchRows;
        Setups = ChartSetups(Result);
        // Each page shows where every gear of the setups the chart uses goes, a third of the width each.
        PictureHeight = Setups.empty() ? 0 : Area.width() / 3 * SetupsPictureHeight / SetupPanelWidth;
        // Lines of the page: title block 4, each table a heading and a title row, the gear-to-buy block, the footer.
        double Lines = TitleLines() + Result.Rows.size() + 1.5;
        if (InchRows > 0)
            Lines += 2.6;
        if (MetricRows > 0)
            Lines += 2.6;
        if (Result.Gaps > 0)
            Lines += 2.6 + (Buy.size() - 1) + SummaryLines();
        // Titles broken onto two lines take more height, which makes the line smaller: lay out again until the
        // extra height is counted.
        double Extra = 0;
        // Rows in type of 10 pt and a little more: the chart is read from the bench. The page is at least as wide as
        // A4 (210 mm), so a share of its width is at least as large on paper.
        const double MinLine = Area.width() / 36.0;
        const double MaxLine = Area.width() / 33.0;
        for (int Pass = 0; Pass < 4; ++Pass) {
            Line = std::min((Area.height() - PictureBlock()) / (Lines + Extra), MaxLine);
            LayOut();
            double Need = 0;
            for (const TChartPageTable& t : Tables)
                Need += (t.TitleHeight - Line * 1.1) / Line;
            if (Need <= Extra + 1e-9)
                break;
            Extra = Need;
        }
        // Type no smaller than that: a chart that would need smaller breaks over as many pages as it needs.
        if (Line < MinLine) {
            Line = MinLine;
            LayOut();
            BreakIntoPages();
        } else {
            Pages = {{}};
            if (InchRows > 0)
                Pages[0].push_back({TChartTableKind::Inch, 0, InchRows, false, true});
            if (MetricRows > 0)
                Pages[0].push_back({TChartTableKind::Metric, 0, MetricRows, false, true});
            if (R.Gaps > 0)
                Pages[0].push_back({TChartTableKind::Buy, 0, static_cast<int>(Buy.size()) - 1, false, true});
        }
    }

    // A run of one table's rows on a page: from First (0-based within the table), Count rows; Continued when the
    // table began on an earlier page, Last when its last row is here.
    struct TPiece {
        TChartTableKind Kind;
        int First;
        int Count;
        bool Continued;
        bool Last;
    };
    std::vector<std::vector<TPiece>> Pages;

    QFont Font(double Scale, bool Bold = false, bool Italic = false) const {
        return PageFont(Line * Scale, Bold, Italic);
    }

    // The font of Scale made smaller until Text fits into Width.
    QFont Fitted(double Scale, const QString& Text, double Width, bool Bold = false, bool Italic = false) const {
        QFont f = Font(Scale, Bold, Italic);
        for (int i = 0; i < 40 && f.pixelSize() > 1; ++i) {
            const double w = QFontMetricsF(f, &D).horizontalAdvance(Text);
            if (w <= Width)
                break;
            f.setPixelSize(std::max(1, std::min(f.pixelSize() - 1, static_cast<int>(f.pixelSize() * Width / w))));
        }
        return f;
    }

    const TChartPageTable* Find(TChartTableKind Kind) const {
        for (const TChartPageTable& t : Tables)
            if (t.Kind == Kind)
                return &t;
        return nullptr;
    }

    QPaintDevice& D;
    const TChartResult& R;
    QRectF Area;
    double Line = 10;
    int InchRows = 0;
    int MetricRows = 0;
    std::vector<std::vector<std::string>> Table;
    std::vector<std::vector<std::string>> Buy;
    std::vector<const TChartRow*> BuyRows; // the chart's row of each gear-to-buy row
    QString BestBuyLine;
    QString PairLine; // empty: no pair fills more than one gear
    std::vector<TChartPageTable> Tables;
    std::vector<int32_t> Setups; // the setups the chart's trains use, in table order
    double PictureHeight = 0;

    // The title block, in lines: a line more for the dial's legend.
    double TitleLines() const { return R.Dials.empty() ? 4.5 : 5.4; }

    // The lines below the gear-to-buy table: the best gear, the best pair.
    double SummaryLines() const { return PairLine.isEmpty() ? 1.2 : 2.2; }

    // The height the setups' pictures take below the title block, with their gap.
    double PictureBlock() const { return PictureHeight > 0 ? PictureHeight + Line * 0.4 : 0; }

private:
    static std::vector<int32_t> ChartSetups(const TChartResult& Result) {
        std::vector<int32_t> Used;
        for (const TSetupInfo& Setup : SetupTable)
            for (const TChartRow& r : Result.Rows)
                if ((r.Best.Found && r.Best.Train.Setup == Setup.Number) ||
                    (r.BuyTeeth > 0 && r.Buy.Found && r.Buy.Train.Setup == Setup.Number)) {
                    Used.push_back(Setup.Number);
                    break;
                }
        return Used;
    }

    double Advance(const QFont& f, const QString& Text) const {
        double w = 0;
        const QFontMetricsF m(f, &D);
        for (const QString& Part : Text.split(QLatin1Char('\n')))
            w = std::max(w, m.horizontalAdvance(Part));
        return w;
    }

    // Widths for the columns in the table's own fonts, and which titles break. The inch and the metric tables share
    // one layout so that their columns line up.
    // BrokenOut, when given, tells which titles broke.
    TChartPageTable Fit(std::vector<TColumnSpec> Columns, std::vector<bool>* BrokenOut = nullptr) const {
        TChartPageTable t;
        const size_t n = Columns.size();
        std::vector<double> Natural(n);
        std::vector<bool> Broken(n, false);
        // A table too wide first gives up room between its columns, then makes its titles smaller, and only then the
        // type of its rows.
        constexpr double Paddings[] = {0.2, 0.12, 0.06};
        constexpr int TitleSteps = 4;
        for (int Step = 0;; ++Step) {
            const int Shrink = std::max(0, Step - static_cast<int>(std::size(Paddings)) + 1);
            const double TitleScale = std::pow(0.94, Shrink);
            const double Scale = std::pow(0.94, std::max(0, Shrink - TitleSteps));
            t.TitleFont = Font(0.66 * TitleScale, true);
            t.CellFont = Font(0.7 * Scale);
            QFont LeadFont = t.CellFont;
            LeadFont.setBold(true);
            t.Padding = Line * Paddings[std::min<size_t>(static_cast<size_t>(Step), std::size(Paddings) - 1)] * Scale;
            std::vector<double> Cell(n), Single(n), Two(n);
            for (size_t c = 0; c < n; ++c) {
                for (const QString& s : Columns[c].Cells)
                    Cell[c] = std::max(Cell[c], Advance(Columns[c].Lead ? LeadFont : t.CellFont, s));
                for (const QString& s : Columns[c].Titles)
                    Single[c] = std::max(Single[c], Advance(t.TitleFont, s));
                for (const QString& s : Columns[c].Broken)
                    Two[c] = std::max(Two[c], Advance(t.TitleFont, s));
            }
            double Sum = 0;
            for (size_t c = 0; c < n; ++c) {
                Broken[c] = false;
                Natural[c] = std::max(Cell[c], Single[c]) + 2 * t.Padding;
                Sum += Natural[c];
            }
            // Break the titles that gain the most first, until the table fits.
            while (Sum > Area.width()) {
                size_t Best = n;
                double Gain = 0;
                for (size_t c = 0; c < n; ++c) {
                    const double g = Natural[c] - (std::max(Cell[c], Two[c]) + 2 * t.Padding);
                    if (!Broken[c] && g > Gain) {
                        Gain = g;
                        Best = c;
                    }
                }
                if (Best == n)
                    break;
                Broken[Best] = true;
                Natural[Best] -= Gain;
                Sum -= Gain;
            }
            if (Sum <= Area.width() || Scale < 0.3)
                break;
        }
        double Sum = 0;
        for (const double w : Natural)
            Sum += w;
        const double Spare = std::max(0.0, Area.width() - Sum);
        bool AnyBroken = false;
        for (size_t c = 0; c < n; ++c) {
            t.Widths.push_back(Natural[c] + Spare / static_cast<double>(n));
            AnyBroken = AnyBroken || Broken[c];
        }
        const QFontMetricsF m(t.TitleFont, &D);
        t.TitleHeight = AnyBroken ? std::max(Line * 1.1, m.lineSpacing() * 2 + Line * 0.25) : Line * 1.1;
        // The titles as drawn: the first table's titles; the caller puts in its own lead titles.
        for (size_t c = 0; c < n; ++c)
            t.Titles.push_back(Broken[c] ? Columns[c].Broken[0] : Columns[c].Titles[0]);
        if (BrokenOut)
            *BrokenOut = Broken;
        return t;
    }

    static void AddTrainColumns(std::vector<TColumnSpec>& Columns) {
        for (size_t k = 0; k < std::size(kTrainColumns); ++k) {
            const QString Title = ChartTrainTitle(k, TChartWords::Shown);
            const char* Broken = kTrainColumns[k].Broken;
            Columns.push_back(
                {{Title}, {Broken ? QCoreApplication::translate("TChartPage", Broken) : Title}, {}, false});
        }
    }

    static void AddTrainCells(std::vector<TColumnSpec>& Columns, size_t Lead, const QStringList& Texts) {
        for (qsizetype k = 0; k < Texts.size(); ++k)
            Columns[Lead + static_cast<size_t>(k)].Cells.push_back(Texts[k]);
    }

    // Fills Pages as the painter lays the page out: a title block on each, then each table's heading and column
    // titles again wherever it goes on, its rows, and the footer kept clear at the bottom.
    void BreakIntoPages() {
        const double Top = Area.top() + Line * TitleLines() + PictureBlock();
        const double Bottom = Area.bottom() - Line * 1.5;
        Pages = {{}};
        double y = Top;
        const auto NewPage = [&] {
            Pages.emplace_back();
            y = Top;
        };
        const std::pair<TChartTableKind, int> Lists[] = {
            {TChartTableKind::Inch, InchRows},
            {TChartTableKind::Metric, MetricRows},
            {TChartTableKind::Buy, R.Gaps > 0 ? static_cast<int>(Buy.size()) - 1 : 0}};
        for (const auto& [Kind, Rows] : Lists) {
            if (Rows <= 0)
                continue;
            const TChartPageTable* t = Find(Kind);
            const double Head = Line * 1.5 + t->TitleHeight;
            const double Tail = Kind == TChartTableKind::Buy ? Line * SummaryLines() : Line * 0.1;
            int First = 0;
            while (First < Rows) {
                int Fit = static_cast<int>((Bottom - y - Head) / Line);
                const int Left = Rows - First;
                if (Fit >= Left && y + Head + Left * Line + Tail > Bottom)
                    Fit = Left - 1; // the closing line of the table goes with its last row
                if (Fit < 1 && !Pages.back().empty()) {
                    NewPage();
                    continue;
                }
                const int Count = std::clamp(Fit, 1, Left);
                Pages.back().push_back({Kind, First, Count, First > 0, First + Count == Rows});
                y += Head + Count * Line + (First + Count == Rows ? Tail : 0);
                First += Count;
                if (First < Rows)
                    NewPage();
            }
        }
    }

    void LayOut() {
        Tables.clear();
        if (InchRows > 0 || MetricRows > 0) {
            std::vector<TColumnSpec> Columns;
            TColumnSpec Pitch;
            if (InchRows > 0) {
                Pitch.Titles.push_back(ChartUnitText(TPitchUnit::Tpi, TChartWords::Shown));
                Pitch.Broken.push_back(ChartUnitText(TPitchUnit::Tpi, TChartWords::Shown));
            }
            if (MetricRows > 0) {
                Pitch.Titles.push_back(TChartPage::tr("Pitch mm"));
                Pitch.Broken.push_back(TChartPage::tr("Pitch\nmm"));
            }
            Pitch.Lead = true;
            Columns.push_back(Pitch);
            AddTrainColumns(Columns);
            // A column per thread dial gear, after the train's.
            for (const TThreadDial& Dial : R.Dials)
                Columns.push_back({{DialTitle(Dial.Teeth, false)}, {DialTitle(Dial.Teeth, false)}, {}, false});
            for (size_t i = 0; i < R.Rows.size(); ++i) {
                const auto& Cells = Table[i + 1];
                Columns[0].Cells.push_back(Q(Cells[ccPitch]));
                if (R.Rows[i].Best.Found) {
                    AddTrainCells(Columns, 1, TrainTexts(Cells, ChartTrainFirst, R.Rows[i].Best));
                    AddTrainCells(Columns, 1 + ctCount, DialTexts(Cells, R));
                }
            }
            std::vector<bool> BrokenTitles;
            const TChartPageTable Both = Fit(Columns, &BrokenTitles);
            const qsizetype MetricTitle = InchRows > 0 ? 1 : 0;
            if (InchRows > 0) {
                TChartPageTable t = Both;
                t.Kind = TChartTableKind::Inch;
                t.Heading = HeadingOf(t.Kind);
                t.Titles[0] = Columns[0].Titles[0];
                Tables.push_back(t);
            }
            if (MetricRows > 0) {
                TChartPageTable t = Both;
                t.Kind = TChartTableKind::Metric;
                t.Heading = HeadingOf(t.Kind);
                // The lead column's width is its broken titles' when the inch table's broke, even one without a break.
                const bool Broken = BrokenTitles[0];
                t.Titles[0] = Broken ? Columns[0].Broken[MetricTitle] : Columns[0].Titles[MetricTitle];
                Tables.push_back(t);
            }
        }
        if (R.Gaps > 0) {
            std::vector<TColumnSpec> Columns;
            Columns.push_back({{Q(Buy[0][ccPitch])}, {Q(Buy[0][ccPitch])}, {}, true});
            Columns.push_back({{Q(Buy[0][ccGearToBuy])}, {TChartPage::tr("Gear to\nbuy")}, {}, true});
            AddTrainColumns(Columns);
            for (size_t i = 1; i < Buy.size() && i - 1 < BuyRows.size(); ++i) {
                const auto& Cells = Buy[i];
                const TChartRow& Row = *BuyRows[i - 1];
                Columns[0].Cells.push_back(BuyPitchText(Cells, Row));
                Columns[1].Cells.push_back(Q(Cells[ccGearToBuy]));
                if (Row.Buy.Found)
                    AddTrainCells(Columns, 2, TrainTexts(Cells, ChartBuyTrainFirst, Row.Buy));
            }
            TChartPageTable t = Fit(Columns);
            t.Kind = TChartTableKind::Buy;
            t.Heading = HeadingOf(t.Kind);
            Tables.push_back(t);
        }
    }

public:
    // The pitch with its unit: "11.5 TPI", "0.75 mm".
    static QString BuyPitchText(const std::vector<std::string>& Cells, const TChartRow& Row) {
        return Row.Pitch.Unit == TPitchUnit::Tpi ? TChartPage::tr("%1 TPI").arg(Q(Cells[ccPitch]))
                                                 : TChartPage::tr("%1 mm").arg(Q(Cells[ccPitch]));
    }
};

class TPageWriter {
public:
    TPageWriter(QPainter& p, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info)
        : P(p), L(*p.device(), Page, Result, Info), R(Result), I(Info), Area(L.Area), Line(L.Line) {}

    int PageCount() const { return static_cast<int>(L.Pages.size()); }

    void Paint(int PageIndex) {
        if (PageIndex < 0 || PageIndex >= PageCount())
            return;
        P.save();
        P.setRenderHint(QPainter::Antialiasing);
        P.setRenderHint(QPainter::TextAntialiasing);
        double y = Area.top();
        y = TitleBlock(y);
        y = Pictures(y);
        for (const TPageLayout::TPiece& Piece : L.Pages[static_cast<size_t>(PageIndex)]) {
            const TChartPageTable& t = *L.Find(Piece.Kind);
            if (Piece.Kind == TChartTableKind::Buy)
                y = BuyTable(y, t, Piece);
            else
                y = PitchTable(y, t, Piece.Kind == TChartTableKind::Inch ? 1 : 1 + L.InchRows, Piece);
        }
        Footer(PageIndex);
        P.restore();
    }

private:
    QString ToleranceText() const {
        return QString::number(R.TolerancePercent, 'g', 6).replace(QLatin1Char('.'), I.DecimalSeparator);
    }

    void Text(const QRectF& Box, const QString& s, Qt::Alignment Align) {
        P.drawText(Box, static_cast<int>(Align | Qt::AlignVCenter) | Qt::TextSingleLine, s);
    }

    // A line of text that takes the whole width it is given, in smaller type when it would not fit.
    void FitText(const QRectF& Box, const QString& s, Qt::Alignment Align, double Scale, bool Bold = false,
                 bool Italic = false) {
        P.setFont(L.Fitted(Scale, s, Box.width(), Bold, Italic));
        Text(Box, s, Align);
    }

    double TitleBlock(double y) {
        P.setPen(Qt::black);
        P.setFont(L.Font(1.45, true));
        const QString Title = TChartPage::tr("Threading chart");
        const double TitleWidth = QFontMetricsF(P.font(), P.device()).horizontalAdvance(Title) + Line;
        Text(QRectF(Area.left(), y, Area.width(), Line * 1.8), Title, Qt::AlignLeft);
        FitText(QRectF(Area.left() + TitleWidth, y, Area.width() - TitleWidth, Line * 1.8), I.MachineName,
                Qt::AlignRight, 1.1, true);
        y += Line * 1.9;
        P.setFont(L.Font(0.78));
        const double DateWidth = QFontMetricsF(P.font(), P.device()).horizontalAdvance(I.DateText) + Line;
        Text(QRectF(Area.left(), y, Area.width(), Line), I.DateText, Qt::AlignRight);
        FitText(QRectF(Area.left(), y, Area.width() - DateWidth, Line),
                TChartPage::tr("Gear set: %1     Setups: %2     Tolerance: %3 %")
                        .arg(I.GearsetName, I.SetupsText, ToleranceText()) +
                    TChartPage::tr("     Leadscrew: %1 mm a turn (%2 TPI)")
                        .arg(QString::number(I.StdFeed, 'g', 15).replace(QLatin1Char('.'), I.DecimalSeparator),
                             QString::number(25.4 / I.StdFeed, 'f', 3).replace(QLatin1Char('.'), I.DecimalSeparator)) +
                    (R.Starts > 1
                         ? TChartPage::tr("     Starts: %1, %2").arg(R.Starts).arg(LeadIsStartsTimesPitchText(R.Starts))
                         : QString()),
                Qt::AlignLeft, 0.78);
        y += Line * 1.1;
        P.setPen(QColor(70, 70, 70));
        FitText(QRectF(Area.left(), y, Area.width(), Line),
                TChartPage::tr("Cuts: the pitch the train really cuts. Error: + the thread comes out long, - short; "
                               "in per cent and in mm over 25 mm of thread."),
                Qt::AlignLeft, 0.68, false, true);
        if (!R.Dials.empty()) {
            y += Line * 0.9;
            FitText(QRectF(Area.left(), y, Area.width(), Line),
                    TChartPage::tr("Dial: the marks at which a later pass may close the half-nut, after a first pass "
                                   "at mark 1, from the train's own ratio; closed: keep the half-nut closed and "
                                   "return by reversing the spindle."),
                    Qt::AlignLeft, 0.68, false, true);
        }
        y += Line * 1.5;
        P.setPen(QPen(Qt::black, Line * 0.06));
        P.drawLine(QPointF(Area.left(), y - Line * 0.4), QPointF(Area.right(), y - Line * 0.4));
        return y;
    }

    // A labelled picture of each setup the chart uses, so the columns' gears can be put where they go.
    double Pictures(double y) {
        if (L.PictureHeight <= 0)
            return y;
        const double Width = Area.width() / 3;
        for (size_t i = 0; i < L.Setups.size(); ++i) {
            const int Row = SetupIndex(L.Setups[i]);
            if (Row >= 0)
                PaintSetupPanel(P, QRectF(Area.left() + Width * static_cast<double>(i), y, Width, L.PictureHeight),
                                SetupTable[static_cast<size_t>(Row)]);
        }
        return y + L.PictureBlock();
    }

    void Band(double y, int Index) {
        if (Index % 2 == 1)
            P.fillRect(QRectF(Area.left(), y, Area.width(), Line), QColor(236, 240, 246));
    }

    // The title row; a title broken onto two lines is drawn as two.
    double TitleRow(double y, const TChartPageTable& t, size_t Lead) {
        P.fillRect(QRectF(Area.left(), y, Area.width(), t.TitleHeight), QColor(52, 73, 102));
        P.setPen(Qt::white);
        P.setFont(t.TitleFont);
        double x = Area.left();
        for (size_t c = 0; c < t.Widths.size(); ++c) {
            const Qt::Alignment Align = c < Lead                              ? Qt::AlignLeft
                                        : c - Lead < std::size(kTrainColumns) ? kTrainColumns[c - Lead].Align
                                                                              : Qt::AlignLeft;
            P.drawText(QRectF(x + t.Padding, y, t.Widths[c] - 2 * t.Padding, t.TitleHeight),
                       static_cast<int>(Align | Qt::AlignVCenter), t.Titles[static_cast<qsizetype>(c)]);
            x += t.Widths[c];
        }
        return y + t.TitleHeight;
    }

    double Heading(double y, const QString& s) {
        P.setPen(QColor(52, 73, 102));
        FitText(QRectF(Area.left(), y, Area.width(), Line * 1.4), s, Qt::AlignLeft | Qt::AlignBottom, 0.95, true);
        return y + Line * 1.5;
    }

    // One data line: the lead texts, then the train texts of a table row from column First on.
    void DataRow(double y, const TChartPageTable& t, const QStringList& Lead, const std::vector<std::string>& Cells,
                 size_t First, const TChartTrain& Train, const QString& Missing, const QStringList& Trailing = {}) {
        double x = Area.left();
        size_t c = 0;
        P.setPen(Qt::black);
        QFont LeadFont = t.CellFont;
        LeadFont.setBold(true);
        P.setFont(LeadFont);
        for (const QString& s : Lead) {
            Text(QRectF(x + t.Padding, y, t.Widths[c] - 2 * t.Padding, Line), s, Qt::AlignLeft);
            x += t.Widths[c++];
        }
        if (!Train.Found) {
            P.setPen(QColor(150, 40, 40));
            const QRectF Box(x + t.Padding, y, Area.right() - x - t.Padding, Line);
            P.setFont(
                L.Fitted(0.66 * t.CellFont.pixelSize() / std::max(1.0, Line * 0.7), Missing, Box.width(), false, true));
            Text(Box, Missing, Qt::AlignLeft);
            return;
        }
        P.setFont(t.CellFont);
        const QStringList Texts = TrainTexts(Cells, First, Train);
        for (qsizetype k = 0; k < Texts.size(); ++k) {
            P.setPen(Train.Exact && k == static_cast<qsizetype>(kErrorColumn) ? QColor(20, 110, 40)
                                                                              : QColor(Qt::black));
            Text(QRectF(x + t.Padding, y, t.Widths[c] - 2 * t.Padding, Line), Texts[k],
                 kTrainColumns[static_cast<size_t>(k)].Align);
            x += t.Widths[c++];
        }
        P.setPen(Qt::black);
        for (const QString& s : Trailing) {
            if (c >= t.Widths.size())
                break;
            Text(QRectF(x + t.Padding, y, t.Widths[c] - 2 * t.Padding, Line), s, Qt::AlignLeft);
            x += t.Widths[c++];
        }
    }

    static QString PieceHeading(const TChartPageTable& t, const TPageLayout::TPiece& Piece) {
        return Piece.Continued ? TChartPage::tr("%1 (continued)").arg(t.Heading) : t.Heading;
    }

    // The rows of the piece; TableRow is the table's first row among the chart's rows (from 1).
    double PitchTable(double y, const TChartPageTable& t, int TableRow, const TPageLayout::TPiece& Piece) {
        y = Heading(y, PieceHeading(t, Piece));
        y = TitleRow(y, t, 1);
        const int FirstRow = TableRow + Piece.First;
        for (int i = 0; i < Piece.Count; ++i) {
            const auto& Cells = L.Table[static_cast<size_t>(FirstRow + i)];
            const TChartRow& Row = R.Rows[static_cast<size_t>(FirstRow + i - 1)];
            Band(y, Piece.First + i);
            DataRow(y, t, {Q(Cells[ccPitch])}, Cells, ChartTrainFirst, Row.Best,
                    TChartPage::tr("no train within %1 %  -  see the gear to buy below").arg(ToleranceText()),
                    DialTexts(Cells, R));
            y += Line;
        }
        return y + Line * 0.1;
    }

    double BuyTable(double y, const TChartPageTable& t, const TPageLayout::TPiece& Piece) {
        y = Heading(y, PieceHeading(t, Piece));
        y = TitleRow(y, t, 2);
        int Index = Piece.First;
        const size_t End = static_cast<size_t>(Piece.First + Piece.Count) + 1;
        for (size_t i = static_cast<size_t>(Piece.First) + 1; i < End && i < L.Buy.size() && i - 1 < L.BuyRows.size();
             ++i) {
            const auto& Cells = L.Buy[i];
            const TChartRow& Row = *L.BuyRows[i - 1];
            Band(y, Index++);
            DataRow(y, t, {TPageLayout::BuyPitchText(Cells, Row), Q(Cells[ccGearToBuy])}, Cells, ChartBuyTrainFirst,
                    Row.Buy, TChartPage::tr("no gear you can buy gives a train within %1 %").arg(ToleranceText()));
            y += Line;
        }
        if (!Piece.Last)
            return y;
        y += Line * 0.2;
        P.setPen(Qt::black);
        FitText(QRectF(Area.left(), y, Area.width(), Line), L.BestBuyLine, Qt::AlignLeft, 0.75, true);
        y += Line;
        if (!L.PairLine.isEmpty()) {
            FitText(QRectF(Area.left(), y, Area.width(), Line), L.PairLine, Qt::AlignLeft, 0.75, true);
            y += Line;
        }
        return y;
    }

    void Footer(int PageIndex) {
        P.setPen(QColor(110, 110, 110));
        P.setFont(L.Font(0.6));
        const QRectF Box(Area.left(), Area.bottom() - Line, Area.width(), Line);
        QString Name = QStringLiteral("KR9 Gear Calculator");
        if (PageCount() > 1)
            Name = TChartPage::tr("%1  -  page %2 of %3").arg(Name).arg(PageIndex + 1).arg(PageCount());
        const double NameWidth = QFontMetricsF(P.font(), P.device()).horizontalAdvance(Name) + Line;
        Text(Box, Name, Qt::AlignLeft);
        FitText(
            Box.adjusted(NameWidth, 0, 0, 0),
            TChartPage::tr("Idlers and spacers do not change the pitch; the twist is the quadrant's swing in degrees."),
            Qt::AlignRight, 0.6);
    }

    QPainter& P;
    const TPageLayout L;
    const TChartResult& R;
    const TChartPageInfo& I;
    const QRectF Area;
    const double Line;
};

} // namespace

std::vector<TChartPageTable> ChartPageTables(QPaintDevice& Device, const QRectF& Page, const TChartResult& Result,
                                             const TChartPageInfo& Info) {
    return TPageLayout(Device, Page, Result, Info).Tables;
}

int ChartPageCount(QPaintDevice& Device, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info) {
    return static_cast<int>(TPageLayout(Device, Page, Result, Info).Pages.size());
}

void PaintChartPage(QPainter& Painter, const QRectF& Page, const TChartResult& Result, const TChartPageInfo& Info,
                    int PageIndex) {
    Painter.fillRect(Page, Qt::white);
    TPageWriter(Painter, Page, Result, Info).Paint(PageIndex);
}

bool PrintChart(QPagedPaintDevice& Device, const TChartResult& Result, const TChartPageInfo& Info) {
    QPainter Painter;
    if (!Painter.begin(&Device))
        return false;
    const QRectF Page(0, 0, Device.width(), Device.height());
    // One layout for all the pages.
    TPageWriter Writer(Painter, Page, Result, Info);
    for (int i = 0; i < Writer.PageCount(); ++i) {
        if (i > 0 && !Device.newPage()) {
            Painter.end();
            return false;
        }
        Painter.fillRect(Page, Qt::white);
        Writer.Paint(i);
    }
    return Painter.end();
}

bool SaveChartPdf(const QString& Path, const TChartResult& Result, const TChartPageInfo& Info,
                  QPageSize::PageSizeId Size, QString& Error) {
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter Writer(&Buffer);
        Writer.setPageSize(QPageSize(Size));
        Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        Writer.setResolution(300);
        Writer.setTitle(TChartPage::tr("Threading chart - %1").arg(Info.MachineName));
        Writer.setCreator(QStringLiteral("KR9 Gear Calculator"));
        if (!PrintChart(Writer, Result, Info)) {
            Error = TChartPage::tr("Could not make the PDF page for %1").arg(Path);
            return false;
        }
    }
    return WriteOutputFile(Path, Buffer.data(), Error);
}

QImage RenderChartPage(const TChartResult& Result, const TChartPageInfo& Info, QPageSize::PageSizeId Size, int Dpi,
                       int PageIndex) {
    const QSize Pixels = QPageSize(Size).sizePixels(Dpi);
    QImage Image(Pixels, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    PaintChartPage(Painter, QRectF(QPointF(0, 0), QSizeF(Pixels)), Result, Info, PageIndex);
    Painter.end();
    return Image;
}

QPageSize::PageSizeId DefaultChartPageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}
