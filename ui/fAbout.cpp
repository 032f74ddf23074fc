#include "ui/fAbout.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "kr9version.h"
#include "ui/uLogo.h"

// A version macro that the build defined but left empty (a project version with fewer than four numbers) counts as
// missing: for an empty X, ~(~X + 0) is 0 and ~(~X + 1) is 1, which no number gives for both.
#if defined(KR9_VERSION_MAJOR) && defined(KR9_VERSION_MINOR) && defined(KR9_VERSION_PATCH) && defined(KR9_VERSION_TWEAK)
#if (~(~KR9_VERSION_MAJOR + 0) == 0 && ~(~KR9_VERSION_MAJOR + 1) == 1) ||                                              \
    (~(~KR9_VERSION_MINOR + 0) == 0 && ~(~KR9_VERSION_MINOR + 1) == 1) ||                                              \
    (~(~KR9_VERSION_PATCH + 0) == 0 && ~(~KR9_VERSION_PATCH + 1) == 1) ||                                              \
    (~(~KR9_VERSION_TWEAK + 0) == 0 && ~(~KR9_VERSION_TWEAK + 1) == 1)
#define KR9_HAS_VERSION 0
#else
#define KR9_HAS_VERSION 1
#endif
#else
#define KR9_HAS_VERSION 0
#endif

QString VersionText(const std::optional<TVersionRecord>& record) {
    if (!record)
        return QString();
    return QCoreApplication::translate("TfrmAbout", "Version %1.%2.%3 build %4")
        .arg(record->Major)
        .arg(record->Minor)
        .arg(record->Release)
        .arg(record->Build);
}

std::optional<TVersionRecord> CompiledVersion() {
#if KR9_HAS_VERSION
    return TVersionRecord{KR9_VERSION_MAJOR, KR9_VERSION_MINOR, KR9_VERSION_PATCH, KR9_VERSION_TWEAK};
#else
    return std::nullopt;
#endif
}

QString VersionText() {
    return VersionText(CompiledVersion());
}

namespace {
QLabel* MakeLabel(QWidget* parent, const char* name, QSize size, const QString& text, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(wrap);
    // The English fits the given size; a longer translation takes the lines it needs.
    label->setFixedSize(size.width(),
                        wrap ? std::max(size.height(), label->heightForWidth(size.width())) : size.height());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About..."));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(389, 200);
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(128, 128);
    Image1->setPixmap(LogoPixmap(128));

    Label1 = MakeLabel(this, "Label1", QSize(209, 33),
                       tr("By the KR9 Gear Calculator developers. Free under its licence."), true);
    Label2 = MakeLabel(this, "Label2", QSize(209, 49),
                       tr("The lathe's name belongs to its maker. This program is not made or endorsed by "
                          "the lathe's maker."),
                       true);
    Label3 = MakeLabel(this, "Label3", QSize(209, 17), tr("Contact: see the README file."), false);
    labVersion = MakeLabel(this, "labVersion", QSize(209, 17), QString(), false);

    btnOK = new QPushButton(tr("Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFixedSize(75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmAbout::btnOKClick);

    // The texts beside the logo, as the box has always spaced them: the contact line starts on the notice's last
    // pixel row, which its three lines leave blank.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(Label1);
    texts->addSpacing(7);
    texts->addWidget(Label2);
    texts->addSpacing(-1);
    texts->addWidget(Label3);
    texts->addSpacing(6);
    texts->addWidget(labVersion);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(texts);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 15);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->activate();
    // As tall as the labels need, never shorter than the English box.
    setFixedSize(389, std::max(200, layout->totalMinimumSize().height()));

    FormCreate();
}

void TfrmAbout::FormCreate() {
    labVersion->setText(VersionText());
}

void TfrmAbout::btnOKClick() {
    accept();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // Centred on the screen, like a start-up notice, whatever window opened it.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // Escape presses Close, so both ways out end the same.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
