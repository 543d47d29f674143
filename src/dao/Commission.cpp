/*
 * Picks a commission formula from the method's short name and rounds the result to cents.
 */
#include "dao/Commission.h"

#include "dao/Money.h"

namespace Commission {

double CommissionOf(const QString& methodShortName, double ratePercent, double amountPerPiece,
                    double pieces, double sellAmount) {
    if (methodShortName == ByPdtCount)
        return RoundMoney(amountPerPiece * pieces);
    // For example, rate 3 on sales of 1000 gives 0.03 × 1000 = 30.
    if (methodShortName == BySellAmount)
        return RoundMoney(ratePercent * 0.01 * sellAmount);
    return 0;
}

} // namespace Commission
