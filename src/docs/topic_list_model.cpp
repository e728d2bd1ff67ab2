#include "docs/topic_list_model.h"

#include "content/topic_text.h"

#include <algorithm>

TTopicListModel::TTopicListModel(std::shared_ptr<const TLineText> Text, QObject* Parent)
    : TFindableListModel(Parent)
    , text_(std::move(Text))
{
    // The head lines that give an item: those with a "]" that are no separator ("[-").
    for (const std::uint32_t line : text_->BracketLines()) {
        const std::string_view head = text_->LineUtf8(static_cast<int>(line));
        if (head.find(']') != std::string_view::npos && !head.starts_with("[-"))
            lines_.push_back(line);
    }
}

int TTopicListModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant TTopicListModel::data(const QModelIndex& Index, int Role) const
{
    if (!Index.isValid() || Index.row() >= rowCount() || (Role != Qt::DisplayRole && Role != Qt::EditRole))
        return {};
    return Item(Index.row());
}

QString TTopicListModel::Item(int Row) const
{
    if (Row < 0 || Row >= rowCount())
        return {};
    return QString::fromStdString(TopicListItem(text_->LineUtf8(static_cast<int>(lines_[static_cast<size_t>(Row)]))).value_or(""));
}

int TTopicListModel::FirstRowStartingWith(QStringView Text) const
{
    // An item is its line's tag, three spaces and the title; the tag is the line up to its
    // first "]" when no ":" comes before it, else empty. So an item begins with a whole tag
    // exactly when its line's tag is that tag: the first line that begins with the tag,
    // unless a ":" in the tag keeps any line from having it, or the tag marks a separator.
    const bool wholeTag = Text.startsWith(u'[') && Text.indexOf(u']') == Text.size() - 1;
    if (wholeTag) {
        if (Text.contains(u':') || Text.startsWith(u"[-"))
            return -1;
        const int line = text_->FirstLineStartingWith(Text.toString());
        const auto row = std::lower_bound(lines_.begin(), lines_.end(), static_cast<std::uint32_t>(line));
        return line < 0 || row == lines_.end() || *row != static_cast<std::uint32_t>(line) ? -1 : static_cast<int>(row - lines_.begin());
    }
    for (int row = 0; row < rowCount(); ++row)
        if (Item(row).startsWith(Text))
            return row;
    return -1;
}
