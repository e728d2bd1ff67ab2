/*
 * Builds a Qt tree model from a flat list of items, each with a depth. SetItems derives each
 * node's parent, its row among its siblings and a packed list of children, and every index carries
 * the item's flat position as its internal id. The view re-emits key releases, double clicks and
 * current-item changes as its own signals. The Tree functions address nodes by flat position and
 * carry expansion state into and out of SetItems.
 */
#include "platform/tree_view.h"

#include <QKeyEvent>

void TFlatTreeModel::SetItems(TTreeItems Items)
{
    beginResetModel();
    items_ = std::move(Items);
    const int count = static_cast<int>(items_.size());
    texts_.assign(items_.size(), {});
    parent_.assign(items_.size(), -1);
    row_.assign(items_.size(), 0);

    // The last node seen at each depth is the parent of the next node one level deeper.
    std::vector<int> lastAtDepth;
    std::vector<int> childCount(static_cast<size_t>(count) + 1, 0);  // slot count: the top level
    for (int i = 0; i < count; ++i) {
        const auto& item = items_[static_cast<size_t>(i)];
        texts_[static_cast<size_t>(i)] = QString::fromStdString(item.Text);
        const auto depth = static_cast<size_t>(std::max(item.Depth, 0));
        // Shrinking drops the entries deeper than this node, because this node closes their
        // branches.
        lastAtDepth.resize(depth + 1);
        lastAtDepth[depth] = i;
        // For depths 0, 1, 1, 0 the parents come out as -1, 0, 0, -1, and the rows as 0, 0, 1, 1.
        const int parent = depth == 0 ? -1 : lastAtDepth[depth - 1];
        parent_[static_cast<size_t>(i)] = parent;
        auto& siblings = childCount[static_cast<size_t>(parent < 0 ? count : parent)];
        // The row is the number of earlier siblings under the same parent, read before the count
        // is raised.
        row_[static_cast<size_t>(i)] = siblings++;
    }
    // A prefix sum: childList_ holds slot s's children from childStart_[s] up to childStart_[s +
    // 1]. The extra entry gives the root slot its end. In the example, childStart_ is 0, 2, 2, 2,
    // 2, 4.
    childStart_.assign(static_cast<size_t>(count) + 2, 0);
    for (int slot = 0; slot <= count; ++slot)
        childStart_[static_cast<size_t>(slot) + 1] = childStart_[static_cast<size_t>(slot)] + childCount[static_cast<size_t>(slot)];
    childList_.assign(items_.size(), 0);
    for (int i = 0; i < count; ++i) {
        const int parent = parent_[static_cast<size_t>(i)];
        const auto slot = static_cast<size_t>(parent < 0 ? count : parent);
        // Each node goes to its parent's range start plus its row, so children keep item order. In
        // the example, childList_ is 1, 2, 0, 3.
        childList_[static_cast<size_t>(childStart_[slot] + row_[static_cast<size_t>(i)])] = i;
    }
    endResetModel();
}

void TFlatTreeModel::SetText(int AbsoluteIndex, const QString& Text)
{
    if (AbsoluteIndex < 0 || AbsoluteIndex >= static_cast<int>(items_.size()))
        return;
    texts_[static_cast<size_t>(AbsoluteIndex)] = Text;
    // Both copies change: texts_ for display, and items_ so that Items() and TreeItems return the
    // new text.
    items_[static_cast<size_t>(AbsoluteIndex)].Text = Text.toStdString();
    const QModelIndex changed = IndexOf(AbsoluteIndex);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

QModelIndex TFlatTreeModel::IndexOf(int AbsoluteIndex) const
{
    if (AbsoluteIndex < 0 || AbsoluteIndex >= static_cast<int>(items_.size()))
        return {};
    // The internal id is the flat position, so AbsoluteIndexOf reads it back without a search.
    return createIndex(row_[static_cast<size_t>(AbsoluteIndex)], 0, static_cast<quintptr>(AbsoluteIndex));
}

int TFlatTreeModel::AbsoluteIndexOf(const QModelIndex& Index)
{
    return Index.isValid() ? static_cast<int>(Index.internalId()) : -1;
}

QModelIndex TFlatTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    // An invalid parent stands for the root, whose slot is the last one, at items_.size().
    const int slot = parent.isValid() ? AbsoluteIndexOf(parent) : static_cast<int>(items_.size());
    const int first = childStart_.empty() ? 0 : childStart_[static_cast<size_t>(slot)];
    // Before the first SetItems, childStart_ is empty and there are no rows.
    if (childStart_.empty() || row >= childStart_[static_cast<size_t>(slot) + 1] - first)
        return {};
    return createIndex(row, 0, static_cast<quintptr>(childList_[static_cast<size_t>(first + row)]));
}

