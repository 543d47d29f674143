#pragma once

#include "core/catalogue/StyleEditor.h"
#include "dao/StyleAttrInfo.h"
#include "dao/StyleInfo.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class TMyButton1;

// The specification group editor ("规格编辑"): the list of every group and the
// values of the selected group on the left, the operations on groups and on
// values on the right. The checks and writes are StyleEditor's; the form
// shows its messages and refills the lists.
class TStyleEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TStyleEditFrm(QWidget* parent = nullptr);

    QListWidget* GroupList() const { return groups_; }
    QListWidget* ItemList() const { return items_; }
    QLineEdit* NewGroupBox() const { return newGroup_; }
    QLineEdit* GroupNameBox() const { return groupName_; }
    QLineEdit* NewItemBox() const { return newItem_; }
    QLineEdit* ItemNameBox() const { return itemName_; }

    // The buttons' handlers.
    void AddGroup();
    void RenameGroup();
    void DeleteGroup();
    void AddItem();
    void RenameItem();
    void DeleteItem();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Refills the group list from the cached list of all groups and selects `row`
    // (the first when out of range), which refills the values.
    void FillGroups(int row);
    // Refills the values of the selected group and selects `row` (first when out of range).
    void FillItems(int row);
    void GroupChosen(int row);
    void ItemChosen(int row);
    // The selected group or value; null when there is none.
    const StyleInfo* SelectedGroup() const;
    const StyleAttrInfo* SelectedItem() const;
    // Shows a refusal; true when the operation went through.
    static bool Done(const QString& message);

    StyleEditor editor_;
    StyleListPtr styles_;
    StyleAttrList values_;
    bool filling_ = false;
    QListWidget* groups_;
    QListWidget* items_;
    QLineEdit* newGroup_;
    QLineEdit* groupName_;
    QLineEdit* newItem_;
    QLineEdit* itemName_;
};
