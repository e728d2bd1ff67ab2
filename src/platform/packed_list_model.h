#pragma once
// A list model of many short texts held as one string: a hundred thousand items cost one
// allocation rather than a hundred thousand, and an item becomes a QString only when a view
// asks for it.

#include <QAbstractListModel>
#include <QString>

#include <vector>

// A list model that finds the first item beginning with a text without copying items.
class TFindableListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The first row whose item begins with Text, or -1.
    virtual int FirstRowStartingWith(QStringView Text) const = 0;
};

class TPackedListModel : public TFindableListModel {
public:
    // Items are laid end to end in Text; item i runs from Starts[i] to Starts[i + 1] (or to
    // the end of Text).
    TPackedListModel(QString Text, std::vector<qsizetype> Starts, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

    QStringView Item(int Row) const;
    int FirstRowStartingWith(QStringView Text) const override;

private:
    QString text_;
    std::vector<qsizetype> starts_;
};
