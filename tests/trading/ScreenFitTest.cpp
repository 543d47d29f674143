/*
 * Checks that ScreenFit keeps forms inside the primary screen's available area. Input fields are
 * capped at ScreenFit::MaxFieldWidth, and windows larger than the area are shrunk and moved onto
 * it. Area() reads the available geometry anew on each call.
 */
#include "TradingFormsFixture.h"

#include "dao/BaseDao.h"
#include "shell/ScreenFit.h"
#include "trading/TTradeDocFrm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class ScreenFitTest : public TradingFormsFixture {
protected:
    void SetUp() override {
        // Install runs before the fixture's SetUp, so it already applies to whatever that SetUp
        // shows.
        ScreenFit::Install();
        TradingFormsFixture::SetUp();
    }
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(ScreenFitTest, AVeryLongClientNameDoesNotWidenTheSalesForm) {
    const QString longName = QString(300, QChar(0x5BA2)); // 300 × "客"
    BaseDao().InsertRecord(QStringLiteral("ClientInfo"),
                           {QStringLiteral("ClientName"), QStringLiteral("Phone")},
                           {longName, QStringLiteral("13800000000")});
    TSaleDocFrm& form = Sell();
    form.show(); // refills the client list
    QComboBox* clients = form.PartyList();
    // The new client is expected last in the list, and the assertion below checks this before any
    // width is measured.
    const int last = clients->count() - 1;
    ASSERT_TRUE(clients->itemText(last).startsWith(longName));
    clients->setCurrentIndex(last);
    form.adjustSize();
    // This is the width with the long name selected; later it is compared with the width once the
    // client is gone.
    const int widthWithLongName = form.width();

    // The combo box itself stays within the field limit, however long its item.
    EXPECT_LE(clients->width(), ScreenFit::MaxFieldWidth);
    EXPECT_TRUE(Area().contains(form.frameGeometry().topLeft()));
    // Without that client the form is exactly as wide.
    BaseDao().ExecSql(
        SqlStatement(QStringLiteral("delete from ClientInfo where ClientName = ?;"), {longName}));
    // Showing again refills the list, now without the deleted name.
    form.hide();
    form.show();
    form.adjustSize();
    EXPECT_EQ(form.width(), widthWithLongName);
    form.hide();
    // The client is added back so the tooltip can be compared with the long item.
    BaseDao().InsertRecord(QStringLiteral("ClientInfo"),
                           {QStringLiteral("ClientName"), QStringLiteral("Phone")},
                           {longName, QStringLiteral("13800000000")});
    form.show();
    clients->setCurrentIndex(clients->count() - 1);
    // The whole name stays readable in the tooltip.
    EXPECT_EQ(clients->toolTip(), clients->itemText(last));
    // A line edit may exceed MaxFieldWidth only where its own minimum width is larger, which the
    // std::max allows.
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        EXPECT_LE(box->maximumWidth(), std::max(ScreenFit::MaxFieldWidth, box->minimumWidth()));
}

TEST_F(ScreenFitTest, AWindowLargerThanTheScreenIsShrunkAndMovedOntoIt) {
    QWidget big;
    // The window is 900 by 700 pixels larger than the area and starts 50 pixels short of its right
    // edge, so most of it lies off the screen.
    big.resize(Area().width() + 900, Area().height() + 700);
    big.move(Area().right() - 50, Area().top() + 40);
    big.show();
    EXPECT_LE(big.frameGeometry().width(), Area().width());
    EXPECT_LE(big.frameGeometry().height(), Area().height());
    // After showing, the whole frame, not just its corner, lies inside the area.
    EXPECT_TRUE(Area().contains(big.frameGeometry()));
    // A field the form fixed wider than the limit keeps its width.
    QLineEdit wide(&big);
    wide.setMinimumWidth(ScreenFit::MaxFieldWidth + 100);
    // LimitField never sets a maximum below the field's minimum, so MaxFieldWidth + 100 stays the
    // maximum.
    ScreenFit::LimitField(&wide);
    EXPECT_EQ(wide.maximumWidth(), ScreenFit::MaxFieldWidth + 100);
}

} // namespace
