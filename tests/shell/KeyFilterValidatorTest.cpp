#include "shell/KeyFilterValidator.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

void Type(QLineEdit& box, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

void Press(QWidget& widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

// A window that counts the keys its box passed on (Enter, once the box is done).
class KeyCatcher : public QWidget {
public:
    int Keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++Keys; }
};

// As the user pastes: Ctrl+V.
void Paste(QLineEdit& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&box, &press);
}

TEST(KeyFilterValidator, AmountBoxTakesKeysAndPastesByTheSameRule) {
    QLineEdit box;
    SetKeyFilter(&box, KeyFilter::Number);
    box.setText(QStringLiteral("12.34"));

    box.setCursorPosition(5);
    Type(box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral("12.34"));
    box.setCursorPosition(2);
    Type(box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral("125.34"));

    // A refused paste changes nothing at all.
    box.setCursorPosition(6);
    Paste(box, QStringLiteral("9"));
    EXPECT_EQ(box.text(), QStringLiteral("125.34"));
    box.clear();
    Paste(box, QStringLiteral("12,50"));
    EXPECT_EQ(box.text(), QString());
    Paste(box, QStringLiteral("-1234.5"));
    EXPECT_EQ(box.text(), QStringLiteral("-1234.5"));

    // Typing over a selection is judged on the text it leaves.
    box.setText(QStringLiteral("12.34"));
    box.setSelection(3, 2);
    Type(box, QStringLiteral("5"));
    EXPECT_EQ(box.text(), QStringLiteral("12.5"));
}

TEST(KeyFilterValidator, CharacterFiltersAndReadOnlyBoxes) {
    ScriptedDialogs dialogs;
    QLineEdit mail;
    SetKeyFilter(&mail, KeyFilter::EMail);
    Type(mail, QStringLiteral("lina@shop.cn"));
    EXPECT_EQ(mail.text(), QStringLiteral("lina@shop.cn"));
    Paste(mail, QStringLiteral("张三"));
    EXPECT_EQ(mail.text(), QStringLiteral("lina@shop.cn"));

    QLineEdit phone;
    SetKeyFilter(&phone, KeyFilter::Phone);
    Paste(phone, QStringLiteral("0571-8888 6666"));
    EXPECT_EQ(phone.text(), QString());
    Type(phone, QStringLiteral("0571-88a"));
    EXPECT_EQ(phone.text(), QStringLiteral("0571-88"));
    // Each refusal was told, none in a box to close.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Refusal).size(), 3);
    EXPECT_TRUE(dialogs.Texts().isEmpty());

    QLineEdit shown;
    shown.setText(QStringLiteral("只读"));
    SetKeyFilter(&shown, KeyFilter::ReadOnly);
    EXPECT_TRUE(shown.isReadOnly());
    shown.setCursorPosition(2);
    Type(shown, QStringLiteral("x"));
    Paste(shown, QStringLiteral("y"));
    EXPECT_EQ(shown.text(), QStringLiteral("只读"));
}

// A refused key is told (a beep and the hint) and the box waits: what is
// typed after it never joins the text before it.
TEST(KeyFilterValidator, ARefusedKeyIsToldAndWhatFollowsIsNotJoinedOn) {
    struct Case {
        KeyFilter filter;
        const char* typed;
        const char* left;
        int refusals;
        const char* firstHint; // the start of the first refusal's hint
    } const cases[] = {
        {KeyFilter::Number, "3x0.5", "3", 4, "不能输入“x”：这里只能输入数字"},
        {KeyFilter::Number, "12.345", "12.34", 1, "不能输入“5”：这里只能输入数字"},
        {KeyFilter::Number, "1-2", "1", 2, "不能输入“-”"},
        {KeyFilter::Digit, "10a0", "10", 2, "不能输入“a”：这里只能输入数字0-9"},
        {KeyFilter::Phone, "0571 8888", "0571", 5, "不能输入“ ”：这里只能输入数字和“-”"},
        {KeyFilter::EMail, "li na@shop.cn", "li", 11, "不能输入“ ”：这里只能输入英文字母"},
        {KeyFilter::Number, "2.5", "2.5", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogs dialogs;
        QLineEdit box;
        SetKeyFilter(&box, c.filter);
        Type(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.left));
        const QStringList hints = dialogs.Texts(ScriptedDialogs::Kind::Refusal);
        ASSERT_EQ(hints.size(), c.refusals);
        if (c.refusals > 0) {
            EXPECT_TRUE(hints.front().startsWith(QString::fromUtf8(c.firstHint)))
                << hints.front().toStdString();
            // The box tells that it waits.
            EXPECT_TRUE(hints.back().contains(QStringLiteral("后面的输入不会接上去")));
        }
    }
}

TEST(KeyFilterValidator, AWaitingBoxPassesNoEnterUntilTheUserCorrectsIt) {
    ScriptedDialogs dialogs;
    KeyCatcher window;
    auto* box = new QLineEdit(&window);
    SetKeyFilter(box, KeyFilter::Number);

    Type(*box, QStringLiteral("3x"));
    // Enter would save "3": refused while the box waits.
    Press(*box, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(window.Keys, 0);
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Refusal).size(), 2);

    // Backspace corrects and ends the wait: typing goes on.
    Press(*box, Qt::Key_Backspace, QStringLiteral("\b"));
    Type(*box, QStringLiteral("30.5"));
    EXPECT_EQ(box->text(), QStringLiteral("30.5"));
    Press(*box, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(window.Keys, 1);

    // A caret key ends it too; a text the form sets as well.
    Type(*box, QStringLiteral("y"));
    Press(*box, Qt::Key_End);
    Type(*box, QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("30.55"));
    Type(*box, QStringLiteral("z"));
    box->setText(QStringLiteral("1"));
    Type(*box, QStringLiteral("2"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));

    // A refused paste changes nothing, is told, and typing goes on.
    dialogs.Clear();
    Paste(*box, QStringLiteral("3x0.5"));
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Refusal).size(), 1);
    Type(*box, QStringLiteral("3"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
}

} // namespace
