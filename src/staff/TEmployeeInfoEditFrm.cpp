/*
 * Builds the employee add/change dialog from a table of nine entry lines on PartyInfoEditFrm and
 * writes the result through EmployeeDao. ShowEmployeeEdit hands the grid row to the base before
 * the modal run. When the dialog stores, Store reads each line by its position in that table,
 * checks the record, and then either updates or inserts.
 */
#include "staff/TEmployeeInfoEditFrm.h"

#include "core/checks/PartyChecks.h"
#include "core/entry/EntryValues.h"
#include "dao/EmployeeDao.h"
#include "shell/Dialogs.h"

namespace {

// The lines in the order of the employee grid's columns.
enum { Name, Type, EMail, MSN, QQ, WangWang, Phone, Salary, Rem };

} // namespace

// Each entry gives a caption and a field name, with an optional kind and key filter. The key
// filters limit what may be typed: digits for QQ and phone, numbers for the salary. The enum above
// follows this order, so moving a line here means moving its enum value too.
TEmployeeInfoEditFrm::TEmployeeInfoEditFrm(QWidget* parent)
    : PartyInfoEditFrm(
          {
              {tr("客服名称:"), QStringLiteral("EmployeeName")},
              {tr("客服类型:"), QStringLiteral("EmployeeType"), Kind::Codes, std::nullopt,
               QStringLiteral("EmployeeType")},
              {tr("电子邮箱:"), QStringLiteral("EMail"), Kind::Text, KeyFilter::EMail},
              {tr("MSN号:"), QStringLiteral("MSN"), Kind::Text, KeyFilter::EMail},
              {tr("QQ号:"), QStringLiteral("QQ"), Kind::Text, KeyFilter::Digit},
              {tr("旺旺号:"), QStringLiteral("WangWang")},
              {tr("手机号:"), QStringLiteral("Phone"), Kind::Text, KeyFilter::Digit},
              {tr("底薪:"), QStringLiteral("Salary"), Kind::Text, KeyFilter::Number},
              {tr("备注:"), QStringLiteral("Rem"), Kind::Memo},
          },
          {tr("增加客服信息"), tr("修改客服信息")}, parent) {}

int TEmployeeInfoEditFrm::ShowEmployeeEdit(const QSqlRecord& gridRow) {
    SetGridRow(gridRow);
    return Dialogs::Current().ShowModal(this);
}

// Returns -1 with the error text set when the check fails. Otherwise it returns the id of the
// stored row: the row's own id on a change, or the database's new id on an add. RowVersion travels
// with the record into the update.
qint64 TEmployeeInfoEditFrm::Store(QString& error) {
    EmployeeInfo info;
    info.Id = RowId();
    info.RowVersion = RowVersion();
    info.EmployeeName = Text(Name);
    info.EmployeeType = CodeId(Type);
    info.EMail = Text(EMail);
    info.MSN = Text(MSN);
    info.QQ = Text(QQ);
    info.WangWang = Text(WangWang);
    info.Phone = Text(Phone);
    info.Salary = AmountOr(Text(Salary));
    info.Rem = Text(Rem);
    error = EmployeeInfoError(info);
    if (!error.isEmpty())
        return -1;
    EmployeeDao dao;
    if (IsChangeMode()) {
        dao.UpdateEmployee(info);
        return info.Id;
    }
    dao.InsertEmployee(info);
    return dao.LastInsertId();
}
