#include "dao/LoginThrottle.h"
#include "dao/SysDao.h"
#include "support/DbTest.h"

#include <QDateTime>

namespace {

// The seeded administrator "Admin" (no password until a test gives one, so
// wrong tries need no hashing), and a clock the test moves.
class LoginThrottleTest : public DbTest {
protected:
    LoginThrottle Throttle() {
        return LoginThrottle([this] { return now; });
    }
    LoginThrottle::Attempt Try(const QString& name, const QString& password) {
        LoginInfo info;
        return Throttle().Login(name, password, info);
    }
    void Wait(int seconds) { now = now.addSecs(seconds); }

    QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    const QString admin = QStringLiteral("Admin");
    QString right; // the account has no password
    const QString wrong = QStringLiteral("guess");
};

TEST_F(LoginThrottleTest, AfterFiveFailuresEachTryWaitsLongerUpToAMinute) {
    right = QStringLiteral("Secret7");
    SysDao().SetLoginPassword(1, right);
    for (int i = 1; i <= 4; ++i) {
        const LoginThrottle::Attempt attempt = Try(admin, wrong);
        EXPECT_EQ(attempt.Outcome, LoginThrottle::Refused) << i;
        EXPECT_EQ(attempt.WaitSeconds, 0) << i;
    }
    // The fifth failure within the quarter hour: 1 s, then 2, 4, ... at most 60.
    const int waits[] = {1, 2, 4, 8, 16, 32, 60, 60};
    for (int wait : waits) {
        const LoginThrottle::Attempt attempt = Try(admin, wrong);
        ASSERT_EQ(attempt.Outcome, LoginThrottle::Refused);
        EXPECT_EQ(attempt.WaitSeconds, wait);
        // While waiting, not even the right password is checked, and nothing counts.
        Wait(wait - 1);
        const LoginThrottle::Attempt early = Try(admin, right);
        EXPECT_EQ(early.Outcome, LoginThrottle::Waiting);
        EXPECT_EQ(early.WaitSeconds, 1);
        EXPECT_EQ(Throttle().WaitSeconds(admin), 1);
        Wait(1);
        EXPECT_EQ(Throttle().WaitSeconds(admin), 0);
    }
    // Once the wait is over the right password gets in and the count starts again.
    EXPECT_EQ(Try(admin, right).Outcome, LoginThrottle::Accepted);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Try(admin, wrong).WaitSeconds, 0) << i;
    EXPECT_EQ(Try(admin, wrong).WaitSeconds, 1);
}

TEST_F(LoginThrottleTest, AnUnknownNameIsAnsweredAndCountedLikeAWrongPassword) {
    const QString stranger = QStringLiteral("nobody");
    for (int i = 1; i <= 5; ++i) {
        const LoginThrottle::Attempt unknown = Try(stranger, wrong);
        const LoginThrottle::Attempt known = Try(admin, wrong);
        EXPECT_EQ(unknown.Outcome, known.Outcome) << i;
        EXPECT_EQ(unknown.WaitSeconds, known.WaitSeconds) << i;
    }
    EXPECT_EQ(Throttle().WaitSeconds(stranger), 1);
    // Names are counted apart: another one is not held up.
    EXPECT_EQ(Throttle().WaitSeconds(QStringLiteral("admin")), 0);
}

TEST_F(LoginThrottleTest, OnlyFailuresOfTheLastQuarterHourCount) {
    for (int i = 0; i < 4; ++i)
        Try(admin, wrong);
    Wait(LoginThrottle::WindowSeconds); // the four are over a quarter hour old
    EXPECT_EQ(Try(admin, wrong).WaitSeconds, 0);
    for (int i = 0; i < 3; ++i) {
        Wait(60);
        EXPECT_EQ(Try(admin, wrong).WaitSeconds, 0);
    }
    Wait(60);
    EXPECT_EQ(Try(admin, wrong).WaitSeconds, 1);
}

TEST_F(LoginThrottleTest, TheCountLivesInTheDatabaseForEveryWorkstation) {
    for (int i = 0; i < 6; ++i) {
        Wait(5);
        Try(admin, wrong);
    }
    // Another workstation (another throttle, the same database) sees the wait.
    EXPECT_EQ(LoginThrottle([this] { return now; }).WaitSeconds(admin), 2);
    EXPECT_TRUE(Value(QStringLiteral("select SettingValue from SysSetting where SettingType = "
                                     "'LoginFailures:Admin'"))
                    .isValid());
    // A success removes the name's row; names given up long ago are swept.
    Try(QStringLiteral("typo"), wrong);
    Wait(2);
    EXPECT_EQ(Try(admin, right).Outcome, LoginThrottle::Accepted);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from SysSetting where SettingType like "
                                   "'LoginFailures:%'"))
                  .toInt(),
              1);
    Wait(LoginThrottle::WindowSeconds + 1);
    Try(QStringLiteral("other"), wrong);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from SysSetting where SettingType like "
                                   "'LoginFailures:%'"))
                  .toInt(),
              1);
    EXPECT_EQ(Value(QStringLiteral("select SettingType from SysSetting where "
                                   "SettingType like 'LoginFailures:%'"))
                  .toString(),
              QStringLiteral("LoginFailures:other"));
}

TEST_F(LoginThrottleTest, AClockSetBackNeverLengthensTheWait) {
    for (int i = 0; i < 5; ++i)
        Try(admin, wrong);
    Wait(1);
    Try(admin, wrong);
    // An hour back the failures lie "ahead": still the two seconds, not an hour.
    Wait(-3600);
    EXPECT_EQ(Throttle().WaitSeconds(admin), 2);
    Wait(3602);
    EXPECT_EQ(Throttle().WaitSeconds(admin), 0);
}

TEST(LoginThrottleWaits, DoublingFromTheFifthFailureStopsAtSixtySeconds) {
    const int expected[] = {0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 60, 60, 60};
    for (int failures = 0; failures < static_cast<int>(std::size(expected)); ++failures)
        EXPECT_EQ(LoginThrottle::WaitAfter(failures), expected[failures]) << failures;
    EXPECT_EQ(LoginThrottle::WaitAfter(1000), 60);
}

} // namespace
