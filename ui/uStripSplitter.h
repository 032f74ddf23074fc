#pragma once
// The splitter between the results and the strip of pictures under them: the user drags the strip taller to see a
// train's drawing larger; where it was left is kept in the settings. A larger window gives the strip its share too:
// two fifths of the height it gains, and at least two fifths of the splitter at the start.
#include <QSplitter>

class TStripSplitter : public QSplitter {
    Q_OBJECT
public:
    // Top above, Strip below; the strip starts DefaultHeight high unless the settings keep another height.
    TStripSplitter(QWidget* Top, QWidget* Strip, int DefaultHeight, QWidget* parent = nullptr);

    int StripHeight() const;

private:
    void Restore();
    void Store();

    QWidget* FStrip;
    int FDefaultHeight;
    bool FRestored = false;

protected:
    void showEvent(QShowEvent* event) override;
};
