#include "shell/KeyFilterValidator.h"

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
    QLineEdit mail;
    SetKeyFilter(&mail, KeyFilter::EMail);
    Type(mail, QStringLiteral("li na@shop.cn"));
    EXPECT_EQ(mail.text(), QStringLiteral("lina@shop.cn"));
    Paste(mail, QStringLiteral("张三"));
    EXPECT_EQ(mail.text(), QStringLiteral("lina@shop.cn"));

    QLineEdit phone;
    SetKeyFilter(&phone, KeyFilter::Phone);
    Paste(phone, QStringLiteral("0571-8888 6666"));
    EXPECT_EQ(phone.text(), QString());
    Type(phone, QStringLiteral("0571-88a"));
    EXPECT_EQ(phone.text(), QStringLiteral("0571-88"));

    QLineEdit shown;
    shown.setText(QStringLiteral("只读"));
    SetKeyFilter(&shown, KeyFilter::ReadOnly);
    EXPECT_TRUE(shown.isReadOnly());
    shown.setCursorPosition(2);
    Type(shown, QStringLiteral("x"));
    Paste(shown, QStringLiteral("y"));
    EXPECT_EQ(shown.text(), QStringLiteral("只读"));
}

} // namespace
