#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// "帮助": the manual, a topic tree on the left (with a search box above it)
// and the chosen topic's text on the right.
class THelpFrm : public QDialog {
    Q_OBJECT
public:
    explicit THelpFrm(QWidget* parent = nullptr);

    // Selects topic `index` and shows its text (F1 opens the help this way).
    void ShowTopic(int index);
    int ShownTopic() const { return shown_; }

    QTreeWidget* Tree() const { return tree_; }
    QLineEdit* SearchBox() const { return search_; }
    QLabel* TitleLabel() const { return title_; }
    QLabel* TextLabel() const { return text_; }
    QTreeWidgetItem* ItemOf(int index) const;

private:
    QWidget* TitleStrip();
    void ShowSelected();
    void Filter(const QString& words);

    QLineEdit* search_;
    QTreeWidget* tree_;
    QLabel* title_;
    QLabel* text_;
    QList<QTreeWidgetItem*> items_;
    int shown_ = -1;
};
