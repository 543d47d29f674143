/*
 * Gives StockMoveForm the loss kind, booked at the current cost, with two hints and the shared
 * Messages::Saved text as its success message.
 */
#include "inventory/TPdtLossFrm.h"

#include "core/messages/Messages.h"

TPdtLossFrm::TPdtLossFrm(QWidget* parent)
    : StockMoveForm(
          Kind::Loss,
          {tr("库存损耗"),
           {{tr("提示1："), tr("库存损耗为因为自然条件或其他不可抗拒原因造成商品的损失。")},
            {tr("提示2："), tr("损耗操作之后总资产减少量为损耗总成本。"
                               "库存量减少损量耗数量。")}},
           tr("损耗数量"),
           tr("损耗总成本:"),
           tr("损耗日期:"),
           Messages::Saved()},
          parent) {}
