#pragma once

#include <QString>

// A salesperson's commission for a month. The method is a "SalaryAddType"
// code recognised by its ShortName: "ByPdtCount" pays `amountPerPiece` for
// each piece sold, "BySellAmount" pays `ratePercent` percent of the sales
// amount, any other method pays nothing. The result is rounded to cents.
namespace Commission {

inline const QString ByPdtCount = QStringLiteral("ByPdtCount");
inline const QString BySellAmount = QStringLiteral("BySellAmount");

double CommissionOf(const QString& methodShortName, double ratePercent, double amountPerPiece,
                    double pieces, double sellAmount);

} // namespace Commission
