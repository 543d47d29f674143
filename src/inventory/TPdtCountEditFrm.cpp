/*
 * Dialog that corrects one stock row. ShowCountEdit loads the row's id, code, specification
 * string, count and price, fills the boxes and a TQryFrm with the product's style groups already
 * chosen, and runs modally. ConfirmClicked checks the input and writes a PdtStockDao::Correction.
 * Because the text each box first showed is kept, a box the user leaves alone passes the exact
 * stored value on rather than its rounded display. The specification may change only when the old
 * one is unused in sales, and moving onto a variant that already has stock asks before replacing
 * it.
 */
#include "inventory/TPdtCountEditFrm.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/PdtStyleDao.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/FormLayouts.h"
#include "shell/TMyButton1.h"
#include "shell/TQryFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TPdtCountEditFrm::TPdtCountEditFrm(QWidget* parent) : QDialog(parent), qry_(new TQryFrm(this)) {
    setWindowTitle(tr("库存信息修改"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(8);
    auto* header = new QLabel(tr("库存信息修改"), this);
    header->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: #20448E; }"));
    column->addWidget(header);
    // Product, code and one list per group, no "不限": the row's variant.
    qry_->SetupQryFrm({}, {}, false, false, false);
    column->addWidget(qry_);

    fields_ = new EntryPanel(QString(), this, 1);
    count_ = fields_->AddAmount(tr("库存数量："));
    cost_ = fields_->AddAmount(tr("当前成本："));
    column->addWidget(fields_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    confirm_ = new TMyButton1(0, this, tr("确定"), [this] { ConfirmClicked(); });
    cancel_ = new TMyButton1(0, this, tr("取消"), [this] { reject(); });
    confirm_->SetDefault(true);
    buttons->addWidget(confirm_);
    buttons->addSpacing(20);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    // A height of 0 is raised to the layout's minimum, so the dialog starts as short as its
    // contents allow.
    resize(480, 0);
}

int TPdtCountEditFrm::ShowCountEdit(const QSqlRecord& row) {
    id_ = row.value(QStringLiteral("Id")).toLongLong();
    code_ = row.value(QStringLiteral("PdtCode")).toString();
    oldStyle_ = row.value(QStringLiteral("PdtStyleString")).toString();
    count0_ = row.value(QStringLiteral("Count")).toDouble();
    price0_ = row.value(QStringLiteral("Price")).toDouble();
    // These texts are kept so that Figure can tell an untouched box from an edited one.
    shownCount_ = GeneralText(count0_);
    shownCost_ = ShortDecimalText(price0_);
    count_->setText(shownCount_);
    cost_->setText(shownCost_);
    // When the cost is hidden the box still holds shownCost_, so Figure passes price0_ on and the
    // stored cost is written back unchanged.
    fields_->SetFieldShown(cost_, CommonInfo::Instance().Login().Has(Permission::ShowCost));

    PdtDefineInfo product;
    product.PdtCode = code_;
    product.Pdt_Name = row.value(QStringLiteral("PdtName")).toString();
    product.SortFlg = false;
    product.Styles = PdtStyleDao().GetPdtStyles(code_);
    // "3:12,5:20": group 3 has value 12 chosen, group 5 value 20.
    QList<qint64> groups;
    QList<qint64> values;
    // A pair without a colon gets an empty value part, which toLongLong reads as 0.
    for (const QString& pair : oldStyle_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        groups << pair.section(QLatin1Char(':'), 0, 0).toLongLong();
        values << pair.section(QLatin1Char(':'), 1, 1).toLongLong();
    }
    // The last argument is the number of parsed groups, which matches the length of both lists.
    qry_->SetQryProduct(&product, false, groups, values, static_cast<int>(groups.size()));
    RelayoutEntryForm(this);
    count_->setFocus();
    count_->selectAll();
    // The caller compares the result with QDialog::Accepted to decide which specification to
    // reselect.
    return Dialogs::Current().ShowModal(this);
}

std::optional<double> TPdtCountEditFrm::Figure(const QLineEdit* box, const QString& shown,
                                               double value, const QString& name) {
    // Example: a stored cost the box shows rounded is written back unrounded, because the
    // unchanged text maps to the stored value. The typed text is trimmed before the comparison,
    // but the kept text is not.
    if (box->text().trimmed() == shown)
        return value;
    const std::optional<double> number = ParseAmount(box->text());
    if (!number)
        Dialogs::Current().Error(Dialogs::DefaultTitle(), tr("%1不是有效的数字!").arg(name));
    return number;
}

void TPdtCountEditFrm::ConfirmClicked() {
    const QString style = qry_->GetChosenStyleString();
    // This runs before the every-group check, and it looks at whether the old specification is
    // used in sales, not the new one.
    if (style != oldStyle_ && finance_.IsPdtStyleUsed(code_, oldStyle_)) {
        Dialogs::Warn(tr("同一商品编码并包含此规格型号的商品已经在销售中使用,"
                         "所以不能对规格进行变更,只能新添加!"));
        return;
    }
    if (!qry_->AllStylesChosen()) {
        Dialogs::Warn(Messages::ChooseEveryStyle());
        return;
    }
    // Empty boxes get their own message before any parsing is tried.
    if (count_->text().trimmed().isEmpty()) {
        Dialogs::Warn(tr("库存数量不能为空!"));
        return;
    }
    if (cost_->text().trimmed().isEmpty()) {
        Dialogs::Warn(tr("成本不能为空!"));
        return;
    }
    const std::optional<double> count = Figure(count_, shownCount_, count0_, tr("库存数量"));
    if (!count)
        return;
    const std::optional<double> price = Figure(cost_, shownCost_, price0_, tr("当前成本"));
    if (!price)
        return;
    // The correction would replace the other row of that variant; its stock
    // would be gone, so the user decides.
    if (style != oldStyle_ && counts_.IsPairInStock(code_, style, id_) &&
        !Dialogs::Current().Question(tr("确认修改"), tr("此规格的商品已有库存记录,修改后将以本次的"
                                                        "数量和成本取代它,确定修改吗?")))
        return;

    PdtStockDao::Correction correction;
    correction.Id = id_;
    correction.PdtCode = code_;
    correction.PdtStyleString = style;
    correction.PdtStyleStringName = qry_->GetChosenStyleName();
    correction.PdtCount = *count;
    correction.PdtPrice = *price;
    correction.OperatorId = CommonInfo::Instance().Login().UserId;
    stock_.UpdatePdtCount(correction);
    // Kept so that the listing can reselect the row under the specification it now has.
    savedStyle_ = style;
    Dialogs::Info(tr("修改成功!"));
    accept();
}
