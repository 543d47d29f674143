// Manual look at the five chart forms (not part of the test run):
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/statistics/chart_forms_demo [<dir>]
// With a folder, each form is shown at 1366x768 and grabbed into <dir>/<class>.png
// (and an empty year into <class>-empty.png); without one, the forms open one
// after the other. A catalogue of 30 products with long names, sales of every
// month of the current year from every client source, and stock rows.
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/SqlDialect.h"
#include "dao/Transaction.h"
#include "shell/AppStyle.h"
#include "shell/QtDialogs.h"
#include "shell/TPdtTreeFrm.h"
#include "statistics/TPdtCountChartFrm.h"
#include "statistics/TPdtSellByClientTypeFrm.h"
#include "statistics/TPdtSellByDateFrm.h"
#include "statistics/TPdtSellByPdtCodeFrm.h"
#include "statistics/TProfitByDateFrm.h"
#include "statistics/YearChartForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

// Everything is inserted in one transaction. The fixed seed 7 yields the same products, prices and
// sales on each run, so grabs from different runs compare.
void BuildShop() {
    BaseDao dao;
    Transaction transaction;
    const QStringList fields = {"Pdt_Name",   "Pdt_FullName", "ParentCode", "PdtCode",
                                "PdtCodeInt", "PdtIndex",     "SortFlg",    "Rem"};
    dao.InsertRecord("ProductDefine", fields, {"服装", "服装", "P", "P01", 1, 1, 1, ""});
    std::mt19937 random(7);
    const int year = QDate::currentDate().year();
    for (int i = 1; i <= 30; ++i) {
        const QString code = QStringLiteral("P01%1").arg(i, 2, 10, QLatin1Char('0'));
        // Products 7, 14, 21 and 28 get a long name with full-width brackets; the rest get a short
        // one.
        const QString name = i % 7 == 0 ? QStringLiteral("加厚保暖羽绒服（男款）%1号").arg(i)
                                        : QStringLiteral("商品%1").arg(i);
        dao.InsertRecord("ProductDefine", fields, {name, name, "P01", code, i, i, 0, ""});
        dao.InsertRecord("PdtCount", {"PdtCode", "PdtStyleString", "PdtCount", "PdtPrice"},
                         {code, "", double(5 + random() % 200), 10.0 + random() % 300});
        for (int month = 1; month <= 12; ++month) {
            // Days 1–28 exist in every month, so each product has one sale per month of the
            // current year.
            const QDate date(year, month, 1 + int(random() % 28));
            dao.InsertRecord(
                "PdtDecRecord",
                {"PdtCode", "DecDate", "PdtCount", "PdtPrice", "PdtProfit", "ClientFromType"},
                {code, SqlDialect::DateText(date), double(1 + random() % 9),
                 100.0 + random() % 5000, double(int(random() % 3000) - 600),
                 qint64(11 + random() % 5)});
        }
    }
    transaction.Commit();
}

void Grab(QDialog& form, const QString& file) {
    form.resize(1366, 740);
    form.show();
    // Processes pending events so that layout and painting finish before grab reads the widget.
    QApplication::processEvents();
    form.grab().save(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    QtDialogs dialogs;
    // Installs real Qt dialogs so that any message a form shows appears on screen.
    Dialogs::Install(&dialogs);
    // The database lives in a temporary folder that is removed when dir goes out of scope.
    QTemporaryDir dir;
    DatabaseFile::Create(dir.path() + QStringLiteral("/demo.data"));
    DatabaseFile::Open(dir.path() + QStringLiteral("/demo.data"), QStringLiteral("demo"));
    DBMgr::Instance().SetConnection(QStringLiteral("demo"));
    BuildShop();
    // Loads the master tree after BuildShop so that the tree holds the new products.
    CommonInfo::Instance().LoadMasterTree();

    std::vector<std::unique_ptr<YearChartForm>> forms;
    forms.emplace_back(new TPdtSellByPdtCodeFrm);
    forms.emplace_back(new TPdtSellByDateFrm);
    forms.emplace_back(new TPdtSellByClientTypeFrm);
    forms.emplace_back(new TProfitByDateFrm);
    TPdtCountChartFrm stock;
    // The first argument, if given, is the output folder; without it the forms run as modal
    // dialogs.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (auto& form : forms) {
        const QString name = QString::fromLatin1(form->metaObject()->className());
        if (out.isEmpty()) {
            form->exec();
            continue;
        }
        Grab(*form, out + QLatin1Char('/') + name + QStringLiteral(".png"));
        // Only forms whose month list has 所有月份 get a whole-year grab, taken with the first entry
        // selected.
        if (form->MonthList() && form->MonthList()->findText(QStringLiteral("所有月份")) >= 0) {
            form->MonthList()->setCurrentIndex(0);
            Grab(*form, out + QLatin1Char('/') + name + QStringLiteral("-year.png"));
        }
        // The first year in the list, which has no demo sales unless it is the current year.
        form->YearList()->setCurrentIndex(0);
        Grab(*form, out + QLatin1Char('/') + name + QStringLiteral("-empty.png"));
        form->hide();
    }
    if (out.isEmpty()) {
        stock.exec();
    } else {
        Grab(stock, out + QStringLiteral("/TPdtCountChartFrm.png"));
        const PdtNode* clothes = stock.Tree()->Tree().FindCode(QStringLiteral("P01"));
        stock.Tree()->SelectNode(clothes);
        // Selects 服装 in the tree and emits NodeChosen as a user's choice would, so the form shows
        // that category.
        emit stock.Tree()->NodeChosen(const_cast<PdtNode*>(clothes));
        Grab(stock, out + QStringLiteral("/TPdtCountChartFrm-category.png"));
    }
    // Destroys the singletons while the application and the connection still exist.
    DBMgr::Destroy();
    CommonInfo::Destroy();
    return 0;
}
