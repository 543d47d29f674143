#pragma once

#include "dao/BaseDao.h"
#include "dao/OpeningCashInfo.h"

#include <optional>

#include <QDate>

// The books as administrators keep them: the opening cash of the balance
// sheet's money, and the period close. Closing, reopening and changing the
// opening cash are acts of an administrator (a system user of the
// administrators' group); each runs in one transaction with its entry in the
// operation log. Refusals throw DbError with the reason in Chinese.
class BooksDao : public BaseDao {
public:
    OpeningCashInfo GetOpeningCash();
    // Refused while any month is closed: the closed months' balance sheets
    // would change with it. With `seen` (what the form read), refused as stale
    // when another workstation saved another opening cash since.
    void SetOpeningCash(const OpeningCashInfo& info, qint64 userId,
                        const std::optional<OpeningCashInfo>& seen = {});

    // The month end the books are closed through; invalid when none is closed.
    QDate ClosedThrough();
    // The same, read through another data-access object (the postings').
    static QDate ReadClosedThrough(BaseDao& dao);

    // Closes the books through the end of `month`'s month: nothing dated up
    // to that day can be booked any more. The month must be over by `today`
    // and later than the months already closed.
    void CloseThrough(const QDate& month, qint64 userId, const QDate& today = QDate::currentDate());
    // Reopens `month`'s month and every month after it: the books stay
    // closed through the end of the month before.
    void ReopenFrom(const QDate& month, qint64 userId);

    // Whether a posting may take a stock count below 0 ("允许负库存"; on
    // unless an administrator turned it off).
    bool AllowsNegativeStock();
    static bool ReadAllowsNegativeStock(BaseDao& dao);
    void SetAllowNegativeStock(bool allow, qint64 userId);

    // "2025-03-31" or "未结账".
    static QString ClosedText(const QDate& closedThrough);
    // "1000.00（2025-01-01）" or "1000.00（账簿开始）".
    static QString OpeningCashText(const OpeningCashInfo& info);

private:
    void RequireAdministrator(qint64 userId);
    void WriteSetting(const QString& key, const QString& value);
    void SetClosedThrough(const QDate& closedThrough, qint64 userId, const QString& kind);
};
