#include "windows/AboutWindow.h"

#include "toolkit/FixedDialog.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/LineElement.h"
#include "toolkit/PictureElement.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"
#include "windows/AboutDesign.h"

#include <QPushButton>

using toolkit::px;
namespace design = windows::about;

frmAbout::frmAbout(QWidget* owner) : QDialog(owner)
{
    buildDesign();
}

void frmAbout::buildDesign()
{
    setObjectName(QStringLiteral("frmAbout"));
    toolkit::setUpFixedDialog(*this, QString::fromUtf8(design::kTitle), px(design::kClientWidth),
                              px(design::kClientHeight));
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
    // Buttons lie in front of everything else.
    cmdOK_->raise();
    cmdOK_->setFocus();
}

toolkit::Label* frmAbout::label(const char* name) const
{
    return findChild<toolkit::Label*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

void frmAbout::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void openAboutWindow(QWidget* owner)
{
    frmAbout window(owner);
    toolkit::centreOnScreen(&window);
    window.exec();
}
