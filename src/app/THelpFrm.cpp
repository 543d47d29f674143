/*
 * Builds the help dialog: a title strip, a search box above a topic tree, and a scrolling page
 * with the selected topic's title and text. Each tree item stores its topic index in Qt::UserRole.
 * items_ holds the items in the order of HelpTopics::All(), so items_[i] is topic i's item. Clicks
 * and selection changes go through ShowSelected, typing goes through Filter, and ShowTopic chooses
 * a topic from outside.
 */
#include "app/THelpFrm.h"

#include "app/HelpTopics.h"
#include "shell/Artwork.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

THelpFrm::THelpFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("帮助"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TitleStrip());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    auto* left = new QVBoxLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("搜索帮助"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(185);
    tree_ = new QTreeWidget(this);
    tree_->setFixedWidth(185);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->header()->hide();
    // A child hangs under items_[topic.Parent], so each topic must come after its parent in All().
    // Each topic's Index must also equal its position, or ItemOf and Filter find the wrong item.
    for (const HelpTopic& topic : HelpTopics::All()) {
        auto* item = topic.Parent < 0 ? new QTreeWidgetItem(tree_)
                                      : new QTreeWidgetItem(items_[topic.Parent]);
        item->setText(0, topic.DisplayTitle());
        item->setData(0, Qt::UserRole, topic.Index);
        items_.append(item);
    }
    tree_->expandAll();
    left->addWidget(search_);
    left->addWidget(tree_, 1);
    body->addLayout(left);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    title_ = new QLabel(page);
    title_->setStyleSheet(QStringLiteral("color: #8B0000; font-weight: bold; font-size: 15px;"));
    text_ = new QLabel(page);
    text_->setWordWrap(true);
    text_->setFixedWidth(340);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pageLayout->addWidget(title_);
    pageLayout->addWidget(text_);
    pageLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(380);
    body->addWidget(scroll, 1);
    layout->addLayout(body, 1);
    resize(620, 480);

    // Both signals are needed: currentItemChanged is not sent for a click on the item that is
    // already current.
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { ShowSelected(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
    connect(search_, &QLineEdit::textChanged, this, &THelpFrm::Filter);
    // Opens on topic 0, so the page is never blank at first.
    ShowTopic(0);
}

QWidget* THelpFrm::TitleStrip() {
    // White bold title on the toolbar's dark blue, the logo at its right end.
    auto* strip = new QWidget(this);
    strip->setAutoFillBackground(true);
    strip->setStyleSheet(QStringLiteral("background: #225297;"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(10, 4, 6, 4);
    auto* label = new QLabel(tr("Vendalo帮助"), strip);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 16px;"));
    auto* logo = new QLabel(strip);
    logo->setPixmap(Artwork::Pixmap(QStringLiteral("logo"), QSize(22, 28)));
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(logo);
    return strip;
}

QTreeWidgetItem* THelpFrm::ItemOf(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

void THelpFrm::ShowTopic(int index) {
    QTreeWidgetItem* item = ItemOf(index);
    if (!item)
        return;
    // Clearing the search sends textChanged, which runs Filter again before the item is made
    // current.
    if (item->isHidden())
        search_->clear();
    tree_->setCurrentItem(item);
    ShowSelected();
}

void THelpFrm::ShowSelected() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item)
        return;
    // shown_ comes from the stored topic index, not the item's row, so it names the topic whatever
    // the filter hides.
    shown_ = item->data(0, Qt::UserRole).toInt();
    title_->setText(item->text(0));
    text_->setText(HelpTopics::Text(shown_));
}

void THelpFrm::Filter(const QString& words) {
    const QList<int> found = HelpTopics::Search(words);
    // Example: with matches {3, 5} and topic 5's parent 2, the first loop hides every item but 3
    // and 5, and the second shows 2 again. Only a direct parent is shown.
    for (QTreeWidgetItem* item : items_)
        item->setHidden(!found.contains(item->data(0, Qt::UserRole).toInt()));
    // A parent stays visible while one of its children matches.
    for (const HelpTopic& topic : HelpTopics::All())
        if (topic.Parent >= 0 && !items_[topic.Index]->isHidden())
            items_[topic.Parent]->setHidden(false);
    // When nothing matches, the page keeps its last topic. Otherwise a missing or hidden current
    // item gives way to the first match.
    if (!found.isEmpty() && (tree_->currentItem() == nullptr || tree_->currentItem()->isHidden()))
        ShowTopic(found.first());
}
