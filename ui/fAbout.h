#pragma once
// The about box: the logo, credits, a notice, a contact line and the program's version.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

// The program's fixed file version: major, minor, release and build.
struct TVersionRecord {
    uint32_t Major = 0;
    uint32_t Minor = 0;
    uint32_t Release = 0;
    uint32_t Build = 0;
};

// "Version 1.2.0 build 37" for 1.2.0.37; the empty text when there is no version record.
QString VersionText(const std::optional<TVersionRecord>& record);
// The same for the version compiled into this program (empty when the build carries no complete version).
QString VersionText();
// The version compiled into this program, when the build carries all four numbers.
std::optional<TVersionRecord> CompiledVersion();

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* labVersion = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void btnOKClick();
};
