// Every form shown in English: no Chinese text left on a widget (what the
// database holds excepted) and no text cut.

#include "app/TDatabaseSettingFrm.h"
#include "app/TFindDatabaseFrm.h"
#include "core/settings/CommonInfo.h"
#include "dao/DBMgr.h"
#include "dao/LoginInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Matches one character from the CJK ideograph ranges U+3400 to U+9FFF, the CJK symbols and
// punctuation block U+3000 to U+303F, or the full-width ASCII forms U+FF01 to U+FF5E. A stray
// full-width colon or bracket therefore counts as Chinese too. The static local is built on the
// first call and shared by every later check.
const QRegularExpression& Chinese() {
    static const QRegularExpression cjk(
        QStringLiteral("[\\x{3400}-\\x{9fff}\\x{3000}-\\x{303f}\\x{ff01}-\\x{ff5e}]"));
    return cjk;
}

// Every text the database holds: shown as data, it stays as typed.
QStringList DataTexts() {
    // Only values holding a Chinese character are kept. Any other value could never make IsEnglish
    // fail, so replacing it would only cost time.
    QStringList texts;
    // The program's own connection (a named one, not Qt's default).
    const QSqlDatabase db = DBMgr::Instance().GetConnection();
    // Every table is read whole. The table name is quoted, so names with unusual characters still
    // form a valid statement. A failed exec leaves next() false, so that table adds nothing.
    for (const QString& table : db.tables()) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        while (query.next()) {
            const QSqlRecord row = query.record();
            for (int i = 0; i < row.count(); ++i) {
                // Every column goes through toString. Numbers and nulls become text without
                // Chinese and are dropped by the check below.
                const QString value = row.value(i).toString();
                if (value.contains(Chinese()))
                    texts << value;
            }
        }
    }
    // Longest first, so a name is removed before a shorter one inside it.
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // removeDuplicates keeps the first copy of each string, so the longest-first order made by the
    // sort survives.
    texts.removeDuplicates();
    return texts;
}

// Parameterised by a form class name. Each test instance builds a catalogue database, logs in with
// every permission flag and collects the database texts before any form is examined. problems_
// gathers every finding, so one run reports all of a form's faults together instead of stopping at
// the first.
class EnglishForms : public DbTest, public ::testing::WithParamInterface<QString> {
protected:
    // The order matters. The database must exist before the catalogue is built, and the catalogue
    // must be built before DataTexts runs so that its Chinese names are collected. Login and
    // master tree come before any form is created.
    void SetUp() override {
        DbTest::SetUp();
        CatalogueFixture cat;
        cat.Build();
        LoginInfo login;
        login.UserId = 1;
        login.UserName = QStringLiteral("Admin");
        login.AuthGroupName = QStringLiteral("Administrators");
        // Every flag is set so no form refuses to open or hides a control for want of a right.
        for (int n = 0; n < LoginInfo::FlagCount; ++n)
            login.Permissions[n] = true;
        CommonInfo::Instance().SetLogin(login);
        CommonInfo::Instance().LoadMasterTree();
        // Taken once here, so rows a form writes later are not excused.
        data_ = DataTexts();
    }
    void TearDown() override {
        // Forms are cleared before the database is torn down, so none outlives the data it was
        // built on.
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }

    // `text` without what the database holds and without Chinese left: fine.
    bool IsEnglish(QString text) const {
        // A text without any Chinese needs no replacing.
        if (!text.contains(Chinese()))
            return true;
        // Each database text is cut out in turn, longest first. A caption made of a product name
        // and its folder name loses both and passes. A fixed Chinese caption stays and fails.
        for (const QString& value : data_)
            text.replace(value, QString());
        return !text.contains(Chinese());
    }

    // Records "Chinese in <where>: <text>" in problems_ rather than failing at once.
    void Check(const QString& where, const QString& text) {
        if (!IsEnglish(text))
            problems_ << QStringLiteral("Chinese in %1: %2").arg(where, text);
    }

