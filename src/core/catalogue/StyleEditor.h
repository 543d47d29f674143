#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// The checks and writes of the specification group editor. Names are trimmed
// first; each operation returns the message to show, or "" when it was done.
// Changes of groups mark the cached list of all groups stale.
class StyleEditor {
    Q_DECLARE_TR_FUNCTIONS(StyleEditor)

public:
    // stylesChanged: called after every change of the groups (the owner marks
    // its cached list of groups stale).
    explicit StyleEditor(std::function<void()> stylesChanged = {})
        : stylesChanged_(std::move(stylesChanged)) {}

    QString AddGroup(const QString& name);
    // Renaming a group to its own name is refused like any existing name.
    QString RenameGroup(qint64 groupId, const QString& name);
    // Removes the group with its values; refused while a product is bound to it.
    QString DeleteGroup(qint64 groupId);

    QString AddItem(qint64 groupId, const QString& name);
    QString RenameItem(qint64 groupId, qint64 itemId, const QString& name);
    QString DeleteItem(qint64 itemId);

private:
    void StylesChanged() const {
        if (stylesChanged_)
            stylesChanged_();
    }
    static QString CheckGroupName(const QString& name);
    static QString CheckItemName(qint64 groupId, const QString& name);

    std::function<void()> stylesChanged_;
};
