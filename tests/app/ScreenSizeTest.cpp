#include "app/TFrmContainer.h"
#include "app/TMainFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/navigation/Navigation.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/LoginInfo.h"
#include "shell/AppForms.h"
#include "shell/AppStyle.h"
#include "shell/LoginBackup.h"
#include "shell/ScreenFit.h"
#include "shell/StockEntryForm.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The test program's screen is 1024×768 (Screen1024Main.cpp). A desktop
// leaves about 1024×740 of it to windows; the frame's borders and caption
// take the rest of what a form may use.
constexpr QSize Budget(1024 - 10, 740 - 30);

QRect Area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The widgets a user reads or types into (not the parts inside a drop-down
// or a date picker).
QList<QWidget*> Leaves(QWidget* form) {
    QList<QWidget*> leaves;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) &&
            !qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w))
            continue;
        const QWidget* owner = w->parentWidget();
        if (qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner))
            continue;
        leaves << w;
    }
    return leaves;
}

QString Name(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (w->parentWidget()) // a field: its label's text
        for (const QLabel* caption : w->parentWidget()->findChildren<QLabel*>())
            if (caption->buddy() == w)
                text = caption->text();
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + text;
}

// Every leaf lies inside the form, is not squeezed below its least size and
// overlaps no other leaf.
void ExpectNothingCutOrOverlapping(QWidget* form) {
    const QList<QWidget*> leaves = Leaves(form);
    ASSERT_GT(leaves.size(), 3);
    QList<QRect> rects;
    for (QWidget* w : leaves) {
        const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
        rects << r;
        EXPECT_TRUE(form->rect().contains(r)) << Name(w).toStdString();
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            EXPECT_GE(w->width(), least.width()) << Name(w).toStdString();
        }
        // (The status bar gives its panels their height itself.)
        if (!qobject_cast<QStatusBar*>(w->parentWidget())) {
            EXPECT_GE(w->height(), std::min(least.height(), w->maximumHeight()))
                << Name(w).toStdString();
        }
    }
    for (int i = 0; i < rects.size(); ++i)
        for (int j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j]))
                << Name(leaves[i]).toStdString() << " / " << Name(leaves[j]).toStdString();
}

// Within each titled panel Tab goes row by row, left to right.
void ExpectTabInReadingOrderWithinPanels(QWidget* form) {
    QHash<const QGroupBox*, QList<QWidget*>> stops;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        const QWidget* owner = w->parentWidget();
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(form) || !w->isEnabled() ||
            qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner))
            continue;
        const QGroupBox* panel = nullptr;
        for (const QWidget* up = owner; up && up != form && !panel; up = up->parentWidget())
            panel = qobject_cast<const QGroupBox*>(up);
        if (panel)
            stops[panel] << w;
    }
    ASSERT_FALSE(stops.isEmpty());
    for (const QList<QWidget*>& chain : stops) {
        for (int i = 1; i < chain.size(); ++i) {
            const QRect a(chain[i - 1]->mapTo(form, QPoint(0, 0)), chain[i - 1]->size());
            const QRect b(chain[i]->mapTo(form, QPoint(0, 0)), chain[i]->size());
            const bool sameRow = a.center().y() >= b.top() && a.center().y() <= b.bottom();
            EXPECT_TRUE(sameRow ? a.left() < b.left() : a.center().y() < b.center().y())
                << Name(chain[i - 1]).toStdString() << " -> " << Name(chain[i]).toStdString();
        }
    }
}

class ScreenSizeTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ScreenFit::Install();
        CatalogueFixture cat;
        cat.Build();
        // Eight groups with long names on 跑鞋: its lists wrap into rows.
        for (int i = 1; i <= 8; ++i) {
            const QString name = QStringLiteral("很长的规格组名称%1").arg(i);
            const qint64 id = CatalogueFixture::AddGroup(name);
            CatalogueFixture::AddValue(id, QStringLiteral("值%1").arg(i));
            CatalogueFixture::Bind(QStringLiteral("P0201"), {QString(), name, id}, i + 1);
        }
        const QString longName(300, QChar(0x5BA2));
        BaseDao dao;
        dao.InsertRecord(QStringLiteral("ClientInfo"),
                         {QStringLiteral("ClientName"), QStringLiteral("Phone")},
                         {longName, QStringLiteral("13800000000")});
        dao.InsertRecord(QStringLiteral("SupplierInfo"), {QStringLiteral("SupplierName")},
                         {longName});
        LoginInfo login;
        login.UserId = 1;
        login.UserName = QStringLiteral("Admin");
        for (int n = 0; n < LoginInfo::FlagCount; ++n)
            login.Permissions[n] = true;
        CommonInfo::Instance().SetLogin(login);
        CommonInfo::Instance().LoadMasterTree();
        AppForms::Instance().CreateAll();
    }
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    ScriptedDialogs dialogs;
};

