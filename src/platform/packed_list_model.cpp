/*
 * Serves rows as views into one string. Starts holds each item's offset, and an item ends at the
 * next offset or at the end of the text. No string is stored per item, and data() makes a QString
 * only for the row asked for.
 */
#include "platform/packed_list_model.h"

TPackedListModel::TPackedListModel(QString Text, std::vector<qsizetype> Starts, QObject* Parent)
    : TFindableListModel(Parent)
    , text_(std::move(Text))
    , starts_(std::move(Starts))
{
}

int TPackedListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(starts_.size());
}

QVariant TPackedListModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount() || (Role != Qt::DisplayRole && Role != Qt::EditRole))
        return {};
    return Item(Index.row()).toString();
}

QStringView TPackedListModel::Item(int Row) const
{
    if (Row < 0 || Row >= rowCount())
        return {};
    const auto row = static_cast<size_t>(Row);
    // The last row runs to the end of the text. For example, with Starts {0, 3} and text "abcde",
    // row 0 is "abc" and row 1 is "de".
    const qsizetype end = row + 1 < starts_.size() ? starts_[row + 1] : text_.size();
    return QStringView(text_).mid(starts_[row], end - starts_[row]);
}

int TPackedListModel::FirstRowStartingWith(QStringView Text) const
{
    // A linear scan in row order, so when several items match, the lowest row wins.
    for (int row = 0; row < rowCount(); ++row)
        if (Item(row).startsWith(Text))
            return row;
    return -1;
}
