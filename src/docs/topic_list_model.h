#pragma once
// The topic list of a detached source text: one item, "[tag]   title", for each head line
// that gives one. Items are made when asked for, from the text the model shares, so that
// reading a file of a hundred thousand topics does not make a hundred thousand strings.

#include "platform/line_text.h"
#include "platform/findable_list_model.h"

#include <memory>
#include <vector>

class TTopicListModel : public TFindableListModel {
public:
    TTopicListModel(std::shared_ptr<const TLineText> Text, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QString Item(int Row) const;
    // A whole tag ("[tag]", one "]") is found through the text's index of head lines.
    int FirstRowStartingWith(QStringView Text) const override;

private:
    std::shared_ptr<const TLineText> text_;
    std::vector<std::uint32_t> lines_;  // the head line of each row
};
