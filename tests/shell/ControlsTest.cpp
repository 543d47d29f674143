/*
 * Exercises the picture button, the toolbar and the scripted dialog service. A TMyButton1 either
 * takes over a QPushButton's layout slot, caption and click handler, or is built from a parent,
 * caption and handler. The tests drive it with synthetic enter and leave events and QTest input.
 * The toolbar tests cover hover lift, click on release, lookup by kind and the picture limit.
 * ScriptedDialogs takes the place of Dialogs::Current() while it lives, records every box shown
 * and answers from scripts queued beforehand.
 */
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Sends an enter event at local point (3,3) straight to the widget, so hover handling runs without
// moving the real pointer.
void Enter(QWidget* widget) {
    const QPointF at(3, 3);
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// A leave event carries no position, so a plain QEvent is enough.
void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

TEST(TMyButton1Test, ReplacesAPushButtonKeepingPlaceCaptionAndHandler) {
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* before = new QLineEdit(&form);
    auto* button = new QPushButton(QStringLiteral("保存"), &form);
    auto* after = new QLineEdit(&form);
    layout->addWidget(before);
    layout->addWidget(button);
    layout->addWidget(after);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // Style 0 built over the button: the picture takes index 1 in the layout, between the two line
    // edits, along with the button's caption and its clicked handler, and the button is hidden.
    auto* picture = new TMyButton1(0, button);
    form.show();
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(layout->indexOf(picture), 1);
    EXPECT_EQ(picture->Caption(), QStringLiteral("保存"));

    Enter(picture);
    EXPECT_TRUE(picture->Highlighted());
    // A press only marks the picture pressed. The handler waits for the release.
    QTest::mousePress(picture, Qt::LeftButton);
    EXPECT_TRUE(picture->Pressed());
    EXPECT_EQ(clicks, 0); // the click comes on release
    // The release comes with the right button, yet it still clears Pressed and counts as a click.
    QTest::mouseRelease(picture, Qt::RightButton);
    EXPECT_FALSE(picture->Pressed());
    EXPECT_EQ(clicks, 1);
    Leave(picture);
    EXPECT_FALSE(picture->Highlighted());

    picture->setFocus();
    // Space on the focused picture clicks it as well.
    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    picture->SetCaption(QStringLiteral("另存"));
    EXPECT_EQ(picture->Caption(), QStringLiteral("另存"));
}

TEST(TMyButton1Test, WithoutHandlerStyleThreeAndErrorsInHandlers) {
    ScriptedDialogs dialogs;
    QWidget form;
    // No handler: looks react, the release does nothing.
    auto* plain = new TMyButton1(0, &form, QStringLiteral("确定"));
    form.show();
    Enter(plain);
    EXPECT_TRUE(plain->Highlighted());
    // mouseClick is a press followed by a release. Afterwards Pressed is clear and no box has been
    // shown.
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_FALSE(plain->Pressed());
    EXPECT_TRUE(dialogs.Shown().isEmpty());

    // Style 3 builds nothing and stays inert.
    int clicks = 0;
    // With style 3 nothing is built, the widget stays hidden and Click does not reach the handler.
    auto* none = new TMyButton1(3, &form, QStringLiteral("无"), [&] { ++clicks; });
    EXPECT_FALSE(none->IsBuilt());
    EXPECT_TRUE(none->isHidden());
    none->Click();
    EXPECT_EQ(clicks, 0);
    auto* hiddenButton = new QPushButton(QStringLiteral("旧"), &form);
    // Replacing a button with style 3 still hides the button, so neither of the two is visible.
    auto* replaced = new TMyButton1(3, hiddenButton);
    EXPECT_TRUE(hiddenButton->isHidden());
    EXPECT_TRUE(replaced->isHidden());

    // An exception in a handler ends in the standard error box.
    auto* failing = new TMyButton1(0, &form, QStringLiteral("坏"),
                                   [] { throw std::runtime_error("磁盘已满"); });
    // Click catches the handler's exception and passes its message to the dialog service as one
    // Error box.
    failing->Click();
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown()[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(dialogs.Shown()[0].text, QStringLiteral("磁盘已满"));
}

// The pointer may leave during a modal dialog without a leave event ever reaching the button.
// After the handler returns, the highlight must match where the pointer really is.
TEST(TMyButton1Test, AfterAModalDialogTheHighlightFollowsThePointer) {
    ScriptedDialogs dialogs;
    QWidget form;
    QDialog modal;
    auto* picture = new TMyButton1(0, &form, QStringLiteral("添加"),
                                   [&] { Dialogs::Current().ShowModal(&modal); });
    form.resize(300, 200);
    form.show();
    const QPoint inside = picture->mapToGlobal(picture->rect().center());
    // One pass keeps the pointer inside. The other moves it 500 px down and right, out of the
    // small form.
    for (const bool pointerStays : {true, false}) {
        Enter(picture);
        // While the dialog is open the pointer moves away (or not); the
        // button never hears of it.
        dialogs.QueueModal(
            [&](QDialog&) { QCursor::setPos(pointerStays ? inside : inside + QPoint(500, 500)); });
        picture->Click();
        EXPECT_EQ(picture->Highlighted(), pointerStays);
        // Puts the pointer outside and sends Leave, so the next pass starts unhighlighted.
        QCursor::setPos(inside + QPoint(500, 500));
        Leave(picture);
    }
}

TEST(TMyButton1Test, DefaultButtonTakesEnterFromItsWindow) {
    QDialog form;
    auto* layout = new QHBoxLayout(&form);
    auto* box = new QLineEdit(&form);
    layout->addWidget(box);
    int clicks = 0;
    auto* ok = new TMyButton1(0, &form, QStringLiteral("确定"), [&] { ++clicks; });
    layout->addWidget(ok);
    // As the default button it answers Return typed into another child of the same dialog.
    ok->SetDefault(true);
    form.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    // The dialog is still open after the Return, so the key clicked the button without closing the
    // window.
    EXPECT_TRUE(form.isVisible());
}

TEST(ToolbarTest, LiftOnHoverHomeOnPanelAndReleaseReportsThePicture) {
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* toolbar = new Toolbar(&form);
    layout->addWidget(toolbar);
    QStringList reported;
    // Builds one handler per caption. The handler copies the caption pointer and holds only
    // reported by reference.
    const auto report = [&](const char* caption) {
        return [&reported, caption] { reported << QString::fromUtf8(caption); };
    };
    QWidget* save = toolbar->Add(ToolKind::Save, QStringLiteral("保存"), report("保存"));
    QWidget* query = toolbar->Add(ToolKind::Query, QStringLiteral("查询"), report("查询"));
    QWidget* close = toolbar->Add(ToolKind::Close, QStringLiteral("关闭"), report("关闭"));
    form.show();
    ASSERT_EQ(toolbar->Count(), 3);

    // Entering a picture lifts it and leaves the others at home.
    Enter(query);
    EXPECT_TRUE(toolbar->PictureAt(1)->Lifted());
    EXPECT_FALSE(toolbar->PictureAt(0)->Lifted());
    QTest::mouseMove(save, QPoint(5, 5));
    // When the hover moves to another picture, the one lifted before goes back down.
    Enter(save);
    EXPECT_TRUE(toolbar->PictureAt(0)->Lifted());
    EXPECT_FALSE(toolbar->PictureAt(1)->Lifted());

    // Over the strip outside the pictures every picture goes home.
    QMouseEvent move(QEvent::MouseMove, QPointF(toolbar->width() - 3, 3),
                     toolbar->mapToGlobal(QPointF(toolbar->width() - 3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(toolbar, &move);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(toolbar->PictureAt(i)->Lifted());

    Enter(close);
    QTest::mousePress(close, Qt::LeftButton);
    // Pressing sends the lifted picture home. Nothing is reported until the release.
    EXPECT_FALSE(toolbar->PictureAt(2)->Lifted()); // pressed: back home
    EXPECT_TRUE(reported.isEmpty());
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_EQ(reported, QStringList{"关闭"});

    // Found by kind; a disabled picture does nothing.
    EXPECT_EQ(toolbar->Find(ToolKind::Query), query);
    EXPECT_EQ(toolbar->Find(ToolKind::Export), nullptr);
    query->setEnabled(false);
    // Trigger on a disabled picture runs no handler, so the list is unchanged.
    toolbar->Find(ToolKind::Query)->Trigger();
    EXPECT_EQ(reported, QStringList{"关闭"});
    toolbar->Find(ToolKind::Save)->Trigger();
    EXPECT_EQ(reported, (QStringList{"关闭", "保存"}));

    // Adds pictures until Toolbar::MaxPictures is reached, each Add returning its widget. One more
    // Add returns nullptr.
    for (int i = 3; i < Toolbar::MaxPictures; ++i)
        EXPECT_NE(toolbar->Add(ToolKind::Add, QStringLiteral("x"), {}), nullptr);
    EXPECT_EQ(toolbar->Add(ToolKind::Add, QStringLiteral("十一"), {}), nullptr);
}

// A form whose reset runs when it is shown.
class ResettingForm : public QDialog {
public:
    // Counts showEvent calls, so a script can see that the form was shown before it ran.
    int shows = 0;

protected:
    void showEvent(QShowEvent* event) override {
        ++shows;
        QDialog::showEvent(event);
    }
};

TEST(ScriptedDialogsTest, ShowModalRunsTheResetThenTheScriptAndNeverBlocks) {
    ResettingForm form;
    form.setWindowTitle(QStringLiteral("测试窗口"));
    {
        ScriptedDialogs dialogs;
        // With no script queued, ShowModal returns Rejected at once and leaves the form hidden.
        EXPECT_EQ(Dialogs::Current().ShowModal(&form), QDialog::Rejected); // no script
        EXPECT_FALSE(form.isVisible());

        int seenShows = -1;
        dialogs.QueueModal([&](QDialog& shown) {
            seenShows = static_cast<ResettingForm&>(shown).shows;
            EXPECT_TRUE(shown.isVisible());
            shown.accept();
        });
        EXPECT_EQ(Dialogs::Current().ShowModal(&form), QDialog::Accepted);
        // The count reaches 2 because the unscripted call above also showed the form once. The
        // scripted call showed it again before the script ran.
        EXPECT_EQ(seenShows, 2);
        // Answers are used in queue order. Once the queue is empty, Question returns false.
        dialogs.AnswerQuestions({true});
        EXPECT_TRUE(Dialogs::Current().Question(QStringLiteral("确认"), QStringLiteral("是否？")));
        EXPECT_FALSE(Dialogs::Current().Question(QStringLiteral("确认"), QStringLiteral("再问？")));
        dialogs.QueueOpenFile(QStringLiteral("/tmp/a.data"));
        // The queued path is returned once. After that the result is an empty QString.
        EXPECT_EQ(Dialogs::Current().OpenFile({}, {}, {}), QStringLiteral("/tmp/a.data"));
        EXPECT_EQ(Dialogs::Current().OpenFile({}, {}, {}), QString());
        // Every ShowModal call is recorded by class name, the unscripted one included. Texts holds
        // the two question texts.
        EXPECT_EQ(dialogs.ModalForms(), (QStringList{"QDialog", "QDialog"}));
        EXPECT_EQ(dialogs.Texts(), (QStringList{"是否？", "再问？"}));
        EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("测试窗口"));
    }
    // Once dialogs goes out of scope, Dialogs::Current() no longer refers to a ScriptedDialogs.
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(&Dialogs::Current()), nullptr);
}

} // namespace