    // need and room are in pixels; equal values fit. The widget's class name leads the message.
    void Cut(const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            problems_ << QStringLiteral("cut %1 \"%2\": needs %3 px, has %4")
                             .arg(QString::fromLatin1(w->metaObject()->className()), text)
                             .arg(need)
                             .arg(room);
    }

    // The tooltip is checked on every widget and the title on windows. Then exactly one branch
    // runs, the first cast that matches, and finally the widget's own actions are checked.
    void CheckWidget(QWidget* form, QWidget* w) {
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        Check(kind + QStringLiteral(" tooltip"), w->toolTip());
        if (w->isWindow())
            Check(kind + QStringLiteral(" title"), w->windowTitle());
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            Check(kind, text);
            // Width is measured only for plain single-line text. Wrapped labels and rich text are
            // laid out differently, so a one-line metric would misjudge them.
            if (!text.isEmpty() && !label->wordWrap() && !Qt::mightBeRichText(text)) {
                const QRect room = label->contentsRect();
                const QSize need =
                    fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, text).size();
                Cut(label, text, need.width() + 2 * label->margin(), room.width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = button->text();
            Check(kind, text);
            QString shown = text;
            // Ampersands are removed, so a caption that is only a mnemonic marker counts as empty.
            shown.remove(QLatin1Char('&'));
            if (!shown.isEmpty()) {
                if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                    // For check boxes and radio buttons, sizeHint already holds the indicator and
                    // its spacing, so comparing it with the current width shows whether the
                    // caption fits.
                    Cut(button, text, button->sizeHint().width(), button->width());
                } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
                    const auto* tool = qobject_cast<QToolButton*>(w);
                    // A push button has no tool pointer, so it counts as text beside. Under
                    // TextUnderIcon or FollowStyle the icon is not added to the width.
                    const bool textBeside =
                        !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ||
                        tool->toolButtonStyle() == Qt::ToolButtonTextOnly;
                    const bool iconOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
                    if (!iconOnly) {
                        // Text plus 6 px of padding. For example, a 60 px caption beside a 16 px
                        // icon needs 60 + 6 + 16 + 4 = 86 px.
                        int need = fm.horizontalAdvance(shown) + 6;
                        if (!button->icon().isNull() && textBeside)
                            need += button->iconSize().width() + 4;
                        Cut(button, text, need, button->width());
                    }
                }
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Check(kind, group->title());
            // 16 px allows for the frame inset around a group title.
            if (!group->title().isEmpty())
                Cut(group, group->title(), fm.horizontalAdvance(group->title()) + 16,
                    group->width());
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            // Combo items are checked for Chinese only, not for width.
            for (int i = 0; i < box->count(); ++i)
                Check(kind + QStringLiteral(" item"), box->itemText(i));
            if (box->isEditable() && box->lineEdit())
                Check(kind + QStringLiteral(" placeholder"), box->lineEdit()->placeholderText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            Check(kind + QStringLiteral(" placeholder"), edit->placeholderText());
            // Only read-only text is the program's own; an editable field's text is input, so it
            // is not checked.
            if (edit->isReadOnly())
                Check(kind, edit->text());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                Check(kind + QStringLiteral(" tab"), tabs->tabText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            CheckView(view);
        }
        for (QAction* action : w->actions())
            CheckAction(action);
        Q_UNUSED(form);
    }

    void CheckView(QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        if (!model)
            return;
        const QString kind = QString::fromLatin1(view->metaObject()->className());
        for (int c = 0; c < model->columnCount(); ++c)
            Check(kind + QStringLiteral(" header"),
                  model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        // Row captions written by the program (a statement's lines), not data.
        const int rows = std::min(model->rowCount(), 200);
        // At most 200 rows are read, which bounds the time on large grids. Cells copied from the
        // database pass through data_.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                Check(kind + QStringLiteral(" cell"), model->index(r, c).data().toString());
    }

    void CheckAction(QAction* action) {
        Check(QStringLiteral("action"), action->text());
        // Qt's default tooltip is the text without ampersands. Such a tooltip would repeat the
        // same finding, so an empty string is checked in its place.
        Check(QStringLiteral("action tooltip"),
              action->toolTip() == action->text().remove(QLatin1Char('&')) ? QString()
                                                                           : action->toolTip());
        // Submenus are walked recursively through their own actions.
        if (QMenu* menu = action->menu()) {
            Check(QStringLiteral("menu"), menu->title());
            for (QAction* item : menu->actions())
                CheckAction(item);
        }
    }

    void CheckForm(QDialog* form) {
        // Showing and processing events gives the layouts their final sizes before any width is
        // compared. The form is hidden again at the end.
        form->show();
        QApplication::processEvents();
        Check(QStringLiteral("window title"), form->windowTitle());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Widgets hidden within the form, such as those on a tab page that is not current, are
            // skipped. The tab captions themselves are still checked.
            if (!w->isVisibleTo(form))
                continue;
            const QWidget* owner = w->parentWidget();
            // The parts inside a drop-down, a spin box or a date picker are Qt's.
            if (qobject_cast<const QComboBox*>(owner) ||
                qobject_cast<const QAbstractSpinBox*>(owner))
                continue;
            CheckWidget(form, w);
        }
        // Only the first menu bar found under the form is walked.
        if (auto* bar = form->findChild<QMenuBar*>())
            for (QAction* action : bar->actions())
                CheckAction(action);
        // Every message text recorded by dialogs_ is checked too, so a message raised while the
        // form was built or shown must also be English.
        for (const QString& text : dialogs_.Texts())
            Check(QStringLiteral("message"), text);
        form->hide();
    }

    ScriptedDialogs dialogs_;
    QStringList data_;
    QStringList problems_;
};

// Forms created up front are built all together by AppForms and then looked up by name. Any other
// form is built with no parent and deleted by own when the test ends.
TEST_P(EnglishForms, ShowNoChineseTextAndNothingCut) {
    const FormRegistry::Entry* entry = FormRegistry::Program().Find(GetParam());
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<QDialog> own;
    QDialog* form = nullptr;
    if (entry->CreatedUpFront) {
        AppForms::Instance().CreateAll();
        form = AppForms::Instance().Find(GetParam());
    } else {
        own.reset(entry->Create(nullptr));
        form = own.get();
    }
    ASSERT_NE(form, nullptr);
    CheckForm(form);
    // All findings are printed, one per line.
    EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
}

// Duplicates are removed because gtest rejects two instantiated tests with the same name.
QStringList FormNames() {
    QStringList names = FormRegistry::Program().Names();
    names.removeDuplicates();
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, EnglishForms, ::testing::ValuesIn(FormNames()),
                         [](const ::testing::TestParamInfo<QString>& row) {
                             // The class name becomes the test name, for example
                             // Every/EnglishForms.ShowNoChineseTextAndNothingCut/TMainFrm.
                             return row.param.toStdString();
                         });

// What the forms above do not show at first: the database server half of
// the settings, and the start-up form telling that a server did not answer.
class EnglishServerForms : public EnglishForms {};

// The server choice is ticked before showing. Otherwise CheckForm's visibility filter would skip
// the server half of the settings.
TEST_F(EnglishServerForms, ServerSettingsAndAServerThatDidNotAnswer) {
    TDatabaseSettingFrm settings;
    settings.ServerChoice()->setChecked(true);
    CheckForm(&settings);
    TFindDatabaseFrm find;
    // The address and reason are ASCII, so only the form's own wording can be flagged.
    find.ShowServerReason(QStringLiteral("shop-server:5432/books"), QStringLiteral("timeout"));
    CheckForm(&find);
    EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
}

} // namespace
