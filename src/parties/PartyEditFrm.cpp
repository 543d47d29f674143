/*
 * Register dialog shared by the party lists. The Texts give the captions, grid columns, level code
 * list and messages, while QrySql, EditForm, HasOpenBalance, CanDelete and Delete supply the
 * query, the edit form and the deletion rules. Refresh reopens the grid with the filter values and
 * tries to keep the current row by its Id, and adding, changing and deleting all end in a Refresh.
 * Enter, Delete and double clicks on the grid go through the same handlers as the toolbar, each
 * inside Dialogs::Guard. The mail actions gather addresses either from the current row or from
 * every listed row, and texts_.Suppliers is passed to the mail form.
 */
#include "parties/PartyEditFrm.h"

#include "core/messages/Messages.h"
#include "parties/PartyInfoEditFrm.h"
#include "parties/TClientMailFrm.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Columns of the register grids, read by name.
const QString IdField = QStringLiteral("Id");
const QString EMailField = QStringLiteral("EMail");

} // namespace

// The constructor reads the texts parameter directly, while the lambdas use the copy held in
// texts_, which lives as long as the dialog.
PartyEditFrm::PartyEditFrm(const Texts& texts, QWidget* parent) : QDialog(parent), texts_(texts) {
    setWindowTitle(texts.Caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Add, tr("增加"), [this] { AddClicked(); });
    toolbar_->Add(ToolKind::Change, tr("修改"), [this] { ChangeClicked(); });
    toolbar_->Add(ToolKind::Delete, tr("删除"), [this] { DeleteClicked(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    toolbar_->Add(ToolKind::Mail, tr("发送邮件"),
                  [this] { OpenMailForm(SelectedEMails(), texts_.Suppliers); });
    toolbar_->Add(ToolKind::MailAll, tr("群发邮件"),
                  [this] { OpenMailForm(ListedEMails(), texts_.Suppliers); });
    toolbar_->AddStretch();
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    layout->addWidget(toolbar_);

    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(10, 2, 10, 2);
    filters->setSpacing(6);
    auto* filterLabel = new QLabel(tr("过滤器："), this);
    filterLabel->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    filters->addWidget(filterLabel);
    source_ = new QComboBox(this);
    level_ = new QComboBox(this);
    name_ = new QLineEdit(this);
    name_->setMinimumWidth(160);
    source_->setMinimumWidth(120);
    level_->setMinimumWidth(80);
    FillCodeCombo(source_, QStringLiteral("ComeFrom"), true);
    FillCodeCombo(level_, texts.LevelCodeList, true);
    for (auto [label, input] : {std::pair<QString, QWidget*>{texts.SourceLabel, source_},
                                {texts.LevelLabel, level_},
                                {texts.NameLabel, name_}}) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(input);
        filters->addSpacing(8);
        filters->addWidget(caption);
        filters->addWidget(input);
    }
    auto* filter = new TMyButton1(0, this, tr("过滤"), [this] { Refresh(); });
    filters->addSpacing(8);
    filters->addWidget(filter);
    filters->addStretch(1);
    layout->addLayout(filters);
    // Return in the name box filters just as the button does.
    connect(name_, &QLineEdit::returnPressed, this,
            [this] { Dialogs::Guard([this] { Refresh(); }); });

    grid_ = new QueryGrid(this);
    grid_->SetColumns(texts.Columns);
    // The filter below turns Enter and Delete on the grid into the change and delete actions.
    grid_->installEventFilter(this);
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { ChangeClicked(); }); });
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    // Tab moves through the filters and the button, then into the grid.
    setTabOrder(source_, level_);
    setTabOrder(level_, name_);
    setTabOrder(name_, filter);
    setTabOrder(filter, grid_);
    // The width is 40 plus the sum of the column widths, capped at 1280; for example, columns of
    // 100, 200 and 300 give 640.
    int width = 40;
    for (const ListingColumn& column : texts.Columns)
        width += column.Width;
    resize(std::min(width, 1280), 560);
}

void PartyEditFrm::showEvent(QShowEvent* event) {
    // As elsewhere, a restore from the window system keeps the grid as it was, and only a
    // programmatic show refreshes it.
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refresh(); });
    QDialog::showEvent(event);
}

