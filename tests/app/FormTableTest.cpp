// The form table holds one row per form class: every dialog the program
// defines has one (so none lacks its rights or its help topic), no class has
// two, and the places, rights and help topics of a row agree.

#include "app/HelpTopics.h"
#include "core/settings/CommonInfo.h"
#include "shell/AppForms.h"
#include "shell/FormRegistry.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

// The dialog classes the sources declare that nothing derives from (the
// bases of several forms are not forms themselves).
QSet<QString> DeclaredForms() {
    QHash<QString, QString> baseOf;
    static const QRegularExpression declaration(
        QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    QDirIterator files(QStringLiteral(VENDALO_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declaration.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            baseOf.insert(found.captured(1), found.captured(2));
        }
    }
    QSet<QString> dialogs;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        QString base = it.value();
        while (base != QStringLiteral("QDialog") && baseOf.contains(base))
            base = baseOf.value(base);
        if (base == QStringLiteral("QDialog"))
            dialogs.insert(it.key());
    }
    QSet<QString> forms = dialogs;
    for (const QString& dialog : dialogs)
        forms.remove(baseOf.value(dialog));
    return forms;
}

TEST(FormTable, EveryDialogClassHasExactlyOneRow) {
    const FormRegistry& registry = FormRegistry::Program();
    const QStringList names = registry.Names();
    const QSet<QString> unique(names.cbegin(), names.cend());
    EXPECT_EQ(unique.size(), names.size()) << "a class with two rows";

    const QSet<QString> declared = DeclaredForms();
    ASSERT_GT(declared.size(), 60); // the sources were found
    for (const QString& form : declared)
        EXPECT_TRUE(unique.contains(form)) << "no row: " << form.toStdString();
    for (const QString& name : unique)
        EXPECT_TRUE(declared.contains(name)) << "not a form class: " << name.toStdString();
}

TEST(FormTable, PlacesRightsAndHelpTopicsOfARowAgree) {
    const FormRegistry& registry = FormRegistry::Program();
    QSet<std::pair<int, int>> places;
    for (const NavigationRow& row : registry.NavigationRows()) {
        SCOPED_TRACE(row.MenuCaption().toStdString());
        EXPECT_FALSE(places.contains({row.Module, row.Function})) << "two rows in one place";
        places.insert({row.Module, row.Function});
        const FormRegistry::Entry* form = registry.Find(row.FormClass);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->CreatedUpFront);
        // The place asks for one of the form's rights for its argument.
        const QList<int> flags = form->Rights.FlagsFor(row.Argument);
        if (row.Flag < 0)
            EXPECT_TRUE(flags.isEmpty());
        else
            EXPECT_TRUE(flags.contains(row.Flag));
        // An argument reaches the form only through its opener.
        EXPECT_TRUE(row.Argument < 0 || form->Open);
        // A form opened for suppliers has the suppliers' topic.
        EXPECT_TRUE(row.Argument != 1 || (form->ShowsSuppliers && form->SuppliersHelpTopic >= 0));
    }
    for (const QString& name : registry.Names()) {
        SCOPED_TRACE(name.toStdString());
        const FormRegistry::Entry* form = registry.Find(name);
        EXPECT_GE(form->HelpTopic, -1);
        EXPECT_LT(form->HelpTopic, HelpTopics::Count);
        EXPECT_LT(form->SuppliersHelpTopic, HelpTopics::Count);
        EXPECT_EQ(form->SuppliersHelpTopic >= 0, bool(form->ShowsSuppliers));
    }
    // Only the help and the about window have no topic of their own: F1 there
    // opens the topic of the window under them.
    QStringList withoutTopic;
    for (const QString& name : registry.Names())
        if (registry.HelpTopicOf(name) < 0)
            withoutTopic << name;
    EXPECT_EQ(withoutTopic, (QStringList{"THelpFrm", "TAboutFrm"}));
}

// Every row's factory makes its own class, and every dialog a form makes for
// itself has a row too.
class FormTableTest : public DbTest {
protected:
    void TearDown() override {
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }
    ScriptedDialogs dialogs;
};

TEST_F(FormTableTest, EveryRowMakesItsClassAndEveryDialogItOwnsHasARow) {
    LoginInfo login;
    login.Permissions.fill(true);
    CommonInfo::Instance().SetLogin(login);
    const FormRegistry& registry = FormRegistry::Program();
    AppForms::Instance().CreateAll();
    QSet<QString> owned;
    for (const QString& name : registry.Names()) {
        SCOPED_TRACE(name.toStdString());
        const FormRegistry::Entry* entry = registry.Find(name);
        std::unique_ptr<QDialog> made;
        QDialog* form = AppForms::Instance().Find(name);
        EXPECT_EQ(form != nullptr, entry->CreatedUpFront);
        if (!form) {
            made.reset(entry->Create(nullptr));
            form = made.get();
        }
        EXPECT_EQ(QString::fromLatin1(form->metaObject()->className()), name);
        for (const QDialog* dialog : form->findChildren<QDialog*>()) {
            const QString inner = QString::fromLatin1(dialog->metaObject()->className());
            if (!AppForms::Instance().Names().contains(inner))
                owned.insert(inner);
        }
    }
    // The password window of the login and the restore window of the
    // database settings, at least.
    EXPECT_TRUE(owned.contains(QStringLiteral("TSetPasswordFrm")));
    EXPECT_TRUE(owned.contains(QStringLiteral("TRestoreBackupFrm")));
    for (const QString& inner : owned)
        EXPECT_TRUE(registry.Has(inner)) << inner.toStdString();
}

} // namespace
