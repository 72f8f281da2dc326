#include "windows/AboutWindow.h"

#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/LineElement.h"
#include "toolkit/PictureElement.h"
#include "toolkit/Twips.h"
#include "windows/AboutDesign.h"
#include "windowsystem/Window.h"

#include <QPushButton>
#include <QStringList>

#include <vector>

using toolkit::px;
namespace design = windows::about;

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    buildDesign();
}

void frmAbout::buildDesign()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf8(design::kTitle));
    setFixedSize(px(design::kClientWidth), px(design::kClientHeight));
    windowsystem::adoptWindow(this, windowsystem::WindowKind::FixedBox);
    setFont(toolkit::designFont(design::kRegular));

    // The button first: it heads the focus order.
    cmdOK_ = new QPushButton(QString::fromUtf8(design::kCmdOK.caption), this);
    cmdOK_->setObjectName(QString::fromUtf8(design::kCmdOK.name));
    cmdOK_->setGeometry(px(design::kCmdOK.left), px(design::kCmdOK.top), px(design::kCmdOK.width),
                        px(design::kCmdOK.height));
    cmdOK_->setFont(toolkit::designFont(design::kRegular));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto* picIcon = new toolkit::PictureElement(this);
    picIcon->setObjectName(QString::fromUtf8(design::kPicIcon.name));
    picIcon->setGeometry(px(design::kPicIcon.left), px(design::kPicIcon.top), px(design::kPicIcon.width),
                         px(design::kPicIcon.height));
    picIcon->setPictureResource(QString::fromUtf8(design::kPicIcon.resource));

    for (const auto& entry : design::kLabels) {
        auto* label = new toolkit::Label(this);
        label->setObjectName(QString::fromUtf8(entry.name));
        label->setGeometry(px(entry.left), px(entry.top), px(entry.width), px(entry.height));
        label->setFont(toolkit::designFont(entry.font));
        label->setAlignment(Qt::AlignLeft | (entry.bottomAligned ? Qt::AlignBottom : Qt::AlignTop));
        if (entry.colour == design::TextColour::Black) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::ButtonText, Qt::black);
            label->setPalette(palette);
        }
        label->setCaption(QString::fromUtf8(entry.text));
    }

    for (const auto& line : design::kLines) {
        // A pen of width w centred on y covers w rows from y - w/2.
        auto* element = new toolkit::LineElement(this, px(line.x1), px(line.y) - line.penWidth / 2, px(line.x2),
                                                 line.penWidth, QColor(line.r, line.g, line.b));
        element->setObjectName(QString::fromUtf8(line.name));
    }
    nameForReading();

    // Buttons lie in front of everything else.
    cmdOK_->raise();
    cmdOK_->setFocus();
}

void frmAbout::nameForReading()
{
    // When a dialog opens, screen readers (Orca 43) read its texts of three
    // words or more, each once, from the top down: the game's name, its
    // version and the one-word headings would be dropped, and the credits
    // would run together without them. Every label of a row of credits
    // therefore bears, as its name, the whole row: each heading followed by
    // its names. What the labels show, and what flat review reads, is unchanged.
    struct Row {
        std::vector<const char*> labels;  // heading, names, heading, names...
        const char* pairSeparator;        // between a heading and its names
    };
    const Row rows[] = {
        {{"lblTitle", "lblVersion"}, ", "},
        {{"Label1", "Label2", "Label3", "Label4"}, " "},
        {{"Label5", "Label6", "Label7", "Label8"}, " "},
        {{"Label9", "Label10", "Label11", "Label12"}, " "},
        {{"Label13", "Label14"}, " "},
    };
    for (const Row& row : rows) {
        QStringList pairs;
        for (size_t i = 0; i + 1 < row.labels.size(); i += 2)
            pairs << label(row.labels[i])->text() + QString::fromUtf8(row.pairSeparator) + label(row.labels[i + 1])->text();
        const QString name = pairs.join(QStringLiteral(". "));
        for (const char* labelName : row.labels)
            label(labelName)->setAccessibleName(name);
    }
}

toolkit::Label* frmAbout::label(const char* name) const
{
    return findChild<toolkit::Label*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void frmAbout::cmdOK_Click()
{
    done(QDialog::Accepted);
}