bool PartyEditFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries KeypadModifier, so both cases are accepted; combinations
        // with other modifiers, such as Shift+Delete, reach the grid untouched.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Dialogs::Guard([this] { ChangeClicked(); });
                // Returning true consumes the key, so the grid does not handle it as well.
                return true;
            case Qt::Key_Delete:
                Dialogs::Guard([this] { DeleteClicked(); });
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* PartyEditFrm::MailPicture() const {
    return toolbar_->Find(ToolKind::Mail);
}

QWidget* PartyEditFrm::MailAllPicture() const {
    return toolbar_->Find(ToolKind::MailAll);
}

void PartyEditFrm::Refresh() {
    // The Id is read before Close, while the current record is still there.
    const qint64 id = CurrentId();
    grid_->Close();
    grid_->Open(QrySql(name_->text(), ComboId(source_), ComboId(level_)));
    // When the earlier row is no longer listed, the first row is selected instead; an empty list
    // leaves nothing selected.
    if (!SelectId(id) && grid_->RowCount() > 0)
        grid_->selectRow(0);
}

qint64 PartyEditFrm::CurrentId() const {
    const QSqlRecord row = grid_->CurrentRecord();
    return row.isEmpty() ? -1 : row.value(IdField).toLongLong();
}

bool PartyEditFrm::SelectId(qint64 id) {
    // A register is short: read it whole so a row past the first page is found.
    grid_->FetchAll();
    const QueryGridModel* model = grid_->GridModel();
    // With id -1 the loop never runs and the result is false.
    for (int row = 0; id != -1 && row < model->rowCount(); ++row) {
        if (model->record(row).value(IdField).toLongLong() == id) {
            grid_->selectRow(row);
            return true;
        }
    }
    return false;
}

void PartyEditFrm::AddClicked() {
    EditRow(false);
}

void PartyEditFrm::ChangeClicked() {
    EditRow(true);
}

void PartyEditFrm::EditRow(bool change) {
    // Adding hands the edit form an empty record.
    const QSqlRecord row = change ? grid_->CurrentRecord() : QSqlRecord();
    if (change && row.isEmpty())
        return;
    PartyInfoEditFrm* form = EditForm();
    if (!form)
        return;
    form->SetGridRow(row);
    // Refresh runs whatever the result; for a change it keeps the edited row selected by its Id.
    const int result = Dialogs::Current().ShowModal(form);
    Refresh();
    // A new row becomes the current one when the filters list it.
    if (!change && result == QDialog::Accepted)
        SelectId(form->SavedId());
    // Focus goes back to the grid so that Enter and Delete act on it straight away.
    grid_->setFocus();
}

void PartyEditFrm::DeleteClicked() {
    const qint64 id = CurrentId();
    if (id == -1)
        return;
    // The confirmation comes before the checks, so the user may confirm and only then learn that
    // the row cannot be deleted.
    if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(), texts_.DeleteQuestion))
        return;
    if (HasOpenBalance(id)) {
        Dialogs::Warn(texts_.OpenBalance);
        return;
    }
    if (!CanDelete(id)) {
        Dialogs::Warn(texts_.CannotDelete);
        return;
    }
    Delete(id);
    // The deleted Id is no longer listed, so Refresh selects the first row.
    Refresh();
}

void PartyEditFrm::ExportClicked() {
    ExportGrid(this, grid_);
}

QStringList PartyEditFrm::SelectedEMails() const {
    const QSqlRecord row = grid_->CurrentRecord();
    if (row.isEmpty())
        return {};
    // A row with an empty EMail still yields a list holding one empty string.
    return {row.value(EMailField).toString()};
}

QStringList PartyEditFrm::ListedEMails() const {
    // Every listed row, also those the grid has not read yet.
    QStringList list;
    const QueryGridModel* model = grid_->GridModel();
    // The column is found by name in the model's record; when there is no EMail column the list
    // stays empty.
    const int column = model->record().indexOf(EMailField);
    if (column < 0)
        return list;
    model->ForEachRow([&list, column](const QVariantList& values) {
        // Empty addresses are added as empty entries and are not skipped.
        list << values.value(column).toString();
        return true;
    });
    return list;
}
