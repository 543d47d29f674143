#pragma once

#include <QList>
#include <QString>

// The manual's topics, parents followed by their children (later additions at
// the end, under their parent), and their texts
// (resources/help/NN.txt, NN = the topic's position). Which topic a form has
// is written in its row of the form table (FormCatalog.cpp).
struct HelpTopic {
    HelpTopic(int index, int parent, const char* title);

    int Index;  // position in the tree, depth first from 0
    int Parent; // index of the parent topic; -1 for a top-level topic
    // The source (Chinese) title: what listings name their topic by.
    QString Title;
    // The title in the interface language, for display.
    QString DisplayTitle() const;

private:
    const char* source_;
};

namespace HelpTopics {

constexpr int Count = 55;

const QList<HelpTopic>& All();
QString Text(int index);
// Indexes of the topics whose title or text contains `words` (case ignored);
// every topic for empty words.
QList<int> Search(const QString& words);

} // namespace HelpTopics
