/*
 * Entry form for one product variant's retail price, minimum stock, reorder count and barcode,
 * built on StockEntryForm, which handles choosing the product and its styles. Choosing a product,
 * changing a style or resetting calls ShowSetting, which reads the stored setting for the product
 * code and style string and fills the four boxes. Save parses the three number boxes, each of
 * which may be left empty, checks that a reorder count comes with a minimum, and hands the setting
 * to dao_.Write through Post. The in-store barcode button runs the DAO under Dialogs::Guard and
 * then reloads the shown setting.
 */
#include "catalogue/TVariantSettingFrm.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/TQryFrm.h"

#include <QLineEdit>
#include <QPushButton>

TVariantSettingFrm::TVariantSettingFrm(QWidget* parent)
    : StockEntryForm(tr("零售价与库存预警设置"),
                     {{tr("提示1："), tr("零售价为销售录入时的默认价格，销售时仍可修改。")},
                      {tr("提示2："), tr("库存不高于最低库存的商品列入“库存预警”，"
                                         "建议订货量补足到最低库存加补货数量。")},
                      {tr("提示3："), tr("留空表示不设置。")},
                      {tr("提示4："), tr("条码可为EAN-13、EAN-8、UPC-A或Code 128；"
                                         "在左侧筛选框扫描条码即选中该商品规格。")}},
                     parent) {
    auto* panel = new EntryPanel(tr("零售价与库存预警"), this);
    price_ = panel->AddAmount(tr("零售价："));
    minimum_ = panel->AddAmount(tr("最低库存："));
    reorder_ = panel->AddAmount(tr("补货数量："));
    barcode_ = new QLineEdit(panel);
    // The barcode box accepts at most 64 characters.
    barcode_->setMaxLength(64);
    panel->AddField(tr("条码："), barcode_);
    inStore_ = new QPushButton(tr("生成店内条码"), panel);
    // Not an auto-default button, so Enter in a box does not press it.
    inStore_->setAutoDefault(false);
    inStore_->setToolTip(tr("为所有没有条码的商品规格生成店内EAN-13条码（前缀20）"));
    panel->AddRow(inStore_, Qt::AlignLeft);
    connect(inStore_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { AssignInStoreBarcodes(); }); });
    LayOut(panel, {});
    Watch({price_, minimum_, reorder_, barcode_});
}

void TVariantSettingFrm::AssignInStoreBarcodes() {
    const int count = dao_.AssignInStoreBarcodes();
    // Reloaded so a barcode just given to the chosen variant appears in its box.
    ShowSetting();
    // A count of 0 means every variant already had a barcode; otherwise, for example, 12 gives the
    // message for 12 variants.
    Dialogs::Info(count == 0 ? tr("所有商品规格都已有条码。")
                             : tr("已为%1个商品规格生成店内条码。").arg(count));
}

void TVariantSettingFrm::ResetEntry() {
    // The product is reset first, so ShowSetting then finds no complete choice and leaves the
    // boxes empty.
    ResetProduct();
    ShowSetting();
}

void TVariantSettingFrm::ShowSetting() {
    // Boxes are emptied first, so when SortFlg is set or a style is still unchosen they stay
    // empty.
    for (QLineEdit* box : {price_, minimum_, reorder_, barcode_})
        box->clear();
    if (Product().SortFlg || !Qry()->AllStylesChosen())
        return;
    const VariantSetting setting = dao_.Read(Product().PdtCode, StyleString());
    if (setting.RetailPrice)
        price_->setText(MoneyText(*setting.RetailPrice));
    if (setting.MinCount)
        minimum_->setText(GeneralText(*setting.MinCount));
    // A reorder count of 0 is shown as an empty box, the same as one never set, since Save stores
    // an empty box as 0.
    if (setting.ReorderCount != 0)
        reorder_->setText(GeneralText(setting.ReorderCount));
    if (setting.Barcode)
        barcode_->setText(*setting.Barcode);
}

bool TVariantSettingFrm::Optional(const QLineEdit* box, const QString& name,
                                  std::optional<double>& value) {
    // Reset first so an empty box yields no value even when the optional held one.
    value.reset();
    if (box->text().trimmed().isEmpty())
        return true;
    // Number gives no value for text that is not a number, which makes this return false.
    value = Number(box, name);
    return value.has_value();
}

void TVariantSettingFrm::Save() {
    if (!CheckProduct())
        return;
    VariantSetting setting;
    setting.PdtCode = Product().PdtCode;
    setting.PdtStyleString = StyleString();
    std::optional<double> reorder;
    // Stops at the first box that fails, so later boxes are not parsed and no further message
    // shows.
    if (!Optional(price_, tr("零售价"), setting.RetailPrice) ||
        !Optional(minimum_, tr("最低库存"), setting.MinCount) ||
        !Optional(reorder_, tr("补货数量"), reorder))
        return;
    // An empty reorder box is stored as 0.
    setting.ReorderCount = reorder.value_or(0);
    // Checked and refused by the ledger, with the reason (check digit, holder).
    if (!barcode_->text().trimmed().isEmpty())
        setting.Barcode = barcode_->text();
    // A reorder count needs a minimum: reorder 5 with an empty minimum is refused, while a minimum
    // alone is accepted.
    if (!Check(!reorder || setting.MinCount, tr("设置补货数量时请同时设置最低库存!")))
        return;
    // The ledger's own checks refuse a negative or too large value with the reason.
    Post([&] { dao_.Write(setting); }, Messages::Saved());
}
