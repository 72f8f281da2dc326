#include "windows/HelpWindow.h"

#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/PictureElement.h"
#include "toolkit/Twips.h"
#include "windows/HelpAccessibility.h"
#include "windows/HelpDesign.h"
#include "windowsystem/Window.h"

#include <QKeyEvent>
#include <QPushButton>

#include <iterator>

using toolkit::px;
namespace design = windows::help;

frmHelp::frmHelp(QWidget* owner) : QDialog(owner)
{
    buildDesign();
    Form_Load();
    windows::installHelpAccessibility(*this);
}

void frmHelp::buildDesign()
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QString::fromUtf8(design::kTitle));
    setFixedSize(px(design::kClientWidth), px(design::kClientHeight));
    windowsystem::adoptWindow(this, windowsystem::WindowKind::FixedBox);

    // Later siblings stack in front of earlier ones, so the table is built
    // from its back to its front.
    for (auto it = std::rbegin(design::kElements); it != std::rend(design::kElements); ++it) {
        const design::ElementDesign& entry = *it;
        const QString content = QString::fromUtf8(entry.content);
        QWidget* widget = nullptr;
        switch (entry.kind) {
        case design::Kind::Button: {
            auto* button = new QPushButton(content, this);
            // No default button, and no default frame following the focus;
            // Enter on the focused button is handled in keyPressEvent.
            button->setAutoDefault(false);
            button->setDefault(false);
            button->setEnabled(entry.on);
            widget = button;
            break;
        }
        case design::Kind::Label: {
            auto* label = new toolkit::Label(this);
            label->setAlignment((entry.align == design::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft)
                                | Qt::AlignTop);
            label->setCaption(content);
            label->setVisible(entry.on);
            widget = label;
            break;
        }
        case design::Kind::Picture: {
            auto* picture = new toolkit::PictureElement(this);
            picture->setPictureResource(content);
            picture->setSunkenBorder(entry.look == design::Look::SunkenBorder);
            picture->setStretch(entry.look == design::Look::Stretched);
            picture->setVisible(entry.on);
            widget = picture;
            break;
        }
        }
        widget->setObjectName(QString::fromUtf8(entry.name));
        widget->setGeometry(px(entry.left), px(entry.top), px(entry.width), px(entry.height));
        widget->setFont(toolkit::designFont(entry.font));
    }

    for (size_t i = 1; i < std::size(design::kTabOrder); ++i)
        setTabOrder(element(design::kTabOrder[i - 1]), element(design::kTabOrder[i]));

    // A disabled button takes no click. An access key presses its button
    // about 100 ms late without asking again whether it is still enabled: a
    // mouse click in between that greys it out would let the page run past
    // 1 or 6.
    const auto onClick = [this](const char* name, void (frmHelp::*handler)()) {
        QPushButton* pressed = button(name);
        connect(pressed, &QPushButton::clicked, this, [this, pressed, handler] {
            if (pressed->isEnabled())
                (this->*handler)();
        });
    };
    onClick("cmdNext", &frmHelp::cmdNext_Click);
    onClick("cmdPrevious", &frmHelp::cmdPrevious_Click);
    onClick("cmdDone", &frmHelp::cmdDone_Click);

    // The first enabled button in tab order.
    button("cmdNext")->setFocus();
}

void frmHelp::Form_Load()
{
    intPage_ = 1;
    label("lblPage1_2")->setCaption(QString::fromUtf8(design::kPage1Text));
    toolkit::Label* page5 = label("lblPage5");
    page5->setCaption(page5->caption() + QString::fromUtf8(design::kPage5Appendix));
}

QWidget* frmHelp::element(const char* name) const
{
    return findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

toolkit::Label* frmHelp::label(const char* name) const
{
    return qobject_cast<toolkit::Label*>(element(name));
}

QPushButton* frmHelp::button(const char* name) const
{
    return qobject_cast<QPushButton*>(element(name));
}

void frmHelp::perform(std::span<const design::Step> steps)
{
    for (const design::Step& step : steps) {
        QWidget* widget = element(step.element);
        switch (step.op) {
        case design::Op::Enable:
            widget->setEnabled(true);
            break;
        case design::Op::Disable:
            // Qt would pass the focus on to cmdDone; the other paging button
            // keeps the pager turnable from the keyboard.
            if (focusWidget() == widget)
                button(widget == button("cmdNext") ? "cmdPrevious" : "cmdNext")->setFocus(Qt::OtherFocusReason);
            widget->setEnabled(false);
            break;
        case design::Op::Show:
            widget->show();
            break;
        case design::Op::Hide:
            widget->hide();
            break;
        case design::Op::SetWidth:
            widget->resize(px(step.width), widget->height());
            break;
        case design::Op::SetText:
            label(step.element)->setCaption(QString::fromUtf8(step.text));
            break;
        }
    }
}

void frmHelp::cmdNext_Click()
{
    for (const design::PageTurn& turn : design::kForward)
        if (turn.from == intPage_)
            perform(turn.steps);
    intPage_ = static_cast<int16_t>(intPage_ + 1);
    emit pageTurned();
}

void frmHelp::cmdPrevious_Click()
{
    for (const design::PageTurn& turn : design::kBackward)
        if (turn.from == intPage_)
            perform(turn.steps);
    intPage_ = static_cast<int16_t>(intPage_ - 1);
    emit pageTurned();
}

void frmHelp::cmdDone_Click()
{
    done(QDialog::Accepted);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The buttons are not auto-default, so Enter comes here from the
        // focused button instead of pressing it. It presses that button, as
        // Space does, and no other: the pager has no default button.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
            focused->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
