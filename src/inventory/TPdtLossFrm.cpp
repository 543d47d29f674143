#include "inventory/TPdtLossFrm.h"

TPdtLossFrm::TPdtLossFrm(QWidget* parent)
    : StockMoveForm(
          Kind::Loss,
          {QStringLiteral("库存损耗"),
           {{QStringLiteral("提示1："),
             QStringLiteral("库存损耗为因为自然条件或其他不可抗拒原因造成商品的损失。")},
            {QStringLiteral("提示2："), QStringLiteral("损耗操作之后总资产减少量为损耗总成本。"
                                                       "库存量减少损量耗数量。")}},
           QStringLiteral("损耗数量"),
           QStringLiteral("损耗总成本:"),
           QStringLiteral("损耗日期:"),
           QStringLiteral("保存成功!")},
          parent) {}
