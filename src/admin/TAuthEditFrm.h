#pragma once

#include "core/admin/AuthGroupList.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class Toolbar;

// The authority-group editor ("系统权限组管理"): one check box per permission
// (the "AuthType" code list), the group list and the buttons to add, change
// and delete user-made groups. Changes are kept in the list until saved;
// the save pictures and closing the editor write them. A new group is open
// for editing at once; otherwise a hint above the boxes tells how to edit.
class TAuthEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAuthEditFrm(QWidget* parent = nullptr);

    QListWidget* GroupList() const { return groups_; }
    QLineEdit* NameBox() const { return name_; }
    const QList<QCheckBox*>& PermissionBoxes() const { return boxes_; }
    bool Editing() const { return editing_; }
    // Says, while the check boxes take no clicks, why and how to change them.
    QLabel* EditHint() const { return hint_; }
    // The picture buttons' handlers.
    void NewGroup();
    void ChangeGroup();
    void DeleteGroup();
    void SaveGroups();

public slots:
    void done(int result) override;

private:
    void SelectGroup(int index);
    void ShowPermissions(int index);
    void SetEditing(bool on);
    void SetNameBoxEditable(bool on);
    void PermissionClicked();
    void NameEdited(const QString& text);
    int Current() const;

    AuthGroupList list_;
    QList<QCheckBox*> boxes_;
    QWidget* area_;
    QLabel* hint_;
    QListWidget* groups_;
    QLineEdit* name_;
    Toolbar* toolbar_;
    bool loading_ = false;
    bool editing_ = false;
};