QModelIndex TFlatTreeModel::parent(const QModelIndex& child) const
{
    const int index = AbsoluteIndexOf(child);
    if (index < 0)
        return {};
    return IndexOf(parent_[static_cast<size_t>(index)]);
}

int TFlatTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children.
    if (childStart_.empty() || parent.column() > 0)
        return 0;
    const auto slot = static_cast<size_t>(parent.isValid() ? AbsoluteIndexOf(parent) : static_cast<int>(items_.size()));
    return childStart_[slot + 1] - childStart_[slot];
}

int TFlatTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TFlatTreeModel::data(const QModelIndex& index, int role) const
{
    const int i = AbsoluteIndexOf(index);
    // The tooltip shows the same text as the row.
    if (i < 0 || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return texts_[static_cast<size_t>(i)];
}

TTreeView::TTreeView(QWidget* parent)
    : QTreeView(parent)
    , model_(this)
{
    setModel(&model_);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // A double click emits doubleClicked_ instead of toggling the node.
    setExpandsOnDoubleClick(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TTreeView::keyReleaseEvent(QKeyEvent* event)
{
    QTreeView::keyReleaseEvent(event);
    // Auto-repeated releases are skipped, so a held key emits once when it is let go.
    if (!event->isAutoRepeat())
        emit keyReleased(event->key());
}

void TTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    emit doubleClicked_();
}

void TTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    emit selectionChanged_();
}

void TreeSetItems(TTreeView& Tree, TTreeItems Items)
{
    Tree.Model().SetItems(std::move(Items));
    // Expansion is applied after the model reset, which leaves every node collapsed. Only nodes
    // with children are expanded.
    const TTreeItems& items = Tree.Model().Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Expanded && HasChildren(items, i))
            Tree.setExpanded(Tree.Model().IndexOf(static_cast<int>(i)), true);
}

TTreeItems TreeItems(const TTreeView& Tree)
{
    TTreeItems items = Tree.Model().Items();
    for (size_t i = 0; i < items.size(); ++i)
        items[i].Expanded = HasChildren(items, i) && Tree.isExpanded(Tree.Model().IndexOf(static_cast<int>(i)));
    return items;
}

int TreeNodeCount(const TTreeView& Tree)
{
    return static_cast<int>(Tree.Model().Items().size());
}

std::string TreeNodeText(const TTreeView& Tree, int AbsoluteIndex)
{
    const auto& items = Tree.Model().Items();
    if (AbsoluteIndex < 0 || AbsoluteIndex >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<size_t>(AbsoluteIndex)].Text;
}

void TreeSetNodeText(TTreeView& Tree, int AbsoluteIndex, const std::string& Text)
{
    Tree.Model().SetText(AbsoluteIndex, QString::fromStdString(Text));
}

int TreeSelectedIndex(const TTreeView& Tree)
{
    return TFlatTreeModel::AbsoluteIndexOf(Tree.currentIndex());
}

void TreeSelect(TTreeView& Tree, int AbsoluteIndex)
{
    Tree.setCurrentIndex(Tree.Model().IndexOf(AbsoluteIndex));
}

bool TreeHasChildren(const TTreeView& Tree, int AbsoluteIndex)
{
    return AbsoluteIndex >= 0 && HasChildren(Tree.Model().Items(), static_cast<size_t>(AbsoluteIndex));
}

bool TreeIsExpanded(const TTreeView& Tree, int AbsoluteIndex)
{
    // An invalid position gives an invalid index, which the view does not report as expanded.
    return Tree.isExpanded(Tree.Model().IndexOf(AbsoluteIndex));
}

void TreeSetExpanded(TTreeView& Tree, int AbsoluteIndex, bool Expanded)
{
    Tree.setExpanded(Tree.Model().IndexOf(AbsoluteIndex), Expanded);
}