TEST_F(ScreenSizeTest, EveryEntryFormFitsA1024By768ScreenWithNothingCut) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    const char* const forms[] = {"TSaleDocFrm",           "TPurchaseDocFrm",  "TClientReturnDocFrm",
                                 "TSupplierReturnDocFrm", "TPdtLossFrm",      "TPdtImportFrm",
                                 "TPdtExportFrm",         "TPdtCountEditFrm", "TExpensesEditFrm",
                                 "TOtherIncomeEditFrm",   "TMainFrm"};
    for (const char* name : forms) {
        SCOPED_TRACE(name);
        QDialog* form = AppForms::Instance().Find(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr);
        auto* entry = qobject_cast<StockEntryForm*>(form);
        if (entry) { // the product whose lists wrap
            PdtNode* node = entry->Tree()->Tree().FindCode(QStringLiteral("P0201"));
            entry->Tree()->SelectNode(node);
            emit entry->Tree()->NodeChosen(node);
        }
        form->show();
        if (entry) {
            ASSERT_EQ(entry->Qry()->StyleLists().size(), 9);
        }
        // Every list holds the long names, the last one chosen.
        for (QComboBox* list : form->findChildren<QComboBox*>())
            if (list->count() > 0)
                list->setCurrentIndex(list->count() - 1);
        form->layout()->activate();
        // Shown whole on the screen at no less than its least size.
        EXPECT_TRUE(Area().contains(form->frameGeometry()));
        EXPECT_GE(form->width(), form->minimumSizeHint().width());
        // The least width, and the height the contents need at that width
        // (wrapped lists make the height depend on the width).
        QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
        if (form->layout()->hasHeightForWidth())
            least.setHeight(
                std::max(least.height(), form->layout()->totalHeightForWidth(least.width())));
        EXPECT_LE(least.width(), Budget.width());
        EXPECT_LE(least.height(), Budget.height());
        // At the smallest size it can take everything still shows whole.
        form->resize(least);
        form->layout()->activate();
        ExpectNothingCutOrOverlapping(form);
        if (name != std::string_view("TMainFrm"))
            ExpectTabInReadingOrderWithinPanels(form);
        form->hide();
    }
}

TEST_F(ScreenSizeTest, TheWorkPanelShowsEachOfItsTextsWholeAndTheWindowStillFits) {
    // In the program's own font (larger than the tests' default), the main
    // window at its least width.
    const QFont testFont = QApplication::font();
    ApplyAppStyle(*qApp);
    TMainFrm main;
    main.show();
    main.resize(main.minimumSizeHint());
    main.layout()->activate();
    EXPECT_LE(main.minimumSizeHint().width(), Budget.width());
    EXPECT_TRUE(Area().contains(main.frameGeometry()));
    QLabel* panel = main.StatusPanel(TMainFrm::WorkPanel);
    ASSERT_NE(panel, nullptr);
    for (const QString& text : LoginBackup::StatusTexts()) {
        main.ShowWorkStatus(text);
        main.layout()->activate();
        EXPECT_EQ(panel->text(), text);
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << text.toStdString();
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(text))
            << text.toStdString();
    }
    QApplication::setFont(testFont);
}

TEST_F(ScreenSizeTest, TheFunctionPanelShowsEveryButtonAtItsLeastWidth) {
    auto* main = AppForms::Instance().Get<TMainFrm>();
    main->show();
    main->resize(main->minimumSizeHint());
    main->layout()->activate();
    // The main window's least width is set by its status bar, whose panels
    // fit their texts: its panel is at least the panel's least width. One of
    // its own shows the panel at exactly that width.
    EXPECT_GE(main->Container()->width(), TFrmContainer::MinimumWidth);
    TFrmContainer alone;
    alone.resize(TFrmContainer::MinimumWidth, alone.minimumSizeHint().height());
    alone.show();
    EXPECT_EQ(alone.width(), TFrmContainer::MinimumWidth);
    for (TFrmContainer* panel : {main->Container(), &alone}) {
        for (int module = 0; module < Navigation::ModuleCount; ++module) {
            panel->SetMainFucBg(module);
            EXPECT_TRUE(panel->rect().contains(panel->ModulePictureRect())) << module;
            for (int f = 0; f < panel->FunctionCount(); ++f)
                EXPECT_TRUE(panel->rect().contains(panel->FunctionRect(f))) << module << "," << f;
        }
    }
}

} // namespace
