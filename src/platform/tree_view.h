#pragma once
// The tree view: a QTreeView over a flat list of nodes (TTreeItems, depth-first order), so
// that a node's absolute index is its position in the list and every operation is a loop,
// never a recursion, however deep the tree.

#include "content/tree_text.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <vector>

class TFlatTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    void SetItems(TTreeItems Items);
    const TTreeItems& Items() const { return items_; }
    void SetText(int AbsoluteIndex, const QString& Text);

    QModelIndex IndexOf(int AbsoluteIndex) const;
    static int AbsoluteIndexOf(const QModelIndex& Index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TTreeItems items_;
    std::vector<QString> texts_;       // shown texts, decoded once
    std::vector<int> parent_;          // absolute index of the parent, -1 at the top
    std::vector<int> row_;             // position among the parent's children
    std::vector<int> childStart_;      // children of node i: childList_[childStart_[i] .. childStart_[i+1])
    std::vector<int> childList_;       // top-level nodes come last, after every node's children
};

class TTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TTreeView(QWidget* parent = nullptr);

    TFlatTreeModel& Model() { return model_; }
    const TFlatTreeModel& Model() const { return model_; }

signals:
    void selectionChanged_();
    void doubleClicked_();
    void keyReleased(int Key);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    TFlatTreeModel model_;
};

// Replaces all nodes; the view's expanded state follows each item's Expanded flag.
void TreeSetItems(TTreeView& Tree, TTreeItems Items);
// The items with their current expanded flags.
TTreeItems TreeItems(const TTreeView& Tree);
int TreeNodeCount(const TTreeView& Tree);
std::string TreeNodeText(const TTreeView& Tree, int AbsoluteIndex);
void TreeSetNodeText(TTreeView& Tree, int AbsoluteIndex, const std::string& Text);
// -1 when no node is selected.
int TreeSelectedIndex(const TTreeView& Tree);
void TreeSelect(TTreeView& Tree, int AbsoluteIndex);
bool TreeHasChildren(const TTreeView& Tree, int AbsoluteIndex);
bool TreeIsExpanded(const TTreeView& Tree, int AbsoluteIndex);
void TreeSetExpanded(TTreeView& Tree, int AbsoluteIndex, bool Expanded);
